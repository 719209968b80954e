BUILD ?= build

.PHONY: all deps configure build run test install package clean screenshot

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -Wno-dev >/dev/null

build: configure
	@cmake --build $(BUILD)

run: build
	@scripts/run $(BUILD)/vorna

test: build
	@cd $(BUILD) && env -u DISPLAY -u WAYLAND_DISPLAY ctest --output-on-failure -j2

PREFIX ?= /usr/local

install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)

package: build
	@cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD)

# The picture in the README, taken by the end-to-end harness.
screenshot: build
	@VORNA_SCREENSHOT=$(CURDIR)/docs/screenshot.png bash tests/e2e/test_about_window.sh $(BUILD)/vorna >/dev/null
	@echo docs/screenshot.png

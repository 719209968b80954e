BUILD ?= build

.PHONY: all deps configure build run test install package clean screenshot bench

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -Wno-dev >/dev/null

build: configure
	@cmake --build $(BUILD)

run: build
	@scripts/run $(BUILD)/vorna

# As many tests at once as the machine has cores; a test that keeps every
# core busy itself (static analysis) says so and runs alone. (Not
# --test-load: a machine already busy with other work would never let a test
# start.)
JOBS ?= $(shell nproc)

# The unit and widget tests once more in a build with AddressSanitizer and
# UndefinedBehaviorSanitizer and without the X11 parts, as where Qt has no
# X11 (Windows, macOS, a Wayland-only Qt); the Debian package, which the
# install test installs; then every test.
test: build package
	@cmake -S . -B $(BUILD)-sanitize -G Ninja -DVORNA_SANITIZE=ON -DVORNA_X11=OFF -Wno-dev >/dev/null
	@cmake --build $(BUILD)-sanitize
	@cd $(BUILD)-sanitize && env -u DISPLAY -u WAYLAND_DISPLAY ctest --output-on-failure -L widgets
	@cd $(BUILD) && env -u DISPLAY -u WAYLAND_DISPLAY ctest --output-on-failure -j$(JOBS)

PREFIX ?= /usr/local

install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package, in $(BUILD)/package, passed by lintian.
package: deps
	@scripts/package $(BUILD)/package

clean:
	rm -rf $(BUILD)

# The picture in the README, taken by the end-to-end harness.
screenshot: build
	@VORNA_SCREENSHOT=$(CURDIR)/docs/screenshot.png bash tests/e2e/test_about_window.sh $(BUILD)/vorna >/dev/null
	@echo docs/screenshot.png

# Side by side with the alternatives; not part of `make test`. See bench/run.py.
bench: build
	@scripts/install-deps bench
	@cmake --build $(BUILD) --target bench_tools timer_probe
	@python3 bench/run.py $(BUILD)

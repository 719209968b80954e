BUILD ?= build

.PHONY: all deps test-deps bench-deps configure build run test install package windows clean screenshot bench

all: build

# What building and running need, and no more; make test and make bench add
# their own.
deps:
	@scripts/install-deps build

# The tests, their probes and the bench's tools are built only for make test
# and make bench (CTest's BUILD_TESTING); the program needs none of their
# packages.
TESTING ?= OFF

# make test also tests the Windows program, under Wine.
WINDOWS_UNDER_TEST ?=

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DBUILD_TESTING=$(TESTING) -DVORNA_WINDOWS_BUILD=$(WINDOWS_UNDER_TEST) -Wno-dev >/dev/null

build: configure
	@cmake --build $(BUILD)

# Without a display, the program is shown on a virtual one, which needs its
# own packages.
run: build
	@[ -n "$$DISPLAY$$WAYLAND_DISPLAY" ] || scripts/install-deps display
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
test: export TESTING = ON
test: export WINDOWS_UNDER_TEST = $(CURDIR)/$(WINDOWS)
test: test-deps windows build package
	@cmake -S . -B $(BUILD)-sanitize -G Ninja -DVORNA_SANITIZE=ON -DVORNA_X11=OFF -Wno-dev >/dev/null
	@cmake --build $(BUILD)-sanitize
	@cd $(BUILD)-sanitize && env -u DISPLAY -u WAYLAND_DISPLAY ctest --output-on-failure -L widgets
	@cd $(BUILD) && env -u DISPLAY -u WAYLAND_DISPLAY ctest --output-on-failure -j$(JOBS)

test-deps:
	@scripts/install-deps test

PREFIX ?= /usr/local

install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package, in $(BUILD)/package, passed by lintian.
package: test-deps
	@scripts/package $(BUILD)/package

# The Windows program, vorna.exe, and the zip a Windows user downloads, in
# build-windows; built with MinGW-w64, run under Wine by make test.
WINDOWS ?= build-windows

windows:
	@scripts/install-deps windows
	@cmake -S . -B $(WINDOWS) -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=$(TESTING) -Wno-dev >/dev/null
	@cmake --build $(WINDOWS)

clean:
	rm -rf $(BUILD) $(BUILD)-sanitize $(WINDOWS)

# The picture in the README, taken by the end-to-end harness.
screenshot: export TESTING = ON
screenshot: test-deps build
	@VORNA_SCREENSHOT=$(CURDIR)/docs/screenshot.png bash tests/e2e/test_about_window.sh $(BUILD)/vorna >/dev/null
	@echo docs/screenshot.png

# Side by side with the alternatives; not part of `make test`. See bench/run.py.
bench: export TESTING = ON
bench: bench-deps windows build
	@cmake --build $(BUILD) --target bench_tools timer_probe
	@VORNA_WINDOWS_BUILD=$(CURDIR)/$(WINDOWS) python3 bench/run.py $(BUILD)

bench-deps:
	@scripts/install-deps bench

# Two entry points: `make run` and `make test`. Both install what is missing
# from Debian's packages first, so they work on a fresh Debian 12 machine, in
# either order: `make run` builds the program alone and needs nothing of the
# tests. `make package` builds the Debian package (tessaly-clock_VERSION_ARCH.deb).
#
# SANITIZE=address,undefined builds with those sanitizers in a folder of its
# own, and `make test` then runs every test but the desktop and install ones.

SANITIZE    ?=
ifeq ($(SANITIZE),)
BUILD_DIR   ?= build
BUILD_TYPE  ?= Release
CTEST_ARGS  ?=
else
BUILD_DIR   ?= build-sanitize
BUILD_TYPE  ?= RelWithDebInfo
# The desktop and install cases time real sound and start-up; slowed down by
# the sanitizers they would measure the instrumentation.
CTEST_ARGS  ?= -LE "desktop|install"
endif
JOBS        ?= $(shell nproc 2>/dev/null || echo 2)

RUN_PACKAGES  := cmake make g++ pkg-config qt6-base-dev qt6-svg-dev libqt6svg6 \
                 qt6-wayland libsdl2-dev libsndfile1-dev libebur128-dev \
                 libfontconfig-dev libpulse-dev libxss-dev libglib2.0-dev \
                 qt6-l10n-tools qt6-tools-dev
# The .deb: dpkg-shlibdeps finds its dependencies, file tells it the binaries.
PACKAGE_PACKAGES := dpkg-dev file
TEST_PACKAGES := googletest libgtest-dev clang-format xvfb xauth x11-utils xdotool wmctrl \
                 openbox trayer pulseaudio pulseaudio-utils sox faketime procps python3 \
                 weston dbus python3-dbus python3-gi xfce4-notifyd xfconf \
                 desktop-file-utils appstream lintian qt6-translations-l10n adwaita-qt6 \
                 fonts-sawarabi-gothic at-spi2-core python3-pyatspi \
                 $(PACKAGE_PACKAGES)
# The benchmarks' command lines use /usr/bin/time.
BENCH_PACKAGES := time

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

CONFIGURE = cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DTESSALY_WERROR=ON \
            -DTESSALY_SANITIZE=$(SANITIZE)

.PHONY: run test package build configure-run configure-test deps test-deps bench format clean

run: build
	cd $(BUILD_DIR) && ./tessaly-clock

test: test-deps configure-test
	cmake --build $(BUILD_DIR) -j $(JOBS)
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) $(CTEST_ARGS)

# The package is built in a folder of its own, with Debian's flags
# (dpkg-buildflags, hardening on) and without the tests, so the run and test
# builds keep theirs; the .deb still lands in $(BUILD_DIR).
package: deps
	@tools/install-packages.sh $(PACKAGE_PACKAGES)
	cmake -S . -B $(BUILD_DIR)/package -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DTESSALY_WERROR=ON \
	      -DTESSALY_TESTS=OFF -DTESSALY_DPKG_BUILDFLAGS=ON \
	      -DCPACK_PACKAGE_DIRECTORY=$(abspath $(BUILD_DIR))
	cmake --build $(BUILD_DIR)/package -j $(JOBS) --target package

build: configure-run
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The tests are configured only where their packages have been installed;
# a test runs this step with GoogleTest hidden.
configure-run: deps
	$(CONFIGURE) -DTESSALY_TESTS=OFF

configure-test: test-deps
	$(CONFIGURE) -DTESSALY_TESTS=ON

deps:
	@tools/install-packages.sh $(RUN_PACKAGES)

test-deps:
	@tools/install-packages.sh $(RUN_PACKAGES) $(TEST_PACKAGES)

# The benchmarks (bench/): each figure beside its reference in the same run,
# in a Release build, as one table that bench/results/ keeps. They run the
# clock in the desktop tests' session, so they need the test packages too.
bench:
	@tools/install-packages.sh $(RUN_PACKAGES) $(TEST_PACKAGES) $(BENCH_PACKAGES)
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DTESSALY_WERROR=ON -DTESSALY_TESTS=ON
	cmake --build $(BUILD_DIR) -j $(JOBS) --target tessaly-clock tessaly-scenario bench-reference
	/usr/bin/python3 bench/run_bench.py --build $(BUILD_DIR)

format:
	cmake --build $(BUILD_DIR) --target format

clean:
	rm -rf $(BUILD_DIR)

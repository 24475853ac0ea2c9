# The two everyday commands: `make run` builds and starts the program, `make
# test` runs every test, in the normal build and then again in a build with
# the address and undefined-behaviour sanitizers. Each installs first the
# Debian packages that it needs and that are missing, and no others.
#   make install [PREFIX=/usr/local] [DESTDIR=...]   install the program
#   make deb                                         build the Debian package
BUILD_DIR := build
SANITIZE_BUILD_DIR := build-asan
JOBS := $(shell nproc)
PREFIX ?= /usr/local

# Developers' and CI's builds treat warnings as errors; a packager's plain
# cmake build does not.
CONFIGURE = cmake -S . -B $(1) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DINSCRIBED_ANGLE_WERROR=ON \
	-DCMAKE_INSTALL_PREFIX=$(PREFIX) $(2) >/dev/null
# The sub-makes of the build would announce every folder they enter.
BUILD = cmake --build $(1) -j $(JOBS) $(2) -- --no-print-directory

.PHONY: run test bench screenshot install deb build-program build build-sanitize

build-program:
	@tools/install-packages run
	@$(call CONFIGURE,$(BUILD_DIR),-DBUILD_TESTING=OFF)
	@$(call BUILD,$(BUILD_DIR),--target inscribed-angle)

build:
	@tools/install-packages test
	@$(call CONFIGURE,$(BUILD_DIR),-DBUILD_TESTING=ON)
	@$(call BUILD,$(BUILD_DIR))

build-sanitize:
	@tools/install-packages test
	@$(call CONFIGURE,$(SANITIZE_BUILD_DIR),-DBUILD_TESTING=ON -DINSCRIBED_ANGLE_SANITIZE=ON)
	@$(call BUILD,$(SANITIZE_BUILD_DIR))

run: build-program
	@$(BUILD_DIR)/inscribed-angle

test: build
	@ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory build-sanitize
	@ctest --test-dir $(SANITIZE_BUILD_DIR) --output-on-failure -j $(JOBS)

install: build-program
	@cmake --install $(BUILD_DIR)

deb: build-program
	@tools/install-packages deb
	@cd $(BUILD_DIR) && cpack -G DEB >/dev/null && ls "$$PWD"/*.deb

bench: build
	@$(BUILD_DIR)/bench/inscribed_angle_bench
	@$(BUILD_DIR)/bench/inscribed_angle_drag_bench

screenshot: build
	@tools/screenshot $(BUILD_DIR)/inscribed-angle docs/startup.png

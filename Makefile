# The two everyday commands: `make run` starts the program, `make test` runs
# every test, in the normal build and then again in a build with the address
# and undefined-behaviour sanitizers. Both install what is missing first.
BUILD_DIR := build
SANITIZE_BUILD_DIR := build-asan
JOBS := $(shell nproc)

.PHONY: run test bench screenshot packages build build-sanitize

packages:
	@tools/install-packages

build: packages
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DINSCRIBED_ANGLE_WERROR=ON >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS)

build-sanitize: packages
	@cmake -S . -B $(SANITIZE_BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DINSCRIBED_ANGLE_WERROR=ON \
		-DINSCRIBED_ANGLE_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE_BUILD_DIR) -j $(JOBS)

run: build
	@$(BUILD_DIR)/inscribed-angle

test: build
	@ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory build-sanitize
	@ctest --test-dir $(SANITIZE_BUILD_DIR) --output-on-failure -j $(JOBS)

bench: build
	@$(BUILD_DIR)/bench/inscribed_angle_bench
	@$(BUILD_DIR)/bench/inscribed_angle_drag_bench
	@bench/on_x_server.sh $(BUILD_DIR)

screenshot: build
	@tools/screenshot $(BUILD_DIR)/inscribed-angle docs/startup.png
	@tools/screenshot $(BUILD_DIR)/inscribed-angle docs/fit-screen-1920x1080.png 1920x1080 --fit-screen

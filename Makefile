# The two everyday commands: `make run` starts the program, `make test` runs
# every test. Both install what is missing first.
BUILD_DIR := build
JOBS := $(shell nproc)

.PHONY: run test bench screenshot packages build

packages:
	@tools/install-packages

build: packages
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DINSCRIBED_ANGLE_WERROR=ON >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@$(BUILD_DIR)/inscribed-angle

test: build
	@ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

bench: build
	@$(BUILD_DIR)/bench/inscribed_angle_bench

screenshot: build
	@tools/screenshot $(BUILD_DIR)/inscribed-angle docs/startup.png

# The two set-up commands, 'make run' and 'make test', install whatever Debian
# package is missing, configure and build into build/, then run or test.

BUILD_DIR ?= build
JOBS      ?= $(shell nproc 2>/dev/null || echo 2)
ARGS      ?=

.PHONY: all deps configure build run test clean

all: build

deps:
	@./tools/install-deps.sh

$(BUILD_DIR)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD_DIR)

configure: deps $(BUILD_DIR)/CMakeCache.txt

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
ifeq ($(strip $(ARGS)),)
	$(BUILD_DIR)/corvantis-cli --help
else
	$(BUILD_DIR)/corvantis-cli $(ARGS)
endif

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR)

# The two set-up commands, 'make run' and 'make test', install whatever Debian
# package is missing, configure and build into build/, then run or test.
# 'make run' installs only what building and running need; 'make test' also
# what the tests use (GoogleTest, Xvfb, FUSE disks, the packaging tools).

BUILD_DIR ?= build
JOBS      ?= $(shell nproc 2>/dev/null || echo 2)
ARGS      ?=

.PHONY: all deps deps-run configure build build-run run test package sanitize fuzz bench update-translations clean

all: build

deps:
	@./tools/install-deps.sh test

deps-run:
	@./tools/install-deps.sh run

# Configured each time (a second or two): the tests are built once GoogleTest
# is there, so a 'make test' after a 'make run' finds it.
configure: deps
	cmake -S . -B $(BUILD_DIR)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

build-run: deps-run
	cmake -S . -B $(BUILD_DIR)
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Starts the window; ARGS="FILE|FOLDER..." lists files at start. Without a
# display the program says so and points to corvantis-cli.
run: build-run
	$(BUILD_DIR)/corvantis $(ARGS)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The Debian package, $(BUILD_DIR)/corvantis_<version>_<arch>.deb, made by CPack;
# install it with 'apt install ./$(BUILD_DIR)/corvantis_<version>_<arch>.deb'.
# Its files bear the time of the last commit (SOURCE_DATE_EPOCH, unless it is
# set already), so that two builds of one commit give the same package.
package: build
	SOURCE_DATE_EPOCH=$${SOURCE_DATE_EPOCH:-$$(git log -1 --format=%ct 2>/dev/null || date +%s)} \
		cmake --build $(BUILD_DIR) --target package

# The whole test suite built and run under AddressSanitizer and
# UndefinedBehaviorSanitizer, in build-sanitize/.
sanitize: deps
	cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCORVANTIS_SANITIZE=ON
	cmake --build build-sanitize -j $(JOBS)
	cd build-sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp \
		ctest --output-on-failure -j $(JOBS)

# libFuzzer targets for the parsers, each run for FUZZ_SECONDS (default 30).
fuzz:
	@./tools/install-deps.sh fuzz
	./tools/fuzz.sh

# Figures on speed and memory of corvantis-cli (see bench/run.sh).
bench: build
	./tools/install-deps.sh bench
	./bench/run.sh

# Brings translations/*.ts up to date with the texts of the sources (lupdate);
# new or changed texts then wait there, unfinished, for their translation.
update-translations: configure
	cmake --build $(BUILD_DIR) --target update_translations

clean:
	rm -rf $(BUILD_DIR) build-sanitize build-fuzz

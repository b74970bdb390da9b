# Thin wrappers over scripts/install-deps and CMake.
BUILD_DIR := build
SANITIZE_DIR := build-sanitize
# ON in CI: a compiler warning fails the build.
KVT_WERROR ?= OFF
JOBS := $(shell nproc)

.PHONY: run test test-sanitized bench build build-sanitized deps

deps:
	@scripts/install-deps

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) -G Ninja -DKVT_WERROR=$(KVT_WERROR)

build: deps $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR)

run: build
	$(BUILD_DIR)/src/vendralith-kvt

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest -j$(JOBS) --output-on-failure

bench: build
	$(BUILD_DIR)/kvt_bench

# The program's tests (label `program`) once more under AddressSanitizer,
# UndefinedBehaviorSanitizer and the standard library's assertions; the
# Python checks do not depend on the build and run in `make test` only.
$(SANITIZE_DIR)/build.ninja:
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DKVT_SANITIZE=ON -DKVT_BENCHMARKS=OFF -DKVT_WERROR=$(KVT_WERROR)

build-sanitized: deps $(SANITIZE_DIR)/build.ninja
	cmake --build $(SANITIZE_DIR)

test-sanitized: build-sanitized
	cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan-suppressions.txt:print_suppressions=0 \
	  ctest -j$(JOBS) --output-on-failure -L '^program$$'

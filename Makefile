# Thin wrappers over scripts/install-deps and CMake.
BUILD_DIR := build
SANITIZE_DIR := build-sanitize

.PHONY: run test test-sanitized bench build build-sanitized deps

deps:
	@scripts/install-deps

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) -G Ninja

build: deps $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR)

run: build
	$(BUILD_DIR)/src/vendralith-kvt

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest -j2 --output-on-failure

bench: build
	$(BUILD_DIR)/kvt_bench

# The program's tests once more under AddressSanitizer and
# UndefinedBehaviorSanitizer; the Python checks do not depend on the build
# and run in `make test` only.
$(SANITIZE_DIR)/build.ninja:
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DKVT_SANITIZE=ON -DKVT_BENCHMARKS=OFF

build-sanitized: deps $(SANITIZE_DIR)/build.ninja
	cmake --build $(SANITIZE_DIR)

test-sanitized: build-sanitized
	cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan-suppressions.txt:print_suppressions=0 \
	  ctest -j2 --output-on-failure -R '^kvt_tests_'

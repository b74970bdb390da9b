# Thin wrappers over scripts/install-deps and CMake.
BUILD_DIR := build
SANITIZE_DIR := build-sanitize
# ON in CI: a compiler warning fails the build.
KVT_WERROR ?= OFF
JOBS := $(shell nproc)
BUILD_OPTIONS = -DKVT_WERROR=$(KVT_WERROR)
# The sanitized build is clang's, so that CI builds the whole tree (the
# benchmarks too, built there but not run) with both compilers; clang's
# sanitizer runtime comes with its own package (scripts/install-deps).
SANITIZE_OPTIONS = -DCMAKE_CXX_COMPILER=clang++-19 -DKVT_SANITIZE=ON -DKVT_WERROR=$(KVT_WERROR)

.PHONY: run test test-sanitized bench build build-sanitized deps
FORCE:

# A build folder notes the options it was configured with and is configured
# again when they change (KVT_WERROR=ON on a folder configured without it).
# The note is rewritten only then, so that an unchanged one keeps its time.
note_options = @mkdir -p $(@D); echo '$(1)' | cmp -s - $@ || echo '$(1)' > $@

deps:
	@scripts/install-deps

$(BUILD_DIR)/options: FORCE
	$(call note_options,$(BUILD_OPTIONS))

# Touched as well: cmake leaves an unchanged build.ninja as it was.
$(BUILD_DIR)/build.ninja: $(BUILD_DIR)/options
	cmake -S . -B $(BUILD_DIR) -G Ninja $(BUILD_OPTIONS)
	touch $@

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
$(SANITIZE_DIR)/options: FORCE
	$(call note_options,$(SANITIZE_OPTIONS))

# From a fresh cache: a folder configured by another compiler would keep
# none of the options given with the new one.
$(SANITIZE_DIR)/build.ninja: $(SANITIZE_DIR)/options
	cmake --fresh -S . -B $(SANITIZE_DIR) -G Ninja $(SANITIZE_OPTIONS)
	touch $@

build-sanitized: deps $(SANITIZE_DIR)/build.ninja
	cmake --build $(SANITIZE_DIR)

test-sanitized: build-sanitized
	cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan-suppressions.txt:print_suppressions=0 \
	  ctest -j$(JOBS) --output-on-failure -L '^program$$'

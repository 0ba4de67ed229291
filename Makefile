# kolmera: `make run` starts the desktop program, `make test` runs the whole test suite.
# Both first install whatever Debian packages are missing. `make soak` plays the program
# long under random keys, `make fuzz` fuzzes it for FUZZ_SECONDS, `make bench` measures it.

BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build test run clean sanitize-build soak fuzz bench

all: build

deps:
	@tools/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build sanitize-build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	@$(SANITIZER_ENV) ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

run: build
	@$(BUILD)/bin/kolmera

clean:
	rm -rf $(BUILD)

# The core, the snapshot tool, the core tests, the soak and the fuzzer built with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer; the first error stops the program.
SANITIZE_BUILD ?= $(BUILD)/asan
SANITIZER_ENV = ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
SOAK_FRAMES ?= 10000000
SOAK_SEED ?= 1
FUZZ_SECONDS ?= 600

sanitize-build: deps
	@cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_COMPILER=clang++ -DKOLMERA_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)

soak: sanitize-build
	@$(SANITIZER_ENV) $(SANITIZE_BUILD)/bin/kolmera-soak --frames $(SOAK_FRAMES) --seed $(SOAK_SEED)

fuzz: sanitize-build
	@mkdir -p $(SANITIZE_BUILD)/fuzz-corpus
	@$(SANITIZER_ENV) $(SANITIZE_BUILD)/bin/kolmera-fuzz -max_total_time=$(FUZZ_SECONDS) \
		-max_len=1024 -len_control=10 -timeout=60 -dict=fuzz/keys.dict \
		-artifact_prefix=$(SANITIZE_BUILD)/ -print_final_stats=1 $(SANITIZE_BUILD)/fuzz-corpus

# Google Benchmark figures of the release build, and the instructions of a frame counted by
# callgrind; no part of the tests.
bench: build
	@$(BUILD)/bin/kolmera-bench
	@bench/instructions-per-frame $(BUILD)/bin

# Quillmoor: build, test and run. Each target first installs the Debian
# packages listed in scripts/debian-packages.txt that are missing.

STAGE := build/quillmoor
FUZZ_SECONDS ?= 60

.PHONY: all deps build test test-asan fuzz bench run windows-check clean

all: build

deps:
	@sh scripts/install-deps.sh

build: deps
	cmake --preset default
	cmake --build --preset default
	rm -rf $(STAGE)
	cmake --install build/default --prefix $(STAGE)

test: build
	ctest --preset default
	$(MAKE) test-asan

# The whole suite again, built with AddressSanitizer and
# UndefinedBehaviorSanitizer; any report fails it.
test-asan: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

# Each libFuzzer target for FUZZ_SECONDS, all at once (clang build in
# build/fuzz); FUZZ_JOBS workers per target.
FUZZ_JOBS ?= 1
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz
	FUZZ_JOBS=$(FUZZ_JOBS) sh tests/fuzz/run_fuzzers.sh build/fuzz $(FUZZ_SECONDS)

# Release build of the benchmarks; ends with a table of each figure beside
# its floor, measured in the same run.
bench: deps
	cmake --preset release
	cmake --build --preset release
	sh bench/run.sh build/release

run: build
	@if [ -x $(STAGE)/quillmoor ]; then $(STAGE)/quillmoor; \
	else echo "The editor is not built yet."; fi

# Cross-compiles the Qt-free parts (core, compression tool) and the core
# tests for Windows and runs them under Wine; then the tool's process tests
# against zlibtool.exe through wine.
windows-check: deps
	sh cmake/windows-check.sh

clean:
	rm -rf build

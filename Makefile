# Quillmoor: build, test and run. Each target first installs the Debian
# packages listed in scripts/debian-packages.txt that are missing.

STAGE := build/quillmoor
FUZZ_SECONDS ?= 60

.PHONY: all deps build test run windows-check clean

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

run: build
	@if [ -x $(STAGE)/quillmoor ]; then $(STAGE)/quillmoor; \
	else echo "The editor is not built yet."; fi

# Cross-compiles the Qt-free parts (core, compression tool) for Windows.
windows-check: deps
	cmake --preset windows
	cmake --build --preset windows

clean:
	rm -rf build

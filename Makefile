# Quillmoor: build, test and run. Each target first installs the Debian
# packages listed in scripts/debian-packages.txt that are missing.

STAGE := build/quillmoor
FUZZ_SECONDS ?= 60
# Parallel test jobs: the machine's cores, unless JOBS says otherwise.
JOBS ?= $(shell nproc)

.PHONY: all deps build test test-normal test-asan fuzz bench run translations windows-check windows-build windows-package package clean

all: build

deps:
	@sh scripts/install-deps.sh

build: deps
	cmake --preset default
	cmake --build --preset default
	rm -rf $(STAGE)
	cmake --install build/default --prefix $(STAGE)

test: test-normal
	$(MAKE) test-asan

# The whole suite, in the normal build.
test-normal: build
	ctest --preset default -j $(JOBS)

# The whole suite again, built with AddressSanitizer and
# UndefinedBehaviorSanitizer; any report fails it.
test-asan: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan -j $(JOBS)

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

# Brings translations/quillmoor_<lang>.ts up to date with the texts of the
# sources (lupdate): new texts come in unfinished, for a translator to do.
translations: deps
	cmake --preset default
	cmake --build --preset default --target update_translations

run: build
	@if [ -x $(STAGE)/quillmoor ]; then $(STAGE)/quillmoor; \
	else echo "The editor is not built yet."; fi

# Cross-builds the whole project and its tests for Windows (as windows-build)
# and runs the whole CTest suite under Wine, headless, leaving out only the
# tests cmake/WindowsPendingTests.txt names with their reasons; then the
# tool's process tests against zlibtool.exe through wine.
windows-check: deps
	sh cmake/windows-check.sh

# The whole project and its tests cross-built for Windows in build/windows-qt,
# against Qt (and, when they build, Qt Multimedia and FFmpeg) built for
# mingw-w64 from Debian's sources into /var/cache/quillmoor. The tests run
# under Wine with: ctest --test-dir build/windows-qt --timeout 250
windows-build: deps
	sh cmake/windows-qt.sh

# The Windows packages, named with the version and win64, under build/: the
# runnable folder as a portable .zip and its NSIS installer (.exe).
windows-package: deps
	sh cmake/windows-package.sh

# The Debian package and a tarball of the runnable folder, from a release
# build with Debian's hardening flags, then checked by the desktop-file,
# AppStream and Debian validators. CMake links the sound plugin (a module)
# with its own linker flags, not the programs'.
PACKAGE_BUILD := build/package
package: deps
	DEB_BUILD_MAINT_OPTIONS=hardening=+all; export DEB_BUILD_MAINT_OPTIONS; \
	ldflags="$$(dpkg-buildflags --get LDFLAGS)"; \
	cmake -S . -B $(PACKAGE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	    -DQUILLMOOR_WITH_TESTS=OFF \
	    -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	    -DCMAKE_EXE_LINKER_FLAGS="$$ldflags" -DCMAKE_MODULE_LINKER_FLAGS="$$ldflags" \
	    -DCMAKE_SHARED_LINKER_FLAGS="$$ldflags"
	cmake --build $(PACKAGE_BUILD)
	rm -f $(PACKAGE_BUILD)/*.deb $(PACKAGE_BUILD)/*.tar.gz
	cd $(PACKAGE_BUILD) && cpack
	sh tests/package/lint.sh $(PACKAGE_BUILD)

clean:
	rm -rf build

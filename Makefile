# Pimbo redder Rovo Lumi: the two commands of the README and their helpers, wrapping CMake.
#   make run     install what is missing, build (Release), start the game; ARGS='--bane 3' passes options
#   make check   install, build with AddressSanitizer + UBSan, run every test through CTest
#   make bench   Release build, run the benchmarks
#   make assets  regenerate the committed art and text assets (needs install-deps --tools)
#   make install install under PREFIX (default /usr/local); DESTDIR for staged installs

PREFIX ?= /usr/local
JOBS   ?= $(shell nproc)
ARGS   ?=

.PHONY: run build check check-build bench assets install uninstall fuzz deps clean

deps:
	scripts/install-deps

build: deps
	cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=$(PREFIX)
	cmake --build build -j $(JOBS)

run: build
	./build/pimbo $(ARGS)

check-build: deps
	cmake -S . -B build-check -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPIMBO_SANITIZE=ON
	cmake --build build-check -j $(JOBS)

check: check-build
	cd build-check && ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DPIMBO_BENCH=ON
	cmake --build build-bench -j $(JOBS) --target pimbo_bench
	./build-bench/pimbo_bench

assets:
	scripts/install-deps --tools
	cmake -S tools -B build-tools -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build build-tools -j $(JOBS) --target assets

install: build
	DESTDIR=$(DESTDIR) cmake --install build --prefix $(PREFIX)

uninstall:
	@test -f build/install_manifest.txt || { echo "nothing installed from this build"; exit 1; }
	xargs -d '\n' rm -f < build/install_manifest.txt

clean:
	rm -rf build build-check build-bench build-tools

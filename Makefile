# Pimbo redder Rovo Lumi: the two commands of the README and their helpers, wrapping CMake.
#   make run     install what is missing, build (Release), start the game; ARGS='--bane 3' passes options
#   make check   install, build with AddressSanitizer + UBSan, run every test through CTest, then
#                the fuzz smoke runs
#   make fuzz    build the libFuzzer targets with clang (build-fuzz/fuzz_*); make fuzz-smoke runs
#                each for FUZZ_RUNS inputs from its seed corpus
#   make bench   Release build, run the benchmarks
#   make assets  regenerate the committed art and text assets (needs install-deps --tools)
#   make install install under PREFIX (default /usr/local); DESTDIR for staged installs

PREFIX ?= /usr/local
JOBS   ?= $(shell nproc)
ARGS   ?=
FUZZ_RUNS ?= 20000

.PHONY: run build check check-build bench assets install uninstall fuzz fuzz-smoke deps clean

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
	$(MAKE) fuzz-smoke

fuzz: deps
	cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
	      -DCMAKE_CXX_COMPILER=clang++ -DPIMBO_FUZZ=ON -DPIMBO_FUZZ_RUNS=$(FUZZ_RUNS)
	cmake --build build-fuzz -j $(JOBS) --target fuzzers

fuzz-smoke: fuzz
	cd build-fuzz && ctest -L fuzz --output-on-failure -j $(JOBS)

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
	sed 's|^|$(DESTDIR)|' build/install_manifest.txt | xargs -d '\n' rm -f

clean:
	rm -rf build build-check build-bench build-tools build-fuzz

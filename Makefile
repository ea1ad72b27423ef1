# make run: install what is missing, build, start the application.
# make test: install, build, run every test (the desktop tests bring their own X server),
#   then the native tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer,
#   and each fuzzer for a few seconds.
# make fuzz: each fuzzer for five minutes, in the sanitizer build.
# make soak: the quit test with 20 cycles per way of quitting, then a measurement of how
#   long after a change a SIGKILL still loses it.
# make dev: the page from the Vite development server in a development build.
# make bench: a release build of its own and the benchmarks' table (docs/performance.md).
BUILD ?= build
DEV_BUILD ?= build-dev
SAN_BUILD ?= build-asan
BENCH_BUILD ?= build-bench
BENCH_ARGS ?=
JOBS ?= 2

.PHONY: deps build sanitized run test fuzz soak dev bench clean

deps:
	bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD)
	cmake --build $(BUILD) -j$(JOBS)

sanitized: deps
	cmake -S . -B $(SAN_BUILD) -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
	    -DPEXO_SANITIZE=ON -DPEXO_FUZZ=ON
	cmake --build $(SAN_BUILD) -j$(JOBS)

run: build
	./$(BUILD)/pexo-hostcraft

test: build sanitized
	cd $(BUILD) && ctest -L unit --output-on-failure
	cd $(BUILD) && ctest -L desktop --output-on-failure
	cd web && npm test
	cd web && npm run e2e
	PEXO_FUZZ_SECONDS=10 bash native/tests/sanitizers/run_tests.sh $(SAN_BUILD) unit desktop fuzz

fuzz: sanitized
	PEXO_FUZZ_SECONDS=300 bash native/tests/sanitizers/run_tests.sh $(SAN_BUILD) fuzz

soak: build
	cd $(BUILD) && PEXO_QUIT_CYCLES=20 ctest -R '^desktop.quit$$' --output-on-failure
	node native/tests/desktop/kill_window.mjs $(BUILD)/native/tests/pexo-bridge-driver

dev: deps
	cmake -S . -B $(DEV_BUILD) -DPEXO_DEV_SERVER=ON -DPEXO_TESTS=OFF
	cmake --build $(DEV_BUILD) -j$(JOBS) --target pexo-hostcraft
	bash scripts/dev.sh ./$(DEV_BUILD)/pexo-hostcraft

bench: deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DPEXO_TESTS=OFF -DPEXO_BENCH=ON
	cmake --build $(BENCH_BUILD) -j$(JOBS) --target pexo-bench
	node bench/run.mjs $(BENCH_BUILD) $(BENCH_ARGS)

clean:
	rm -rf $(BUILD) $(DEV_BUILD) $(SAN_BUILD) $(BENCH_BUILD) dist

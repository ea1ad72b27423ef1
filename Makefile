# make run: install what is missing, build, start the application.
# make test: install, build, run every test (the desktop tests bring their own X server).
# make dev: the page from the Vite development server in a development build.
BUILD ?= build
DEV_BUILD ?= build-dev
JOBS ?= 2

.PHONY: deps build run test dev clean

deps:
	bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD)
	cmake --build $(BUILD) -j$(JOBS)

run: build
	./$(BUILD)/pexo-hostcraft

test: build
	cd $(BUILD) && ctest -L unit --output-on-failure
	cd $(BUILD) && ctest -L desktop --output-on-failure
	cd web && npm test
	cd web && npm run e2e

dev: deps
	cmake -S . -B $(DEV_BUILD) -DPEXO_DEV_SERVER=ON -DPEXO_TESTS=OFF
	cmake --build $(DEV_BUILD) -j$(JOBS) --target pexo-hostcraft
	bash scripts/dev.sh ./$(DEV_BUILD)/pexo-hostcraft

clean:
	rm -rf $(BUILD) $(DEV_BUILD) dist

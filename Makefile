# kolmera: `make run` starts the desktop program, `make test` runs the whole test suite.
# Both first install whatever Debian packages are missing.

BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build test run clean web

all: build

deps:
	@tools/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build web
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

run: build
	@$(BUILD)/bin/kolmera

# The browser build: Emscripten in a build folder of its own, the page in $(BUILD)/web.
# Debian's emcc finds its JavaScript modules through NODE_PATH.
WEB_CMAKE = $(BUILD)/web-cmake
EMSCRIPTEN_ENV = NODE_PATH=/usr/share/nodejs

web: deps
	@$(EMSCRIPTEN_ENV) emcmake cmake -S . -B $(WEB_CMAKE) -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
	  "-DCMAKE_CXX_FLAGS_MINSIZEREL=-Oz -DNDEBUG" >/dev/null
	@$(EMSCRIPTEN_ENV) cmake --build $(WEB_CMAKE) -j $(JOBS)
	@cmake -E copy_if_different $(WEB_CMAKE)/page/kolmera.html $(BUILD)/web/kolmera.html

clean:
	rm -rf $(BUILD)

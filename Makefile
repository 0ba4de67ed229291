# kolmera: `make run` starts the desktop program, `make test` runs the whole test suite.
# Both first install whatever Debian packages are missing.

BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build test run install deb clean web web-test-tools web-figures term term-figures

all: build

deps:
	@tools/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build web web-test-tools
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

# The browser tests' tools, from their lock file.
web-test-tools: tests/web/node_modules/.package-lock.json

tests/web/node_modules/.package-lock.json: tests/web/package.json tests/web/package-lock.json
	@cd tests/web && npm ci --no-audit --no-fund --loglevel=error

web-figures: web web-test-tools
	@node tests/web/page_figures.mjs $(BUILD)/web/kolmera.html

# The desktop program, its menu entry, icon and manual page; DESTDIR for packagers.
PREFIX ?= /usr/local
install: build
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# A Debian package of the same, in $(BUILD).
deb: build
	@cd $(BUILD) && cpack -G DEB

# The terminal build: run it in this terminal, or print its figures, measured in tmux.
term: build
	@$(BUILD)/bin/kolmera-term

term-figures: build
	@tests/term/term_figures.sh $(BUILD)/bin/kolmera-term-under-test

clean:
	rm -rf $(BUILD)

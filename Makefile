# kolmera: `make run` starts the desktop program, `make test` runs the whole test suite.
# Both first install whatever Debian packages are missing.

BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build test run install deb clean

all: build

deps:
	@tools/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

run: build
	@$(BUILD)/bin/kolmera

# The desktop program, its menu entry, icon and manual page; DESTDIR for packagers.
PREFIX ?= /usr/local
install: build
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# A Debian package of the same, in $(BUILD).
deb: build
	@cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD)

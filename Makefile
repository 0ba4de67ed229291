# kolmera: `make run` starts the desktop program, `make test` runs the whole test suite.
# Both first install whatever Debian packages are missing. `make soak` plays the program
# long under random keys, `make fuzz` fuzzes it and its parsers for FUZZ_SECONDS each,
# `make bench` measures it.

BUILD ?= build
JOBS ?= $(shell nproc)
# Warnings are errors where the code is checked: `make test` (and so CI) turns this on.
WERROR ?= OFF
# The sets of Debian packages to install (tools/packages/SET.txt) and whether the tests and
# benchmarks are built: everything, except for `make deb`, which needs only the build's.
DEPS ?= build test
TESTS ?= ON

.PHONY: all deps configure build test run install deb clean web web-test-tools web-figures term term-figures
.PHONY: sanitize-build soak fuzz bench sheet-picture class-picture screen-picture sheet-label-figures

all: build

deps:
	@tools/install-deps $(DEPS)

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOLMERA_WERROR=$(WERROR) \
	  -DKOLMERA_TESTS=$(TESTS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: WERROR = ON
test: build web web-test-tools sanitize-build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	@$(SANITIZER_ENV) ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

run: build
	@$(BUILD)/bin/kolmera

# The browser build: Emscripten in a build folder of its own, the page in $(BUILD)/web and
# the web site's copy in $(BUILD)/web/site, whose icons the native build's icon program draws.
# Debian's emcc finds its JavaScript modules through NODE_PATH.
WEB_CMAKE = $(BUILD)/web-cmake
EMSCRIPTEN_ENV = NODE_PATH=/usr/share/nodejs
ICON_TOOL = $(abspath $(BUILD))/bin/kolmera-icon

web: configure
	@cmake --build $(BUILD) -j $(JOBS) --target kolmera-icon
	@$(EMSCRIPTEN_ENV) emcmake cmake -S . -B $(WEB_CMAKE) -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
	  "-DCMAKE_CXX_FLAGS_MINSIZEREL=-Oz -DNDEBUG" -DKOLMERA_WERROR=$(WERROR) \
	  -DKOLMERA_ICON_TOOL=$(ICON_TOOL) >/dev/null
	@$(EMSCRIPTEN_ENV) cmake --build $(WEB_CMAKE) -j $(JOBS)
	@cmake -E copy_if_different $(WEB_CMAKE)/page/kolmera.html $(BUILD)/web/kolmera.html
	@cmake -E copy_directory $(WEB_CMAKE)/site $(BUILD)/web/site

# The browser tests' tools, from their lock file.
web-test-tools: tests/web/node_modules/.package-lock.json

tests/web/node_modules/.package-lock.json: tests/web/package.json tests/web/package-lock.json
	@cd tests/web && npm ci --no-audit --no-fund --loglevel=error

# The page's figures, before (BEFORE, a commit: the one before HEAD unless said) and after.
BEFORE ?= HEAD~1
web-figures: web web-test-tools
	@tools/measure-web --before $(BEFORE)

# The desktop program with its menu entry and icon, the terminal build, the snapshot tool,
# their manual pages and the browser page; DESTDIR for packagers.
PREFIX ?= /usr/local
install: build web
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# The Debian packages kolmera, kolmera-term and kolmera-snapshot, in $(BUILD); the browser
# page is built first, so the package always carries it. No test tools are installed. The
# packages' files carry the last commit's time (SOURCE_DATE_EPOCH), and the programs no build
# path, so two builds of one commit give the same bytes.
SOURCE_DATE_EPOCH ?= $(shell git log -1 --format=%ct 2>/dev/null)
deb: DEPS = build
deb: TESTS = OFF
deb: build web
	@cd $(BUILD) && $(if $(SOURCE_DATE_EPOCH),SOURCE_DATE_EPOCH=$(SOURCE_DATE_EPOCH)) cpack -G DEB

# The packages of the last commit built twice, from two clones in folders of different paths,
# and compared byte for byte: a few minutes, so no part of `make test`.
.PHONY: deb-reproducible
REPRODUCIBLE = $(BUILD)/reproducible
deb-reproducible:
	@rm -rf $(REPRODUCIBLE) && mkdir -p $(REPRODUCIBLE)
	@commit=$$(git rev-parse HEAD) && for clone in one another-folder; do \
	  git clone --quiet --no-checkout . $(REPRODUCIBLE)/$$clone && \
	  git -C $(REPRODUCIBLE)/$$clone checkout --quiet --detach $$commit && \
	  echo "Building the packages of $$commit in $(REPRODUCIBLE)/$$clone" && \
	  $(MAKE) --no-print-directory -C $(REPRODUCIBLE)/$$clone deb JOBS=$(JOBS) \
	    >$(REPRODUCIBLE)/$$clone.log 2>&1 || { cat $(REPRODUCIBLE)/$$clone.log; exit 1; }; \
	done
	@cd $(REPRODUCIBLE) && status=0 && for deb in $$(cd one/build && ls *.deb); do \
	  sha256sum one/build/$$deb another-folder/build/$$deb; \
	  cmp -s one/build/$$deb another-folder/build/$$deb || { echo "$$deb differs"; status=1; }; \
	done && [ $$status = 0 ] && echo "The two builds' packages are the same, byte for byte"

# The README's picture of a worksheet's first page, drawn from the PDF by poppler
# (ImageMagick here refuses to read PDF).
SHEET_PICTURE = doc/worksheet-page-1.png
sheet-picture: build
	@build_sheet=$(BUILD)/worksheet-example.pdf; \
	$(BUILD)/bin/kolmera-snapshot --clock 43200 --sheet $$build_sheet && \
	pdftoppm -png -r 50 -f 1 -l 1 -singlefile $$build_sheet $(SHEET_PICTURE:.png=)

# The README's picture of a class set's first students' page: a class of three named
# students from 12:00, with the school's page and so a QR code on every page.
CLASS_PICTURE = doc/class-set-page-1.png
class-picture: build
	@names=$(BUILD)/class-example-names.txt; class=$(BUILD)/class-example.pdf; \
	printf 'Anna de Vries\nJan Janssens\nZoë Peeters\n' > $$names && \
	$(BUILD)/bin/kolmera-snapshot --clock 43200 --class $$names --sheet $$class \
	  --web-address https://school.example/natuurkunde/kolmera.html && \
	pdftoppm -png -r 50 -f 1 -l 1 -singlefile $$class $(CLASS_PICTURE:.png=)

# How many of the worksheet's exposure numbers overlap a number, a circle or the cross, over
# 200 start scenarios, read back from the sheets with pdftotext and the SVG.
sheet-label-figures: build
	@$(BUILD)/bin/sheet-label-figures

# The README's picture of the program's screen: the scenario of 12:00 once its first
# departure has played, with the panel and both parallelograms, as the snapshot tool draws it.
SCREEN_PICTURE = doc/screen.png
screen-picture: build
	@$(BUILD)/bin/kolmera-snapshot --clock 43200 --keys enter --at departure --png $(SCREEN_PICTURE)

# The terminal build: run it in this terminal, or print its figures, measured in tmux.
term: build
	@$(BUILD)/bin/kolmera-term

term-figures: build
	@tests/term/term_figures.sh $(BUILD)/bin/kolmera-term-under-test

clean:
	rm -rf $(BUILD)

# The core, the snapshot tool, the core tests, the soak and the fuzzer built with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer; the first error stops the program.
SANITIZE_BUILD ?= $(BUILD)/asan
SANITIZER_ENV = ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
SOAK_FRAMES ?= 10000000
SOAK_SEED ?= 1
FUZZ_SECONDS ?= 600

sanitize-build: deps
	@cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_COMPILER=clang++ -DKOLMERA_SANITIZE=ON -DKOLMERA_WERROR=$(WERROR) >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)

soak: sanitize-build
	@$(SANITIZER_ENV) $(SANITIZE_BUILD)/bin/kolmera-soak --frames $(SOAK_FRAMES) --seed $(SOAK_SEED)

fuzz: sanitize-build
	@mkdir -p $(SANITIZE_BUILD)/fuzz-corpus
	@$(SANITIZER_ENV) $(SANITIZE_BUILD)/bin/kolmera-fuzz -max_total_time=$(FUZZ_SECONDS) \
		-max_len=1024 -len_control=10 -timeout=60 -dict=$(SANITIZE_BUILD)/fuzz/keys.dict \
		-artifact_prefix=$(SANITIZE_BUILD)/ -print_final_stats=1 $(SANITIZE_BUILD)/fuzz-corpus
	@mkdir -p $(SANITIZE_BUILD)/fuzz-corpus-options $(SANITIZE_BUILD)/fuzz-corpus-key-decoder
	@$(SANITIZER_ENV) $(SANITIZE_BUILD)/bin/kolmera-fuzz-options -max_total_time=$(FUZZ_SECONDS) \
		-max_len=1024 -timeout=60 -dict=fuzz/options.dict -artifact_prefix=$(SANITIZE_BUILD)/ \
		-print_final_stats=1 $(SANITIZE_BUILD)/fuzz-corpus-options
	@$(SANITIZER_ENV) $(SANITIZE_BUILD)/bin/kolmera-fuzz-key-decoder -max_total_time=$(FUZZ_SECONDS) \
		-max_len=1024 -timeout=60 -artifact_prefix=$(SANITIZE_BUILD)/ -print_final_stats=1 \
		$(SANITIZE_BUILD)/fuzz-corpus-key-decoder

# Google Benchmark figures of the release build, the instructions of a frame counted by
# callgrind, and the desktop program's figures beside those of BEFORE; no part of the tests.
bench: build
	@$(BUILD)/bin/kolmera-bench
	@bench/instructions-per-frame $(BUILD)/bin
	@tools/measure-desktop --before $(BEFORE)

# The README's commands: `make run` starts the program in its window, `make test` runs every test.
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
RELEASE_BUILD ?= build-release
WEB_BUILD ?= build-web
WEB_PORT ?= 8080

.PHONY: deps build run test test-main test-release test-sanitize monkey bench fuzz clean format \
	format-check web-deps web serve-web test-web web-figures

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCALVANTOR_WERROR=ON
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/calvantor

test-main: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Rewrites the pictures tests/golden compares the key screens with, from this build, for a change
# of the screens that is meant (look at each one it names before committing it).
.PHONY: golden
golden: build
	bash scripts/update-golden.sh $(BUILD)

# A Release build with GCC (-O3 warns of what -O2 does not), warnings as errors, and its tests.
# In a folder configured before with another compiler, CMake's first run resets the cache and
# drops the other settings; a second run sets them again.
RELEASE_CONFIGURE = cmake -S . -B $(RELEASE_BUILD) -DCMAKE_BUILD_TYPE=Release \
	    -DCALVANTOR_WERROR=ON -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++
test-release: deps
	$(RELEASE_CONFIGURE)
	grep -q '^CMAKE_BUILD_TYPE:STRING=Release$$' $(RELEASE_BUILD)/CMakeCache.txt || \
	    $(RELEASE_CONFIGURE)
	cmake --build $(RELEASE_BUILD) -j $(JOBS)
	ctest --test-dir $(RELEASE_BUILD) --output-on-failure -j $(JOBS)

# `make install` puts the program, its desktop entry, icons, metainfo and manual page under
# PREFIX (below DESTDIR when given); `make package` builds $(BUILD)/calvantor_<version>_<arch>.deb,
# its files dated by the last commit so that the same sources give the same package.
PREFIX ?= /usr/local
.PHONY: install package

install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

package: build
	cd $(BUILD) && SOURCE_DATE_EPOCH=$$(git log -1 --format=%ct 2>/dev/null || date +%s) cpack

SANITIZE_CONFIGURE = cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCALVANTOR_WERROR=ON \
	    -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 -DCALVANTOR_SANITIZE=ON
SANITIZE_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	    LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp

# Second leg: clang with AddressSanitizer and UndefinedBehaviorSanitizer (and the fuzz targets).
test-sanitize: deps
	$(SANITIZE_CONFIGURE)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	$(SANITIZE_ENV) ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

# The monkey under the sanitizers for KEYS random keys from SEED on, JOBS runs at a time; a
# failing run is shrunk and saved in $(ASAN_BUILD)/monkey. With REPLAY=FILE, that key script
# once more with the same checks (and the SEED it was saved with).
SEED ?= 1
KEYS ?= 100000
REPLAY ?=
monkey: deps
	$(SANITIZE_CONFIGURE)
	cmake --build $(ASAN_BUILD) -j $(JOBS) --target monkey_tests
	cd $(ASAN_BUILD) && $(SANITIZE_ENV) MONKEY_SEED=$(SEED) MONKEY_KEYS=$(KEYS) \
	    MONKEY_JOBS=$(JOBS) MONKEY_OUT=$(CURDIR)/$(ASAN_BUILD)/monkey \
	    $(if $(REPLAY),MONKEY_REPLAY=$(abspath $(REPLAY))) ./monkey_tests \
	    --gtest_also_run_disabled_tests \
	    --gtest_filter=MonkeyLong.DISABLED_$(if $(REPLAY),Replay,ManyKeys)

# The formula fuzzer and then the key-script fuzzer, each for FUZZ_SECONDS on the kept corpus;
# new inputs go to the build tree.
FUZZ_SECONDS ?= 600
fuzz: deps
	$(SANITIZE_CONFIGURE)
	cmake --build $(ASAN_BUILD) -j $(JOBS) --target expr_fuzz script_fuzz
	mkdir -p $(ASAN_BUILD)/fuzz/corpus $(ASAN_BUILD)/fuzz/script-corpus
	$(ASAN_BUILD)/expr_fuzz -max_len=80 -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    $(ASAN_BUILD)/fuzz/corpus fuzz/seeds fuzz/corpus/expr
	$(ASAN_BUILD)/script_fuzz -max_len=512 -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    $(ASAN_BUILD)/fuzz/script-corpus fuzz/corpus/script

# The browser version: the page in $(WEB_BUILD)/site, the headless host for node in
# $(WEB_BUILD)/node (Debian's Emscripten; nothing is downloaded).
web-deps:
	@bash scripts/install-deps.sh scripts/deps-web.txt

web: web-deps
	JOBS=$(JOBS) bash scripts/build-web.sh $(CURDIR)/$(WEB_BUILD)

# Serves the page on this machine only (127.0.0.1), for a person to try.
serve-web: web
	node tests/web/serve.js $(WEB_BUILD)/site $(WEB_PORT)

# The node build's dumps against the desktop's, and the page in chromium against the headless host.
test-web: build web
	bash scripts/test-web.sh $(BUILD) $(WEB_BUILD)

# The figures of the web version (sizes, start-up, idle processor time, node against desktop).
web-figures: build web
	bash scripts/install-deps.sh scripts/deps-browser.txt
	bash scripts/install-web-tools.sh $(WEB_BUILD)/tools
	node bench/web/figures.js $(BUILD) $(WEB_BUILD)

test: test-main test-release test-sanitize test-web

bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DCALVANTOR_BENCH=ON
	cmake --build build-bench -j $(JOBS) --target benchmarks
	cmake --build build-bench --target run-benchmarks

# The sources follow .clang-format; CI checks it before the tests.
format-check: deps
	@bash scripts/check-format.sh

format: deps
	@bash scripts/check-format.sh --fix

clean:
	rm -rf $(BUILD) $(RELEASE_BUILD) $(ASAN_BUILD) build-bench $(WEB_BUILD)

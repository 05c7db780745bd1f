# Two commands do everything on a fresh Debian 12 machine: `make run` and `make check`.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

# The library unit tests that also run under the sanitizers (with the page tests, where pages
# and objects end while their own steps run), and the fuzzing time per target:
# eight targets at 20 s and the fuzz build (about two minutes on two cores) keep the fuzz
# stage near five minutes.
SANITIZE_TESTS ?= test_lmWAV test_lmGIF test_lmLocale test_sound test_platform test_util test_locale test_page
FUZZ_SECONDS ?= 20

.PHONY: deps configure build run check check-libraries check-install check-sanitize check-fuzz bench \
	package library-graph clean

deps:
	@scripts/setup-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Without ARGS, Quillo opens a fresh copy of the bundled sample mail, so the starter stays as shipped.
SAMPLE_MAIL = $(BUILD)/bin/Starter/Mail/Template/Birthday.qlo
run: build
ifeq ($(strip $(ARGS)),)
	@mkdir -p $(BUILD)/sample && cp "$(SAMPLE_MAIL)" $(BUILD)/sample/Birthday.qlo
	$(BUILD)/bin/Quillo $(abspath $(BUILD))/sample/Birthday.qlo
else
	$(BUILD)/bin/Quillo $(ARGS)
endif

check: build
	@$(MAKE) --no-print-directory check-libraries
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 600
	@$(MAKE) --no-print-directory check-install
	@$(MAKE) --no-print-directory check-sanitize
	@$(MAKE) --no-print-directory check-fuzz

# No library may link, directly or through others, a library that links it back.
check-libraries: configure
	@scripts/library-graph.py check $(BUILD)

# The picture of docs/ARCHITECTURE.md, each link drawn once (tred drops links implied by others).
library-graph: configure
	@scripts/library-graph.py dot $(BUILD) $(BUILD)/libraries.dot Quillo qlotool RunQlo
	@tred $(BUILD)/libraries.dot | dot -Tsvg -o docs/libraries.svg

# The library unit tests once more, built with AddressSanitizer and UndefinedBehaviorSanitizer
# (the browser tests drive test_html, and the tests under their own X display drive Quillo and
# test_player, which are not among them).
check-sanitize: deps
	@cmake -S . -B $(BUILD)-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUILLO_SANITIZE=ON \
		-DQUILLO_BENCH=OFF >/dev/null
	@cmake --build $(BUILD)-asan -j $(JOBS) --target $(SANITIZE_TESTS)
	@cd $(BUILD)-asan && QT_QPA_PLATFORM=offscreen LSAN_OPTIONS=suppressions=$(abspath tests/lsan.supp) ctest --output-on-failure -j $(JOBS) \
		--timeout 600 -E '_NOT_BUILT$$|^html_|^app_accessible_tree$$|^player_placement_framed$$'

# A bounded libFuzzer run of every target in tests/fuzz/.
check-fuzz: deps
	@FUZZ_BUILD=$(abspath $(BUILD))-fuzz FUZZ_SECONDS=$(FUZZ_SECONDS) JOBS=$(JOBS) scripts/fuzz.sh

# Installs into a temporary folder and runs the installed programs; checks the package.
check-install: build
	@scripts/check-install.sh $(BUILD)

# The Debian package, in $(BUILD)/.
package: build
	@cd $(BUILD) && cpack -G DEB

bench: build
	@cmake --build $(BUILD) --target benchmarks -j $(JOBS)

clean:
	rm -rf $(BUILD) $(BUILD)-asan $(BUILD)-fuzz

# The two commands a newcomer needs:
#   make play [ARGS="..."]   build and run the game (window by default)
#   make test                build and run the tests (the window lab aside: make window-lab)
# Each installs missing Debian packages first: make play what building and
# playing need, make test (and test-asan, bench, screens, window-lab) those
# and the test tools (scripts/install-deps.sh).

BUILD ?= build
ASAN_BUILD ?= build-asan
JOBS ?= $(shell nproc)
ARGS ?=
# WERROR=ON builds with warnings as errors (.ci/run passes it); CI=true in the environment, as CI
# services set it, turns it on too.
# Left unset, a build folder keeps the choice it was last configured with.
WERROR ?= $(if $(filter true 1 yes,$(CI)),ON,)
WERROR_FLAG = $(if $(WERROR),-DENG_WERROR=$(WERROR),)

.PHONY: play test test-asan bench screens window-lab deps deps-play configure configure-game build build-game clean

deps:
	@bash scripts/install-deps.sh test

deps-play:
	@bash scripts/install-deps.sh play

# Everything: the game, the tests and the benchmarks.
configure: deps
	@echo "==> Configuring $(BUILD)"
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DENG_BENCHMARKS=ON \
	  $(WERROR_FLAG) > /dev/null

build: configure
	@echo "==> Building"
	@cmake --build $(BUILD) -j $(JOBS)

# The game alone. A new build folder is configured without the tests and the
# benchmarks (whose libraries a player's set-up has not installed); one that
# has them keeps them, and only the game and its assets are built.
configure-game: deps-play
	@echo "==> Configuring $(BUILD)"
	@if [ -f $(BUILD)/CMakeCache.txt ]; then \
	  cmake -S . -B $(BUILD) $(WERROR_FLAG) > /dev/null; \
	else \
	  cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DENG_BENCHMARKS=OFF \
	    $(WERROR_FLAG) > /dev/null; \
	fi

build-game: configure-game
	@echo "==> Building the game"
	@cmake --build $(BUILD) -j $(JOBS) --target cricket assets

play: build-game
	@echo "==> Running the game $(ARGS)"
	@$(BUILD)/app/cricket $(ARGS)

# The window lab (label window_lab) paces its frames on the wall clock and
# runs on its own: make window-lab.
test: build
	@echo "==> Running the tests"
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) --timeout 600 -LE window_lab

# The same tests built with the address and undefined-behaviour sanitizers
# (the benchmarks, which measure the release build, are left out).
test-asan: deps
	@echo "==> Configuring $(ASAN_BUILD) (sanitizers)"
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DENG_SANITIZE=ON -DENG_BENCHMARKS=OFF $(WERROR_FLAG) > /dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@echo "==> Running the tests under the sanitizers"
	@ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS) --timeout 900 -LE window_lab

# Every benchmark, then the game's own figures and the ratios against the
# peers (scripts/peer-ratios.sh): a seeded whole headless match as game
# seconds over CPU seconds, the CPU part of a window frame, GUI and physics.
# The benchmarks that open a window run under a virtual display when there
# is none, or are skipped with a line saying so.
WINDOW_BENCHES := render_bench window_frame_bench figure_bench
bench: build
	@for b in $(BUILD)/bench/*_bench; do \
	  case " $(WINDOW_BENCHES) " in *" $$(basename $$b) "*) window=1 ;; *) window=0 ;; esac; \
	  if [ $$window = 0 ] || [ -n "$${DISPLAY:-}" ]; then \
	    echo "==> $$b"; $$b; \
	  elif command -v Xvfb > /dev/null; then \
	    echo "==> $$b (under a virtual display)"; bash tests/harness/under_xvfb.sh $$b; \
	  else \
	    echo "==> $$b: no display and no Xvfb, so its window benchmarks are skipped"; \
	    $$b --benchmark_filter=-InWindow; \
	  fi; \
	done
	@echo "==> A whole headless match, a window frame, and the ratios against the peers"
	@bash scripts/peer-ratios.sh $(BUILD)

# The lab's timed swipes on the game's real window (under Xvfb) at 20, 30 and
# 60 frames a second, against the headless game (docs/field-batting.md).
window-lab: build
	@echo "==> The window lab (about five minutes)"
	@ctest --test-dir $(BUILD) --output-on-failure -L window_lab -V

# The window pictures of the 2D screens and their contact sheet in docs/screens/ (under Xvfb).
# Every picture of the run lands in $(BUILD)/screens/; the game's own pictures, whose 3D
# moves a little from run to run, replace those of docs/screens only with GAME_PICTURES=1.
GAME_PICTURES ?=
screens: build
	@GAME_PICTURES=$(GAME_PICTURES) bash scripts/screens.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)

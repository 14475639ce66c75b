# The two commands a newcomer needs: `make test` and `make play`.
JOBS ?= $(shell nproc)
# Warnings fail the test build, as they fail CI.
WERROR ?= ON
TEST_DIR := build/test
PLAY_DIR := build/release

.PHONY: test play serve deps build-test build-play tsan test-release clang format check-format clean

deps:
	@bash scripts/install-deps.sh

build-test: deps
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DLINKYARD_SANITIZE=ON -DLINKYARD_WERROR=$(WERROR)
	cmake --build $(TEST_DIR) -j $(JOBS)

# The layout check runs first: it takes seconds, the build minutes.
test: check-format build-test
	cd $(TEST_DIR) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --output-on-failure --timeout 300 -j $(JOBS)

build-play: deps
	cmake -S . -B $(PLAY_DIR) -DCMAKE_BUILD_TYPE=Release -DLINKYARD_BENCH=OFF
	cmake --build $(PLAY_DIR) -j $(JOBS) --target linkyard linkyard-scores

# A local score server starts beside the game when none answers, and stops with it.
play: build-play
	bash scripts/play.sh $(PLAY_DIR)

# The score server alone, on loopback, with its database in the data folder.
SERVE_ARGS ?= --listen 127.0.0.1:8787
serve: build-play
	$(PLAY_DIR)/server/linkyard-scores serve $(SERVE_ARGS)

# The tests that run worker threads (the five-in-a-row opponent and game), under the thread sanitizer.
TSAN_DIR := build/tsan
TSAN_TESTS := minigames/linkyard_minigames_tests minigames/fiveinarow/tools/linkyard_caro_tools_tests
TSAN_OPTIONS_RUN := TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1"
tsan: deps
	cmake -S . -B $(TSAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DLINKYARD_TSAN=ON -DLINKYARD_DESKTOP=OFF -DLINKYARD_BENCH=OFF -DLINKYARD_WERROR=$(WERROR)
	cmake --build $(TSAN_DIR) -j $(JOBS) --target $(notdir $(TSAN_TESTS)) linkyard_game_tests
	set -e; for t in $(TSAN_TESTS); do $(TSAN_OPTIONS_RUN) $(TSAN_DIR)/$$t; done
	$(TSAN_OPTIONS_RUN) $(TSAN_DIR)/game/linkyard_game_tests --gtest_filter='MiniGamesPlayTest.*'

# The whole suite again as players get it: a release build, where logging starts switched off.
RELEASE_TEST_DIR := build/release-test
test-release: deps
	cmake -S . -B $(RELEASE_TEST_DIR) -DCMAKE_BUILD_TYPE=Release -DLINKYARD_BENCH=OFF -DLINKYARD_WERROR=$(WERROR)
	cmake --build $(RELEASE_TEST_DIR) -j $(JOBS)
	cd $(RELEASE_TEST_DIR) && ctest --output-on-failure --timeout 300 -j $(JOBS)

# Everything built by clang with warnings as errors (the fuzz targets need clang).
CLANG_DIR := build/clang
clang: deps
	CXX=clang++ cmake -S . -B $(CLANG_DIR) -DCMAKE_BUILD_TYPE=Debug -DLINKYARD_BENCH=OFF -DLINKYARD_WERROR=ON
	cmake --build $(CLANG_DIR) -j $(JOBS)

# format lays out every C++ file as .clang-format says; check-format lists the files that differ
# and fails if there are any.
format: deps
	bash scripts/check_format.sh --fix

check-format: deps
	bash scripts/check_format.sh

clean:
	rm -rf build

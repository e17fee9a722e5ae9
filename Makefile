# make          install what building needs, then build the game into build/
# make run      build and start the game
# make test     install the test tools too, build the tests and run every suite
# make package  install the packaging tools too, build build/odnushka_*.deb
# make web      build the browser version into build-web/web/ (index.html first)
# make web-run  build it and serve it on 127.0.0.1
# make web-test build it and play the tour in headless chromium against the native frames
BUILD ?= build
JOBS ?= $(shell nproc)

# The scripts/install-deps group each goal needs, and whether it builds the
# tests and benchmarks; a goal's setting holds for what it depends on too.
DEPS = build
TESTS = OFF
test: DEPS = test
test: TESTS = ON
package: DEPS = package
# The native frames the canvas is compared with come from the test build.
web-test: DEPS = test web
web-test: TESTS = ON

.PHONY: all deps configure run test package clean web web-run web-test

all: configure
	cmake --build $(BUILD) -j$(JOBS)

deps:
	@scripts/install-deps $(DEPS)

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=$(TESTS) -DODNUSHKA_BENCHMARKS=$(TESTS) $(CMAKE_FLAGS) >/dev/null

run: all
	./$(BUILD)/odnushka

test: all
	cd $(BUILD) && ctest --output-on-failure --no-tests=error -j$(JOBS)

package: all
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(WEB_BUILD)

# --- the browser ------------------------------------------------------------
WEB_BUILD ?= build-web
WEB_PORT ?= 8080

web:
	@WEB_BUILD=$(WEB_BUILD) scripts/build-web

web-run: web
	@echo "Odnushka: http://127.0.0.1:$(WEB_PORT)/"
	python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(WEB_BUILD)/web

web-test: web configure
	cmake --build $(BUILD) --target session_frames -j$(JOBS) >/dev/null
	cd tests/browser && npm ci --no-audit --no-fund --silent
	node tests/browser/tour.mjs $(WEB_BUILD)/web $(BUILD)/tests/replay/session_frames
	WEB_DIR=$(abspath $(WEB_BUILD))/web node --test tests/browser/page.test.mjs

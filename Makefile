# make       install what is missing, then build everything into build/
# make run   build and start the game
# make test  build and run every test suite
# make package  build the Debian package build/odnushka_*.deb
# make web      build the browser version into build-web/web/ (index.html first)
# make web-run  build it and serve it on 127.0.0.1
# make web-test build it and play the tour in headless chromium against the native frames
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure run test package clean web web-run web-test

all: configure
	cmake --build $(BUILD) -j$(JOBS)

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null

run: all
	./$(BUILD)/odnushka

test: all
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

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

# The native frames the canvas is compared with come from the desktop build.
web-test: web configure
	cmake --build $(BUILD) --target session_frames -j$(JOBS)
	cd tests/browser && npm ci --no-audit --no-fund --silent
	node tests/browser/tour.mjs $(WEB_BUILD)/web $(BUILD)/tests/replay/session_frames

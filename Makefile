# make       install what is missing, then build everything into build/
# make run   build and start the game
# make test  build and run every test suite
# make package  build the Debian package build/odnushka_*.deb
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure run test package clean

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
	rm -rf $(BUILD)

# --- browser version -------------------------------------------------------
# make web        the page in build-web/web/ (index.html, odnushka.js/.wasm)
# make web-run    serve it on 127.0.0.1 and print the address
# make web-test   the browser tests in Debian's headless Chromium
# make web-bench  first frame, bytes and idle CPU of the page and the reference
WEB_BUILD ?= build-web
WEB_PORT ?= 8080
WEB_ICON = $(abspath $(BUILD))/pictures/window-icon.ico

.PHONY: web web-run web-test web-bench web-node-modules

web: all
	@scripts/install-deps web
	@prefix="$$(scripts/web-deps)" && scripts/web-page $(WEB_BUILD)/web "$$prefix" $(WEB_ICON)

web-run: web
	@echo "web-run: http://127.0.0.1:$(WEB_PORT)/ (Ctrl+C stops it)"
	@cd $(WEB_BUILD)/web && exec python3 -m http.server --bind 127.0.0.1 $(WEB_PORT) >/dev/null

web-node-modules:
	@cd tests/web && npm ci --no-audit --no-fund --loglevel=error

web-test: web web-node-modules
	cd tests/web && ODNUSHKA_WEB_DEPS="$$(../../scripts/web-deps)" ODNUSHKA_WINDOW_ICON=$(WEB_ICON) npm test

web-bench: web web-node-modules
	node bench/web/measure.js bench/web/reference
	@if [ -f $(WEB_BUILD)/web/odnushka.js ]; then node bench/web/measure.js $(WEB_BUILD)/web; fi
# --- end of browser version ------------------------------------------------

# make          install what building needs, then build the game into build/
# make run      build and start the game
# make test     install the test tools too, build the tests and run every suite
# make package  install the packaging tools too, build build/odnushka_*.deb
# make web      build the browser version into build-web/web/ (index.html first)
# make web-run  build it and serve it on 127.0.0.1
# make web-test build it and play the tour in chromium (also by touch), firefox and webkitgtk against the native frames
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
	rm -rf $(BUILD) $(WEB_BUILD) $(WINDOWS_BUILD)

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
	node tests/browser/hidden_tab.mjs $(WEB_BUILD)/web
	WEB_DIR=$(abspath $(WEB_BUILD))/web node --test tests/browser/page.test.mjs

# --- Windows: odnushka.exe cross-built with mingw-w64, tested under Wine ------
# make windows       build-windows/odnushka-VERSION-win64.zip, from scratch:
#                    the mingw-w64 libraries (scripts/windows-deps, cached
#                    outside the clone), the picture generator for this
#                    machine, the cross build, the zip
# make windows-test  the cross build's tests under Wine (tests/windows), the
#                    e2e tour compared with the Linux build's frames
WINDOWS_BUILD ?= build-windows
windows_dir := $(abspath $(WINDOWS_BUILD))
windows: DEPS = windows
# The tour's frames are compared with the Linux test build's.
windows-test: DEPS = test windows
windows-test: TESTS = ON

.PHONY: windows windows-configure windows-test

windows-configure: deps
	@prefix=$$(scripts/windows-deps) && \
	cmake -S . -B $(windows_dir)/host -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DODNUSHKA_BENCHMARKS=OFF >/dev/null && \
	cmake --build $(windows_dir)/host --target artgen -j$(JOBS) >/dev/null && \
	if ! grep -qs "^ODNUSHKA_WINDOWS_PREFIX:[A-Z]*=$$prefix$$" $(windows_dir)/CMakeCache.txt; then \
	  rm -f $(windows_dir)/CMakeCache.txt; fi && \
	cmake -S . -B $(windows_dir) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DODNUSHKA_WINDOWS_PREFIX=$$prefix \
	  -DODNUSHKA_HOST_ARTGEN=$(windows_dir)/host/tools/artgen/artgen -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DODNUSHKA_BENCHMARKS=OFF -DODNUSHKA_LINUX_GAME=$(abspath $(BUILD))/odnushka $(WINDOWS_CMAKE_FLAGS) >/dev/null

windows: windows-configure
	cmake --build $(WINDOWS_BUILD) -j$(JOBS) --target odnushka windows_zip
	@ls -l $(WINDOWS_BUILD)/odnushka-*-win64.zip

windows-test: all windows-configure
	cmake --build $(WINDOWS_BUILD) -j$(JOBS)
	tests/windows/wine-env.sh $(WINDOWS_BUILD) ctest --test-dir $(WINDOWS_BUILD) --output-on-failure -j$(JOBS)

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

# --- Windows: odnushka.exe cross-built with mingw-w64, tested under Wine ------
# make windows       build-windows/odnushka-VERSION-win64.zip, from scratch:
#                    the mingw-w64 libraries (scripts/windows-deps, cached
#                    outside the clone), the picture generator for this
#                    machine, the cross build, the zip
# make windows-test  the cross build's tests under Wine (tests/windows), the
#                    e2e tour compared with the Linux build's frames
WINDOWS_BUILD ?= build-windows
windows_dir := $(abspath $(WINDOWS_BUILD))

.PHONY: windows windows-deps windows-configure windows-test

windows-deps: deps
	@scripts/install-deps windows

windows-configure: windows-deps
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

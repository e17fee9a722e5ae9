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

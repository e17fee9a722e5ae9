# make          install what building needs, then build the game into build/
# make run      build and start the game
# make test     install the test tools too, build the tests and run every suite
# make package  install the packaging tools too, build build/odnushka_*.deb
BUILD ?= build
JOBS ?= $(shell nproc)

# The scripts/install-deps group each goal needs, and whether it builds the
# tests and benchmarks; a goal's setting holds for what it depends on too.
DEPS = build
TESTS = OFF
test: DEPS = test
test: TESTS = ON
package: DEPS = package

.PHONY: all deps configure run test package clean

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
	rm -rf $(BUILD)

# The two commands of the README: `make run` and `make test`. Everything else here serves them.
BUILD   ?= build
ASAN_BUILD ?= build-asan
VIRTUAL ?= 1
JOBS    ?= $(shell nproc)

# A clone in another folder still hits the compiler cache: paths are hashed relative to the checkout.
export CCACHE_BASEDIR   := $(CURDIR)
export CCACHE_NOHASHDIR := 1

.PHONY: run test test-asan deps build package

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVREL_SANITIZE=OFF >/dev/null
	@cmake --build $(BUILD) --parallel $(JOBS)

run: build
	@VIRTUAL=$(VIRTUAL) scripts/run-program $(BUILD)

test: build
	@cd $(BUILD) && ctest --output-on-failure --parallel $(JOBS)

# The whole suite under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer, in a build folder
# of its own (cmake/TovrelSanitize.cmake); `make test` and its build stay without them.
test-asan: deps
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVREL_SANITIZE=ON >/dev/null
	@cmake --build $(ASAN_BUILD) --parallel $(JOBS)
	@cd $(ASAN_BUILD) && ctest --output-on-failure --parallel $(JOBS)

# A Debian package of the program (build/tovrel-keyboard_<version>_<arch>.deb).
package: build
	@cd $(BUILD) && cpack -G DEB

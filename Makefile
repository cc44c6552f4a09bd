# The two commands of the README: `make run` and `make test`. Everything else here serves them.
BUILD   ?= build
VIRTUAL ?= 1
JOBS    ?= $(shell nproc)

# A clone in another folder still hits the compiler cache: paths are hashed relative to the checkout.
export CCACHE_BASEDIR   := $(CURDIR)
export CCACHE_NOHASHDIR := 1

.PHONY: run test deps build package

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) --parallel $(JOBS)

run: build
	@VIRTUAL=$(VIRTUAL) scripts/run-program $(BUILD)

test: build
	@cd $(BUILD) && ctest --output-on-failure --parallel $(JOBS)

# A Debian package of the program (build/tovrel-keyboard_<version>_<arch>.deb).
package: build
	@cd $(BUILD) && cpack -G DEB

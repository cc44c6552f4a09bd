# The two commands of the README: `make run` and `make test`. Everything else here serves them.
BUILD   ?= build
ASAN_BUILD ?= build-asan
VIRTUAL ?= 1
JOBS    ?= $(shell nproc)

# A clone in another folder still hits the compiler cache: paths are hashed relative to the checkout.
export CCACHE_BASEDIR   := $(CURDIR)
export CCACHE_NOHASHDIR := 1
# The libraries' precompiled headers (cmake/TovrelBuild.cmake) are cached too. With clang ccache hashes the
# small file beside each instead of its bytes, which name the checkout that built it.
export CCACHE_SLOPPINESS := pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_PCH_EXTSUM := 1
# A miss compiles once and takes the headers from the compiler's dependency list, instead of running the
# preprocessor first to hash its output; with the small files above, a cold build took about 30 % less CPU
# time (1480 s instead of 2130 s) and a second clone finds 98 % of its compiles cached. It hashes the compile
# line as it stands, so no path of the checkout may stand in one (cmake/TovrelBuild.cmake keeps them out).
# An object compiled by one clone serves every other, so it names no checkout either (same file).
export CCACHE_DEPEND := 1

# clang compiles this code in about three quarters of GCC's time and loads a precompiled header in a
# fraction of it (GCC's are ninety megabytes and saved little): a cold `make test` builds in about 40 % of
# the CPU time. The sanitizer build keeps the system compiler, whose sanitizers its suppressions were
# written for.
COMPILERS ?= -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++

.PHONY: run test test-asan deps build package

deps:
	@scripts/install-deps

# Configures the build folder $(1) with the options $(2) when it was never configured, or was with other
# options. Otherwise ninja re-runs CMake itself when one of CMake's inputs changed; running it anyway cost
# every `make run` seconds. (A configure leaves the files it makes untouched when their content is the
# same, so it would not rebuild anything either.)
define configure
	@line='cmake -S . -B $(1) -G Ninja $(2)'; stamp='$(1)/CMakeFiles/tovrel-configure-line'; \
	if [ ! -f '$(1)/build.ninja' ] || [ "$$(cat "$$stamp" 2>/dev/null)" != "$$line" ]; then \
	  $$line >/dev/null && echo "$$line" > "$$stamp"; \
	fi
endef

build: deps
	$(call configure,$(BUILD),-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVREL_SANITIZE=OFF $(COMPILERS))
	@cmake --build $(BUILD) --parallel $(JOBS)

run: build
	@VIRTUAL=$(VIRTUAL) scripts/run-program $(BUILD)

test: build
	@cd $(BUILD) && ctest --output-on-failure --parallel $(JOBS)

# The whole suite under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer, in a build folder
# of its own (cmake/TovrelSanitize.cmake); `make test` and its build stay without them.
test-asan: deps
	$(call configure,$(ASAN_BUILD),-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVREL_SANITIZE=ON)
	@cmake --build $(ASAN_BUILD) --parallel $(JOBS)
	@cd $(ASAN_BUILD) && ctest --output-on-failure --parallel $(JOBS)

# A Debian package of the program (build/tovrel-keyboard_<version>_<arch>.deb).
package: build
	@cd $(BUILD) && cpack -G DEB

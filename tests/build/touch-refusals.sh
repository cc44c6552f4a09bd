#!/usr/bin/env bash
# `check-rebuild --touch` refuses, saying why and with exit status 2, each file whose edit it cannot check:
# a header, a file no step compiles (one the build makes something else of, saying what), a test's own
# source, a file that does not exist, a path outside the checkout. It refuses before it touches anything,
# also a source it could check that is named beside one it refuses. What it expects of the files it checks
# (`--plan`, which touches and builds nothing): an ordinary source of a library, one compiled into another
# target too, one named by its absolute path, and one after `make package` left copies of the executables
# in the build folder. Nothing here builds; the builds themselves (`check-rebuild --touch build FILE...`)
# run by hand, not beside the suite's tests.
set -uo pipefail
source=${1:?usage: touch-refusals.sh SOURCE_DIR BUILD_DIR}
build=${2:?usage: touch-refusals.sh SOURCE_DIR BUILD_DIR}
checkable=ui/mainwidget/firmware/dfirmwaremisses.cpp
failures=0

# Runs check-rebuild --touch on `files` and expects exit status 2 and a line that says `why` of `refused`.
expect_refusal() {
  local refused=$1 why=$2 output status
  shift 2
  output=$("$source/scripts/check-rebuild" --touch "$build" "$@" 2>&1)
  status=$?
  if [[ $status -ne 2 ]] || ! grep -qF "check-rebuild: $refused is not checked: $why" <<<"$output"; then
    echo "FAIL: check-rebuild --touch $* exited with $status (expected 2, saying that $refused is not" \
      "checked: $why...). It said:"
    sed 's/^/  /' <<<"$output"
    failures=$((failures + 1))
  fi
}

before=$(stat -c %Y.%y "$source/$checkable")
expect_refusal ui/mainwidget/firmware/dfirmwaremisses.h "a header is compiled inside each file that includes it" \
  ui/mainwidget/firmware/dfirmwaremisses.h
expect_refusal README.md "no step of $build compiles it" README.md
expect_refusal resources/translations/German.ts \
  "it is not a source file of a library (no step compiles it): the build makes bin/translation/German.qm from it" \
  resources/translations/German.ts
expect_refusal tests/firmware/tst_firmwarecheck.cpp \
  "tests/firmware/CMakeFiles/tst_firmwarecheck.dir/tst_firmwarecheck.cpp.o goes into no shared library" \
  tests/firmware/tst_firmwarecheck.cpp
expect_refusal no/such/file.cpp "there is no such file in $source" no/such/file.cpp
expect_refusal ui/mainwidget/firmware/dfirmwaremisses.h "a header" $checkable ui/mainwidget/firmware/dfirmwaremisses.h
if [[ "$(stat -c %Y.%y "$source/$checkable")" != "$before" ]]; then
  echo "FAIL: $checkable was touched although another file named with it was refused"
  failures=$((failures + 1))
fi
expect_refusal /etc/hostname "it is not in $source, the checkout of $build" /etc/hostname

# Runs check-rebuild --plan on `file` and expects status 0, the number of compiles and each of the outputs
# that follow among the ones it says are linked again, and the library's check of what the executables load.
expect_plan() {
  local file=$1 compiles=$2 output status linked wanted
  shift 2
  output=$("$source/scripts/check-rebuild" --plan "$build" "$file" 2>&1)
  status=$?
  linked=$(sed -n 's/.* and may link again: //p' <<<"$output")
  for wanted in "$@"; do
    if [[ $status -ne 0 ]] || ! grep -q "compiles $compiles object" <<<"$output" ||
       ! grep -qw -- "$wanted" <<<"$linked" || ! grep -q "executables load $build/lib/" <<<"$output"; then
      echo "FAIL: check-rebuild --plan $file exited with $status (expected 0, $compiles compiles and $wanted" \
        "linked again). It said:"
      sed 's/^/  /' <<<"$output"
      failures=$((failures + 1))
      return
    fi
  done
}

# file                                       compiles  linked again (among others)
expect_plan $checkable                       1 lib/libtovrelapp.so bin/tovrel-keyboard
expect_plan sdk/src/datafolder.cpp           2 lib/libtovrelsdk.so lib/libtovrelupgradetool.a \
  lib/tovrel-keyboard/tovrel-upgrade-tool lib/tovrel-keyboard/tovrel-test-upgrade-tool
expect_plan "$source/ui/keyboard/keylayoutfile.cpp" 2 lib/libtovrelapp.so bin/keyboard-photos
expect_plan "$source/$checkable"             1 lib/libtovrelapp.so

# After `make package`: cpack's staging tree holds the installed executables, with their own library paths.
staging="$build/_CPack_Packages/tst_touchrefusals-$$"
trap 'rm -rf "$staging"' EXIT
if cmake --install "$build" --prefix "$staging/usr" >/dev/null 2>&1; then
  expect_plan sdk/src/datafolder.cpp 2 lib/libtovrelsdk.so
else
  echo "FAIL: cmake --install $build could not stage the package's files"
  failures=$((failures + 1))
fi
rm -rf "$staging"

[[ $failures -eq 0 ]] && echo "check-rebuild --touch refused each file it cannot check, saying why, and planned the others"
exit $((failures > 0))

#!/usr/bin/env bash
# `check-rebuild --touch` refuses, saying why and with exit status 2, each file whose edit it cannot check:
# a header, a file no step compiles, a test's own source, a file that does not exist. It refuses before it
# touches anything, also a source it could check that is named beside one it refuses. Nothing here builds.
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
expect_refusal tests/firmware/tst_firmwarecheck.cpp \
  "tests/firmware/CMakeFiles/tst_firmwarecheck.dir/tst_firmwarecheck.cpp.o goes into no shared library" \
  tests/firmware/tst_firmwarecheck.cpp
expect_refusal no/such/file.cpp "there is no such file in $source" no/such/file.cpp
expect_refusal ui/mainwidget/firmware/dfirmwaremisses.h "a header" $checkable ui/mainwidget/firmware/dfirmwaremisses.h
if [[ "$(stat -c %Y.%y "$source/$checkable")" != "$before" ]]; then
  echo "FAIL: $checkable was touched although another file named with it was refused"
  failures=$((failures + 1))
fi
[[ $failures -eq 0 ]] && echo "check-rebuild --touch refused each file it cannot check, saying why"
exit $((failures > 0))

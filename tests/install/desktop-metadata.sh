#!/usr/bin/env bash
# The desktop entry and the AppStream metadata validate without errors.
set -euo pipefail
source=${1:?usage: desktop-metadata.sh SOURCE_DIR BUILD_DIR}
build=${2:?usage: desktop-metadata.sh SOURCE_DIR BUILD_DIR}
desktop-file-validate "$source/data/tovrel-keyboard.desktop"
appstreamcli validate --no-net "$build/data/example.tovrel.Keyboard.metainfo.xml"

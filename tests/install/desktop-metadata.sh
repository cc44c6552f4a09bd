#!/usr/bin/env bash
# The desktop entry and the AppStream metadata validate without errors.
set -euo pipefail
source=${1:?usage: desktop-metadata.sh SOURCE_DIR}
desktop-file-validate "$source/data/tovrel-keyboard.desktop"
appstreamcli validate --no-net "$source/data/example.tovrel.Keyboard.metainfo.xml"

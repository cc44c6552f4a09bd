#!/usr/bin/env python3
"""Writes the default custom-light scheme file of every keyboard model from its own key layout file.

Scheme 0 lights the letter block in blue, scheme 1 W, A, S, D and the four arrow keys in red; every item
names the key code, caption and matrix cell (row, column) the model's layout gives that key, so the
schemes light the same keys on every model whatever its layout. Run it from the repository root after a
layout changes:

    tools/keyboard-photos/make-light-schemes.py
"""
import json
import os
from xml.sax.saxutils import quoteattr

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
CONFIG = os.path.join(ROOT, "resources", "images", "configDir")
MODELS = os.path.join(ROOT, "resources", "models", "models.json")

# The letters, then [ ] \ ; ' , . / in the order a scheme lists them (row by row on a US layout).
LETTER_BLOCK = [20, 26, 8, 21, 23, 28, 24, 12, 18, 19, 47, 48, 49,
                4, 22, 7, 9, 10, 11, 13, 14, 15, 51, 52,
                29, 27, 6, 25, 5, 17, 16, 54, 55, 56]
WASD_ARROWS = [26, 4, 22, 7, 82, 80, 81, 79]
SCHEMES = [("Custom 0", "Using", "0", LETTER_BLOCK, (0, 0, 255)),
           ("Custom 1", "Using", "1", WASD_ARROWS, (255, 0, 0)),
           ("Custom 2", "UnUsing", "-1", [], None),
           ("Custom 3", "UnUsing", "-1", [], None),
           ("Custom 4", "UnUsing", "-1", [], None)]


def caption(character):
    # The program's caption rule: the printed JSON text of the member, every quotation mark removed.
    return json.dumps(character, ensure_ascii=False).replace('"', "")


def key_cells(layout_file):
    with open(os.path.join(CONFIG, layout_file), encoding="utf-8") as f:
        layout = json.load(f)
    cells = {}
    for row in range(6):
        for column, item in enumerate(layout.get("EveryKeyInfo_Row%02d" % (row + 1), [])):
            code = item.get("Dec", 0)
            if code and code not in cells:
                cells[code] = (row, column, caption(item.get("Character", "")))
    return cells


def write_schemes(model_id, layout_file):
    cells = key_cells(layout_file)
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<customLight>"]
    for index, (name, using, slot, codes, colour) in enumerate(SCHEMES):
        lines.append('    <customLed index="%d" name="%s" isUsing="%s" usingFlagIndex="%s">' % (index, name, using, slot))
        for code in codes:
            if code not in cells:
                continue
            row, column, text = cells[code]
            lines.append('        <item keyCode="%d" codeName=%s indexX="%d" indexY="%d" colorR="%d" colorG="%d" '
                         'colorB="%d" transparentNum="128"/>' % (code, quoteattr(text), row, column, *colour))
        lines.append("    </customLed>")
    lines.append("</customLight>")
    path = os.path.join(CONFIG, "customLightDefaultConfig_%s.xml" % model_id)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    with open(MODELS, encoding="utf-8") as f:
        for model in json.load(f)["models"]:
            write_schemes(model["id"], model["layout"])

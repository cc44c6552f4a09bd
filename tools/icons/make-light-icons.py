#!/usr/bin/env python3
"""Draws the lighting page's icons as SVG sources under resources/svg/images/deviceLed/.

Every icon sits on a 24-pixel grid with 2-pixel rounded strokes and no text; the Def image is drawn in the
theme's grey text colour, the Sel image in the accent colour. The build renders them to PNG."""

import os
import sys

GREY = "#cdcdcd"
ACCENT = "#ff8f1f"

# Icon bodies on the 24 grid; "C" stands for the stroke colour.
SHAPES = {
    "Static": '<rect x="4" y="4" width="16" height="16" rx="3" fill="none" stroke="C" stroke-width="2"/><circle cx="12" cy="12" r="3" fill="C"/>',
    "Breath": '<circle cx="12" cy="12" r="3" fill="C"/><circle cx="12" cy="12" r="8" fill="none" stroke="C" stroke-width="2" stroke-dasharray="3 3"/>',
    "Wave": '<path d="M2 12c3-6 5-6 7 0s4 6 7 0 4-6 6 0" fill="none" stroke="C" stroke-width="2" stroke-linecap="round"/>',
    "Neon": '<path d="M4 18l5-12 4 8 3-5 4 9" fill="none" stroke="C" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"/>',
    "Radar": '<circle cx="12" cy="12" r="9" fill="none" stroke="C" stroke-width="2"/><path d="M12 12l6-5" stroke="C" stroke-width="2" stroke-linecap="round"/><circle cx="12" cy="12" r="2" fill="C"/>',
    "Reactive": '<rect x="5" y="5" width="10" height="10" rx="2" fill="none" stroke="C" stroke-width="2"/><path d="M15 15l5 5M18 13l3 1M13 18l1 3" stroke="C" stroke-width="2" stroke-linecap="round"/>',
    "Aurora": '<path d="M3 17c4-8 7-10 9-10s5 2 9 10" fill="none" stroke="C" stroke-width="2" stroke-linecap="round"/><path d="M7 19c2-4 3-5 5-5s3 1 5 5" fill="none" stroke="C" stroke-width="2" stroke-linecap="round"/>',
    "Ripple": '<circle cx="12" cy="12" r="2" fill="C"/><circle cx="12" cy="12" r="6" fill="none" stroke="C" stroke-width="2"/><circle cx="12" cy="12" r="10" fill="none" stroke="C" stroke-width="2" stroke-dasharray="4 3"/>',
    "Twinkle": '<path d="M12 3v6M12 15v6M3 12h6M15 12h6" stroke="C" stroke-width="2" stroke-linecap="round"/><circle cx="18" cy="6" r="1.5" fill="C"/><circle cx="6" cy="18" r="1.5" fill="C"/>',
    "CustomLed": '<rect x="3" y="3" width="7" height="7" rx="1.5" fill="C"/><rect x="14" y="3" width="7" height="7" rx="1.5" fill="none" stroke="C" stroke-width="2"/><rect x="3" y="14" width="7" height="7" rx="1.5" fill="none" stroke="C" stroke-width="2"/><rect x="14" y="14" width="7" height="7" rx="1.5" fill="C"/>',
    "Cross": '<path d="M12 3v18M3 12h18" stroke="C" stroke-width="2" stroke-linecap="round"/><circle cx="12" cy="12" r="3" fill="C"/>',
    "SpeedRespond": '<path d="M4 20V14M10 20V9M16 20V12M22 20V4" stroke="C" stroke-width="2" stroke-linecap="round"/>',
    "AutoRipple": '<circle cx="8" cy="10" r="2" fill="C"/><circle cx="8" cy="10" r="6" fill="none" stroke="C" stroke-width="2"/><circle cx="17" cy="16" r="4" fill="none" stroke="C" stroke-width="2"/>',
    "Striation": '<path d="M4 20L20 4M4 13l9-9M11 20l9-9" stroke="C" stroke-width="2" stroke-linecap="round"/>',
    "Fireworks": '<circle cx="12" cy="12" r="2" fill="C"/><path d="M12 3v4M12 17v4M3 12h4M17 12h4M5.6 5.6l2.8 2.8M15.6 15.6l2.8 2.8M5.6 18.4l2.8-2.8M15.6 8.4l2.8-2.8" stroke="C" stroke-width="2" stroke-linecap="round"/>',
    "MusicalRhythm": '<path d="M9 18V5l11-2v13" fill="none" stroke="C" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"/><circle cx="6" cy="18" r="3" fill="C"/><circle cx="17" cy="16" r="3" fill="C"/>',
    "Snack": '<path d="M4 16c0-4 4-4 6-2s6 2 6-2-4-6-8-4" fill="none" stroke="C" stroke-width="2" stroke-linecap="round"/><circle cx="18" cy="8" r="2" fill="C"/>',
    "Dpi": '<rect x="7" y="3" width="10" height="18" rx="5" fill="none" stroke="C" stroke-width="2"/><path d="M12 7v4" stroke="C" stroke-width="2" stroke-linecap="round"/>',
}

SIDE = {
    "sideStatic": '<rect x="3" y="9" width="18" height="6" rx="3" fill="C"/>',
    "sideBreath": '<rect x="3" y="9" width="18" height="6" rx="3" fill="none" stroke="C" stroke-width="2"/><circle cx="12" cy="12" r="1.5" fill="C"/>',
    "sideWave": '<path d="M2 12c3-5 5-5 7 0s4 5 7 0 4-5 6 0" fill="none" stroke="C" stroke-width="2" stroke-linecap="round"/><path d="M3 19h18" stroke="C" stroke-width="2" stroke-linecap="round"/>',
    "sideCollision": '<path d="M3 12h6M15 12h6" stroke="C" stroke-width="2" stroke-linecap="round"/><path d="M12 6v12M9 8l6 8M15 8l-6 8" stroke="C" stroke-width="2" stroke-linecap="round"/>',
    "sideNeon": '<path d="M3 17l4-10 5 10 5-10 4 10" fill="none" stroke="C" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"/>',
    "sideClose": '<circle cx="12" cy="12" r="9" fill="none" stroke="C" stroke-width="2"/><path d="M6 18L18 6" stroke="C" stroke-width="2" stroke-linecap="round"/>',
}

DIRECTIONS = {
    "LightLeft": '<path d="M15 5l-7 7 7 7" fill="none" stroke="C" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>',
    "LightRight": '<path d="M9 5l7 7-7 7" fill="none" stroke="C" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>',
    "LightUp": '<path d="M5 15l7-7 7 7" fill="none" stroke="C" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>',
    "LightDown": '<path d="M5 9l7 7 7-7" fill="none" stroke="C" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>',
    "LightGather": '<path d="M3 12h6M15 12h6M6 9l3 3-3 3M18 9l-3 3 3 3" fill="none" stroke="C" stroke-width="2.5" stroke-linecap="round" stroke-linejoin="round"/>',
    "LightDispersion": '<path d="M3 12h6M15 12h6M6 9l-3 3 3 3M18 9l3 3-3 3" fill="none" stroke="C" stroke-width="2.5" stroke-linecap="round" stroke-linejoin="round"/>',
    "LightCw": '<path d="M19 12a7 7 0 1 1-3-5.7" fill="none" stroke="C" stroke-width="2.5" stroke-linecap="round"/><path d="M17 2v5h-5" fill="none" stroke="C" stroke-width="2.5" stroke-linecap="round" stroke-linejoin="round"/>',
    "LightUncw": '<path d="M5 12a7 7 0 1 0 3-5.7" fill="none" stroke="C" stroke-width="2.5" stroke-linecap="round"/><path d="M7 2v5h5" fill="none" stroke="C" stroke-width="2.5" stroke-linecap="round" stroke-linejoin="round"/>',
}


def svg(body, size, colour):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 24 24">\n  %s\n</svg>\n'
            % (size, size, body.replace('"C"', '"%s"' % colour)))


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def main(root):
    base = os.path.join(root, "resources/svg/images/deviceLed")
    for folder, shapes, size in (("keyboard", SHAPES, 16), ("side", SIDE, 16), ("", DIRECTIONS, 16)):
        for name, body in shapes.items():
            for state, colour in (("Def", GREY), ("Sel", ACCENT)):
                icon_size = 20 if name in ("Snack", "Dpi") else size
                write(os.path.join(base, folder, name + state + ".svg"), svg(body, icon_size, colour))
    switch = ('<path d="M4 8h14l-4-4M20 16H6l4 4" fill="none" stroke="%s" stroke-width="2" stroke-linecap="round" '
              'stroke-linejoin="round"/>' % GREY)
    write(os.path.join(base, "LightSelectChange.svg"),
          '<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">\n  %s\n</svg>\n' % switch)
    stops = "".join('<stop offset="%.2f" stop-color="%s"/>' % (i / 6.0, c) for i, c in enumerate(
        ["#ff0000", "#ffff00", "#00ff00", "#00ffff", "#0000ff", "#ff00ff", "#ff0000"]))
    write(os.path.join(base, "fullColor.svg"),
          '<svg xmlns="http://www.w3.org/2000/svg" width="66" height="12" viewBox="0 0 66 12">\n'
          '  <defs><linearGradient id="g" x1="0" x2="1" y1="0" y2="0">%s</linearGradient></defs>\n'
          '  <rect x="0" y="1" width="66" height="10" rx="5" fill="url(#g)"/>\n</svg>\n' % stops)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../.."))

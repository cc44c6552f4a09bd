#!/usr/bin/env python3
"""Draws the pictures of the game-pad page's control buttons.

One 26 x 26 SVG per control, written to resources/svg/images/GamePad/ (the build renders them to PNG):
Xbox360_1 .. Xbox360_25 and Classical_1 .. Classical_33, numbered like the page's buttons. Run it again
after changing a drawing; the SVG files are kept in the repository.
"""
import math
import os
import sys

INK = "#cdcdcd"
SIZE = 26
FONT = "DejaVu Sans"


def svg(body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '  <g fill="none" stroke="%s" stroke-width="1.6" stroke-linecap="round" stroke-linejoin="round">\n'
            '%s  </g>\n</svg>\n') % (SIZE, SIZE, SIZE, SIZE, INK, body)


def text(x, y, label, size=8):
    return ('    <text x="%g" y="%g" fill="%s" stroke="none" font-family="%s" font-weight="bold" '
            'font-size="%g" text-anchor="middle">%s</text>\n') % (x, y, INK, FONT, size, label)


def triangle(cx, cy, direction, r=3.2):
    """A filled arrow head centred on (cx, cy) pointing up, down, left or right."""
    angle = {"up": -90, "down": 90, "left": 180, "right": 0}[direction]
    points = []
    for offset in (0, 140, 220):
        a = math.radians(angle + offset)
        points.append("%.2f,%.2f" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return '    <polygon points="%s" fill="%s" stroke="none"/>\n' % (" ".join(points), INK)


EDGE = {"up": (13, 3.5), "down": (13, 22.5), "left": (3.5, 13), "right": (22.5, 13)}


def stick(label, direction):
    return svg('    <circle cx="13" cy="13" r="6.5"/>\n' + text(13, 16, label) + triangle(*EDGE[direction], direction))


def stick_press(label):
    return svg('    <circle cx="13" cy="15" r="6.5" fill="%s" fill-opacity="0.25"/>\n' % INK + text(13, 18, label) +
               triangle(13, 4, "down"))


def trigger(label):
    return svg('    <path d="M6 21 V10 Q6 4 13 4 Q20 4 20 10 V21 Z"/>\n' + text(13, 17, label, 7))


def bumper(label):
    return svg('    <rect x="3" y="8" width="20" height="10" rx="4"/>\n' + text(13, 16, label, 7))


def face(label):
    return svg('    <circle cx="13" cy="13" r="9"/>\n' + text(13, 16.5, label, 10))


def numbered(number):
    return svg('    <circle cx="13" cy="13" r="9.5"/>\n' + text(13, 16.5, str(number), 9 if number < 10 else 8))


def dpad(direction):
    cross = ('    <path d="M10 3 H16 V10 H23 V16 H16 V23 H10 V16 H3 V10 H10 Z"/>\n')
    arm = {"up": "M10 3 H16 V10 H10 Z", "down": "M10 16 H16 V23 H10 Z", "left": "M3 10 H10 V16 H3 Z",
           "right": "M16 10 H23 V16 H16 Z"}[direction]
    return svg(cross + '    <path d="%s" fill="%s"/>\n' % (arm, INK))


def start():
    return svg('    <rect x="4" y="7" width="18" height="12" rx="6"/>\n' + triangle(13.5, 13, "right", 3.5))


def select():
    return svg('    <rect x="4" y="7" width="18" height="12" rx="6"/>\n'
               '    <rect x="9" y="10" width="5" height="4"/>\n    <rect x="12" y="12" width="5" height="4"/>\n')


def menu():
    return svg('    <circle cx="13" cy="13" r="9"/>\n'
               '    <path d="M9 10 H17 M9 13 H17 M9 16 H17"/>\n')


def axis(label, direction):
    return svg(text(13, 16.5, label, 10) + triangle(*EDGE[direction], direction))


def rotation(label, clockwise, where):
    """A turning arrow over (top) or under (bottom) the axis letter, its head on the side it turns to."""
    if where == "top":
        arc = "M5 10 A8.5 8.5 0 0 1 21 10" if clockwise else "M21 10 A8.5 8.5 0 0 0 5 10"
        head = triangle(21, 12.5, "down", 2.8) if clockwise else triangle(5, 12.5, "down", 2.8)
        baseline = 19
    else:
        arc = "M5 16 A8.5 8.5 0 0 0 21 16" if clockwise else "M21 16 A8.5 8.5 0 0 1 5 16"
        head = triangle(21, 13.5, "up", 2.8) if clockwise else triangle(5, 13.5, "up", 2.8)
        baseline = 12
    return svg('    <path d="%s"/>\n' % arc + head + text(13, baseline, label, 8))


def word(label):
    return svg('    <rect x="2" y="6" width="22" height="14" rx="3"/>\n' + text(13, 16, label, 7))


XBOX = [
    stick("L", "up"), stick("L", "down"), stick("L", "left"), stick("L", "right"),
    stick("R", "up"), stick("R", "down"), stick("R", "left"), stick("R", "right"),
    trigger("LT"), trigger("RT"),
    face("A"), face("B"), face("X"), face("Y"),
    start(), select(), menu(),
    dpad("up"), dpad("down"), dpad("left"), dpad("right"),
    stick_press("L"), stick_press("R"),
    bumper("LB"), bumper("RB"),
]

CLASSICAL = [
    axis("X", "left"), axis("X", "right"), axis("Y", "up"), axis("Y", "down"),
    axis("Z", "up"), axis("Z", "down"),
    rotation("Z", True, "top"), rotation("Z", False, "top"),
    rotation("X", False, "top"), rotation("X", True, "top"),
    rotation("Y", True, "bottom"), rotation("Y", False, "bottom"),
    word("THR"), word("ELV"), word("ACC"), word("RUD"), word("TRG"),
] + [numbered(n) for n in range(1, 13)] + [dpad("up"), dpad("down"), dpad("left"), dpad("right")]


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    folder = os.path.join(root, "resources", "svg", "images", "GamePad")
    os.makedirs(folder, exist_ok=True)
    assert len(XBOX) == 25 and len(CLASSICAL) == 33
    for prefix, drawings in (("Xbox360", XBOX), ("Classical", CLASSICAL)):
        for number, drawing in enumerate(drawings, start=1):
            with open(os.path.join(folder, "%s_%d.svg" % (prefix, number)), "w") as out:
                out.write(drawing)
    return 0


if __name__ == "__main__":
    sys.exit(main())

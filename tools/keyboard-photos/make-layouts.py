#!/usr/bin/env python3
"""Writes the key layout files of our keyboard models and of the US on-screen keyboard.

The files under resources/images/configDir/ are the source of truth once written; this script is how
they were made, kept so that a layout change stays a one-line edit here. Run it from the repository root:

    tools/keyboard-photos/make-layouts.py

Physical positions are in key units (u). Every model has its own unit size in pixels, origin inside its
picture and gap between keycaps; a key of w x h units becomes a cap of (w*u - gap) x (h*u - gap) pixels.
"""
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
OUT = os.path.join(ROOT, "resources", "images", "configDir")

# name -> (HID usage, Windows virtual-key code)
CODES = {
    "Esc": (41, 27), "F1": (58, 112), "F2": (59, 113), "F3": (60, 114), "F4": (61, 115),
    "F5": (62, 116), "F6": (63, 117), "F7": (64, 118), "F8": (65, 119), "F9": (66, 120),
    "F10": (67, 121), "F11": (68, 122), "F12": (69, 123), "PrtSc": (70, 44), "ScrLk": (71, 145),
    "Pause": (72, 19), "`~": (53, 192), "1!": (30, 49), "2@": (31, 50), "3#": (32, 51), "4$": (33, 52),
    "5%": (34, 53), "6^": (35, 54), "7&": (36, 55), "8*": (37, 56), "9(": (38, 57), "0)": (39, 48),
    "-_": (45, 189), "=+": (46, 187), "Back": (42, 8), "Ins": (73, 45), "Home": (74, 36),
    "PgUp": (75, 33), "Num": (83, 144), "P/": (84, 111), "P*": (85, 106), "P-": (86, 109),
    "Tab": (43, 9), "[{": (47, 219), "]}": (48, 221), "\\|": (49, 220), "Del": (76, 46), "End": (77, 35),
    "PgDn": (78, 34), "P7": (95, 103), "P8": (96, 104), "P9": (97, 105), "P+": (87, 107),
    "Caps": (57, 20), ";:": (51, 186), "'\"": (52, 222), "Enter": (40, 999), "#~": (50, 223),
    "P4": (92, 100), "P5": (93, 101), "P6": (94, 102), "LShift": (225, 160), "ISO\\": (100, 226),
    ",<": (54, 188), ".>": (55, 190), "/?": (56, 191), "RShift": (229, 161), "Up": (82, 38),
    "P1": (89, 97), "P2": (90, 98), "P3": (91, 99), "PEnt": (88, 998), "LCtrl": (224, 162),
    "Win": (227, 91), "LAlt": (226, 164), "Space": (44, 32), "RAlt": (230, 165), "Fn": (-10, -1),
    "Menu": (101, 93), "RCtrl": (228, 163), "Left": (80, 37), "Down": (81, 40), "Right": (79, 39),
    "P0": (98, 96), "P.": (99, 110),
}
for i, ch in enumerate("ABCDEFGHIJKLMNOPQRSTUVWXYZ"):
    CODES[ch] = (4 + i, 65 + i)

# What the "Character" member holds. The legend of the backslash key is a quotation mark and a bar and
# the apostrophe key's is a lone quotation mark: the reader's caption rule turns both into their keys.
CAPTIONS = {
    "LShift": "Shift", "RShift": "Shift", "LCtrl": "Ctrl", "RCtrl": "Ctrl", "LAlt": "Alt",
    "RAlt": "Alt", "PEnt": "Enter", "Num": "Num", "\\|": '"|', "'\"": '"', "ISO\\": '"|',
    "P/": "/", "P*": "*", "P-": "-", "P+": "+", "P.": ".Del",
}
for n in range(10):
    CAPTIONS["P%d" % n] = str(n)


def caption(name):
    return CAPTIONS.get(name, name)


def json_text(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def row_keys(spec):
    """spec: list of (name, x, w[, h[, dy]]) in units, one physical row."""
    out = []
    for k in spec:
        name, x, w = k[0], k[1], k[2]
        h = k[3] if len(k) > 3 else 1
        dy = k[4] if len(k) > 4 else 0
        out.append((name, x, w, h, dy))
    return out


def run(names, x0, w=1):
    return [(n, x0 + i * w, w) for i, n in enumerate(names)]


PLACEHOLDER = '{"PosX": -1, "PosY": -1, "Width": 0, "Height": 0, "Dec": 0, "qtDec": 0, "Character": "-"}'


def key_item(model, name, x, w, h, y):
    u, ox, oy, gap = model["unit"], model["ox"], model["oy"], model["gap"]
    dec, qt = CODES[name]
    px = round(ox + x * u + gap / 2)
    py = round(oy + y * u + gap / 2)
    pw = round(w * u - gap)
    ph = round(h * u - gap)
    return '{"PosX": %d, "PosY": %d, "Width": %d, "Height": %d, "Dec": %d, "qtDec": %d, "Character": %s}' % (
        px, py, pw, ph, dec, qt, json_text(caption(name)))


def write_layout(model):
    lines = ["{", '  "Keyboard": {']
    head = model["header"]
    lines.append(",\n".join('    "%s": %s' % (k, v) for k, v in head))
    lines.append("  },")
    rows = []
    if model.get("segments"):
        segs = ",\n".join("    " + s for s in model["segments"])
        rows.append('  "EveryKeyInfo_Row00": [\n' + segs + "\n  ]")
    for r in range(6):
        spec = model["rows"][r]
        items = []
        if spec is not None:
            for name, x, w, h, dy in row_keys(spec[1]):
                items.append(key_item(model, name, x, w, h, spec[0] + dy))
        assert len(items) <= 22, (model["id"], r)
        items += [PLACEHOLDER] * (22 - len(items))
        rows.append('  "EveryKeyInfo_Row0%d": [\n' % (r + 1) + ",\n".join("    " + i for i in items) + "\n  ]")
    lines.append(",\n".join(rows))
    lines.append("}")
    path = os.path.join(OUT, "KeyInfo_%s.config" % model["id"])
    with open(path, "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def header(count, side, enter, devtype):
    return [("KeyboardIntroduction", json_text("%dKey" % count)), ("sideLightHave", side),
            ("supportOnboard", 1), ("specialEnterKey", enter), ("showOnboardSelect", 1),
            ("specialEnterKeyShape", 1 if enter else 0), ("hidDeviceType", devtype), ("flag", '"true"')]


LETTERS1 = list("QWERTYUIOP")
LETTERS2 = list("ASDFGHJKL")
LETTERS3 = list("ZXCVBNM")
DIGITS = ["1!", "2@", "3#", "4$", "5%", "6^", "7&", "8*", "9(", "0)"]

# The tenkeyless block: the full-size board without its number pad, and the rows both share.
TENKEYLESS_ROWS = [
    (0, [("Esc", 0, 1)] + run(["F1", "F2", "F3", "F4"], 2) + run(["F5", "F6", "F7", "F8"], 6.5)
     + run(["F9", "F10", "F11", "F12"], 11) + run(["PrtSc", "ScrLk", "Pause"], 15.25)),
    (1.5, [("`~", 0, 1)] + run(DIGITS, 1) + [("-_", 11, 1), ("=+", 12, 1), ("Back", 13, 2)]
     + run(["Ins", "Home", "PgUp"], 15.25)),
    (2.5, [("Tab", 0, 1.5)] + run(LETTERS1, 1.5) + [("[{", 11.5, 1), ("]}", 12.5, 1), ("\\|", 13.5, 1.5)]
     + run(["Del", "End", "PgDn"], 15.25)),
    (3.5, [("Caps", 0, 1.75)] + run(LETTERS2, 1.75) + [(";:", 10.75, 1), ("'\"", 11.75, 1), ("Enter", 12.75, 2.25)]),
    (4.5, [("LShift", 0, 2.25)] + run(LETTERS3 + [",<", ".>", "/?"], 2.25) + [("RShift", 12.25, 2.75), ("Up", 16.25, 1)]),
    (5.5, [("LCtrl", 0, 1.25), ("Win", 1.25, 1.25), ("LAlt", 2.5, 1.25), ("Space", 3.75, 6.25),
           ("RAlt", 10, 1.25), ("Fn", 11.25, 1.25), ("Menu", 12.5, 1.25), ("RCtrl", 13.75, 1.25)]
     + run(["Left", "Down", "Right"], 15.25)),
]

NUMBER_PAD = [
    [],
    run(["Num", "P/", "P*", "P-"], 18.5),
    run(["P7", "P8", "P9"], 18.5) + [("P+", 21.5, 1, 2)],
    run(["P4", "P5", "P6"], 18.5),
    run(["P1", "P2", "P3"], 18.5) + [("PEnt", 21.5, 1, 2)],
    [("P0", 18.5, 2), ("P.", 20.5, 1)],
]

FULL = {
    "id": "TK104", "unit": 32, "ox": 15, "oy": 21, "gap": 4,
    "header": header(104, 0, 0, 2),
    "rows": [(y, keys + pad) for (y, keys), pad in zip(TENKEYLESS_ROWS, NUMBER_PAD)],
}


def seventy_five_segments(width, height):
    """60 lit segments in the 10-pixel margin (20 top, 20 bottom, 10 per side) and four free slots."""
    segs = []
    index = 1

    def seg(x, y, w, h, side, valid=1):
        nonlocal index
        segs.append('{"PosX": %d, "PosY": %d, "Width": %d, "Height": %d, "Index": %d, "validStatus": %d, '
                    '"SidePosition": %d, "Mark": "0x%02X"}' % (x, y, w, h, index, valid, side, index))
        index += 1

    step_x = width // 20
    step_y = height // 10
    for i in range(10):
        seg(-10, i * step_y, 10, step_y, 1)
    for i in range(20):
        seg(i * step_x, -10, step_x, 10, 3)
    for i in range(10):
        seg(width, i * step_y, 10, step_y, 2)
    for i in range(20):
        seg(i * step_x, height, step_x, 10, 4)
    for _ in range(4):
        seg(0, 0, 0, 0, 0, valid=0)
    return segs


SEVENTY_FIVE = {
    "id": "TK75HE", "unit": 37, "ox": 14, "oy": 14, "gap": 4,
    "header": header(83, 1, 0, 4),
    "segments": seventy_five_segments(620, 260),
    "rows": [
        (0, [("Esc", 0, 1)] + run(["F1", "F2", "F3", "F4"], 1.25) + run(["F5", "F6", "F7", "F8"], 5.5)
         + run(["F9", "F10", "F11", "F12"], 9.75) + [("PrtSc", 14, 1), ("Del", 15, 1)]),
        (1.25, [("`~", 0, 1)] + run(DIGITS, 1) + [("-_", 11, 1), ("=+", 12, 1), ("Back", 13, 2), ("Home", 15, 1)]),
        (2.25, [("Tab", 0, 1.5)] + run(LETTERS1, 1.5) + [("[{", 11.5, 1), ("]}", 12.5, 1), ("\\|", 13.5, 1.5), ("PgUp", 15, 1)]),
        (3.25, [("Caps", 0, 1.75)] + run(LETTERS2, 1.75) + [(";:", 10.75, 1), ("'\"", 11.75, 1), ("Enter", 12.75, 2.25), ("PgDn", 15, 1)]),
        (4.25, [("LShift", 0, 2.25)] + run(LETTERS3 + [",<", ".>", "/?"], 2.25) + [("RShift", 12.25, 1.75), ("Up", 14, 1), ("End", 15, 1)]),
        (5.25, [("LCtrl", 0, 1.25), ("Win", 1.25, 1.25), ("LAlt", 2.5, 1.25), ("Space", 3.75, 6.25),
                ("RAlt", 10, 1), ("Fn", 11, 1), ("RCtrl", 12, 1)] + run(["Left", "Down", "Right"], 13)),
    ],
}

SIXTY_FIVE = {
    "id": "TK68HE", "unit": 34, "ox": 8, "oy": 20, "gap": 4,
    "header": header(68, 0, 0, 4),
    "rows": [
        None,
        (0, [("Esc", 0, 1)] + run(DIGITS, 1) + [("-_", 11, 1), ("=+", 12, 1), ("Back", 13, 2), ("`~", 15, 1)]),
        (1, [("Tab", 0, 1.5)] + run(LETTERS1, 1.5) + [("[{", 11.5, 1), ("]}", 12.5, 1), ("\\|", 13.5, 1.5), ("Del", 15, 1)]),
        (2, [("Caps", 0, 1.75)] + run(LETTERS2, 1.75) + [(";:", 10.75, 1), ("'\"", 11.75, 1), ("Enter", 12.75, 2.25), ("PgUp", 15, 1)]),
        (3, [("LShift", 0, 2.25)] + run(LETTERS3 + [",<", ".>", "/?"], 2.25) + [("RShift", 12.25, 1.75), ("Up", 14, 1), ("PgDn", 15, 1)]),
        (4, [("LCtrl", 0, 1.25), ("Win", 1.25, 1.25), ("LAlt", 2.5, 1.25), ("Space", 3.75, 6.25),
             ("RAlt", 10, 1), ("Fn", 11, 1), ("RCtrl", 12, 1)] + run(["Left", "Down", "Right"], 13)),
    ],
}

NINETY_EIGHT = {
    "id": "TK98BT", "unit": 34, "ox": 18, "oy": 14, "gap": 4,
    "header": header(98, 0, 1, 3),
    "rows": [
        (0, [("Esc", 0, 1)] + run(["F1", "F2", "F3", "F4"], 1.25) + run(["F5", "F6", "F7", "F8"], 5.5)
         + run(["F9", "F10", "F11", "F12"], 9.75) + [("Del", 14, 1)] + run(["Home", "End", "PgUp", "PgDn"], 15.5)),
        (1.25, [("`~", 0, 1)] + run(DIGITS, 1) + [("-_", 11, 1), ("=+", 12, 1), ("Back", 13, 2)]
         + run(["Num", "P/", "P*", "P-"], 15.5)),
        (2.25, [("Tab", 0, 1.5)] + run(LETTERS1, 1.5) + [("[{", 11.5, 1), ("]}", 12.5, 1), ("Enter", 13.5, 1.5, 2)]
         + run(["P7", "P8", "P9"], 15.5) + [("P+", 18.5, 1, 2)]),
        (3.25, [("Caps", 0, 1.75)] + run(LETTERS2, 1.75) + [(";:", 10.75, 1), ("'\"", 11.75, 1), ("#~", 12.75, 1)]
         + run(["P4", "P5", "P6"], 15.5)),
        (4.25, [("LShift", 0, 1.25), ("ISO\\", 1.25, 1)] + run(LETTERS3 + [",<", ".>", "/?"], 2.25)
         + [("RShift", 12.25, 1.75), ("Up", 14.25, 1, 1, 0.25)] + run(["P1", "P2", "P3"], 15.5) + [("PEnt", 18.5, 1, 2)]),
        (5.25, [("LCtrl", 0, 1.25), ("Win", 1.25, 1.25), ("LAlt", 2.5, 1.25), ("Space", 3.75, 6.25),
                ("RAlt", 10, 1), ("Fn", 11, 1), ("RCtrl", 12, 1)]
         + [(n, 13.25 + i, 1, 1, 0.25) for i, n in enumerate(["Left", "Down", "Right"])] + [("P0", 16.5, 1), ("P.", 17.5, 1)]),
    ],
}

TENKEYLESS = {
    "id": "TK87RGB", "unit": 34, "ox": 14, "oy": 14, "gap": 4,
    "header": header(87, 0, 0, 2),
    "rows": TENKEYLESS_ROWS,
}

SIXTY = {
    "id": "TK61GP", "unit": 34, "ox": 15, "oy": 20, "gap": 4,
    "header": header(61, 0, 0, 4),
    "rows": [
        None,
        (0, [("Esc", 0, 1)] + run(DIGITS, 1) + [("-_", 11, 1), ("=+", 12, 1), ("Back", 13, 2)]),
        (1, [("Tab", 0, 1.5)] + run(LETTERS1, 1.5) + [("[{", 11.5, 1), ("]}", 12.5, 1), ("\\|", 13.5, 1.5)]),
        (2, [("Caps", 0, 1.75)] + run(LETTERS2, 1.75) + [(";:", 10.75, 1), ("'\"", 11.75, 1), ("Enter", 12.75, 2.25)]),
        (3, [("LShift", 0, 2.25)] + run(LETTERS3 + [",<", ".>", "/?"], 2.25) + [("RShift", 12.25, 2.75)]),
        (4, [("LCtrl", 0, 1.25), ("Win", 1.25, 1.25), ("LAlt", 2.5, 1.25), ("Space", 3.75, 6.25),
             ("RAlt", 10, 1.25), ("Fn", 11.25, 1.25), ("Menu", 12.5, 1.25), ("RCtrl", 13.75, 1.25)]),
    ],
}

# The US on-screen keyboard: caption, Dec/qtDec, PosX, optional (w, h); rows with their PosY.
SOFT_ROWS = [
    (4, "Esc 41/27 19|F1 58/112 106|F2 59/113 149|F3 60/114 192|F4 61/115 235|F5 62/116 302|F6 63/117 345|"
        "F7 64/118 388|F8 65/119 431|F9 66/120 495|F10 67/121 539|F11 68/122 582|F12 69/123 626|"
        "PrtSc 70/44 681|ScrLk 71/145 724|Pause 72/19 767"),
    (49, "`~ 53/192 19|1! 30/49 62|2@ 31/50 106|3# 32/51 149|4$ 33/52 192|5% 34/53 235|6^ 35/54 279|"
         "7& 36/55 322|8* 37/56 365|9( 38/57 409|0) 39/48 452|-_ 45/189 495|=+ 46/187 539|K14 137/981 582|"
         "Back 42/8 626|Ins 73/45 681|Home 74/36 724|PgUp 75/33 767|Num 83/144 822|/ 84/111 865|"
         "* 85/106 908|- 86/109 951"),
    (89, "Tab 43/9 19 52x33|Q 20/81 83|W 26/87 127|E 8/69 170|R 21/82 214|T 23/84 257|Y 28/89 301|"
         "U 24/85 344|I 12/73 387|O 18/79 431|P 19/80 474|[{ 47/219 518|]} 48/221 561|BAR 49/220 604 52x33|"
         "Del 76/46 681|End 77/35 724|PgDn 78/34 767|7 95/103 822|8 96/104 865|9 97/105 908|+ 87/107 951 30x73"),
    (129, "Caps 57/20 19 63x33|A 4/65 94|S 22/83 138|D 7/68 181|F 9/70 225|G 10/71 268|H 11/72 312|"
          "J 13/74 355|K 14/75 398|L 15/76 442|;: 51/186 485|\" 52/222 529|Enter 40/999 573 83x33|"
          "4 92/100 822|5 93/101 865|6 94/102 908"),
    (169, "Shift 225/160 19 40x33|K45 100/226 72|Z 29/90 115|X 27/88 159|C 6/67 202|V 25/86 245|"
          "B 5/66 289|N 17/78 333|M 16/77 376|,< 54/188 420|.> 55/190 463|/? 56/191 506|K56 135/984 550|"
          "Shift 229/161 591 65x33|Up 82/38 724|1 89/97 822|2 90/98 865|3 91/99 908|Ent 88/998 951 30x73"),
    (209, "Ctrl 224/162 19 40x33|Win 227/91 70 35x33|Alt 226/164 117 35x33|K131 139/986 165 35x33|"
          "Chinese 145/2350 211 35x33|Space 44/32 257 72x33|Korean/English 144/2360 340 35x33|"
          "K132 138/987 387 35x33|K133 136/988 433 35x33|Alt 230/165 478 35x33|Fn -10/-1 524 35x33|"
          "Menu 101/93 570 35x33|Ctrl 228/163 616 40x33|Left 80/37 681|Down 81/40 724|Right 79/39 767|"
          "0 98/96 822 73x33|.Del 99/110 908"),
]


# Layout 91 (Brazilian ABNT2 legends on the same key positions); the reader fixes 47, 51 and 52 itself.
SOFT_91_CAPTIONS = {53: "'\"", 47: "`", 48: "[{", 49: "]}", 51: "C", 52: "~", 56: ";:", 135: "/?"}


def write_soft(file_name="softKeyInfoNormalUS.config", captions=None):
    rows = []
    for r, (posy, text) in enumerate(SOFT_ROWS):
        items = []
        for entry in text.split("|"):
            parts = entry.rsplit(" ", 3) if entry.count(" ") >= 3 and "x" in entry.rsplit(" ", 1)[1] else entry.rsplit(" ", 2)
            if len(parts) == 4:
                cap, codes, posx, size = parts
                w, h = (int(v) for v in size.split("x"))
            else:
                cap, codes, posx = parts
                w, h = 30, 33
            dec, qt = (int(v) for v in codes.split("/"))
            cap = '"|' if cap == "BAR" else cap
            cap = (captions or {}).get(dec, cap)
            items.append('{"PosX": %d, "PosY": %d, "Width": %d, "Height": %d, "Dec": %d, "qtDec": %d, "Character": %s}'
                         % (int(posx), posy, w, h, dec, qt, json_text(cap)))
        rows.append('  "EveryKeyInfo_Row0%d": [\n' % (r + 1) + ",\n".join("    " + i for i in items) + "\n  ]")
    text = '{\n  "Keyboard": {"KeyboardIntroduction": "112Key", "flag": "true"},\n' + ",\n".join(rows) + "\n}\n"
    with open(os.path.join(OUT, file_name), "w", newline="\n") as f:
        f.write(text)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for m in (FULL, SEVENTY_FIVE, SIXTY_FIVE, NINETY_EIGHT, TENKEYLESS, SIXTY):
        write_layout(m)
    write_soft()
    write_soft("softKeyInfoNormal_91.config", SOFT_91_CAPTIONS)

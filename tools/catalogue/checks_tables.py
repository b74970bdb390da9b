"""Checks of the catalogue's tables as a whole: row counts, key sets against
the element choice lists, type codes, layer-count histograms, record lengths
and fill kinds. The expected values are written out here, apart from the
generator's own rules."""

import re
from collections import Counter

FIRE_CLASSES = ("R-0", "R-30", "R-60", "R-90")

# Rows per model and surface (visible, NSI, acoustic "no choice").
PER_MODEL = {
    "R-0": {174: (483, 16, 0), 175: (201, 8, 0), 176: (147, 6, 0), 177: (12, 2, 0),
            178: (465, 16, 0), 179: (0, 0, 24), 180: (0, 0, 150)},
    "R-30": {174: (435, 16, 0), 175: (177, 8, 0), 176: (129, 6, 0), 177: (0, 2, 0),
             178: (417, 16, 0), 179: (0, 0, 12), 180: (0, 0, 99)},
}
ROW_COUNTS = {"R-0": 1530, "R-30": 1317, "R-60": 867, "R-90": 291}
LAYER_COUNTS = {
    "R-30": {1: 6, 2: 111, 3: 219, 4: 244, 5: 413, 6: 276, 7: 48},
    "R-60": {1: 12, 2: 133, 3: 293, 4: 207, 5: 150, 6: 72},
    "R-90": {1: 6, 2: 63, 3: 150, 4: 72},
}
LENGTHS = {"R-0": (None, None), "R-30": (193, 693), "R-60": (193, 601), "R-90": (193, 443)}

# The rows: model, surface, variant, profiles, first and last height, rows.
ALL3 = (482, 481, 480)
R60_GROUPS = (
    (174, 13, 500, (482,), 150, 450, 16), (174, 12, 503, ALL3, 150, 450, 48),
    (174, 12, 505, ALL3, 170, 450, 45), (174, 12, 506, ALL3, 170, 450, 45),
    (174, 12, 507, ALL3, 210, 450, 39), (174, 12, 508, ALL3, 190, 450, 42),
    (174, 12, 509, ALL3, 210, 450, 39), (174, 12, 510, ALL3, 230, 450, 36),
    (175, 13, 500, (482,), 150, 290, 8), (175, 12, 503, ALL3, 150, 290, 24),
    (175, 12, 505, ALL3, 170, 290, 21), (175, 12, 506, ALL3, 210, 290, 15),
    (175, 12, 507, ALL3, 210, 290, 15), (175, 12, 508, ALL3, 210, 290, 15),
    (175, 12, 509, ALL3, 230, 290, 12), (175, 12, 510, ALL3, 230, 290, 12),
    (176, 13, 500, (482,), 190, 290, 6), (176, 12, 503, ALL3, 210, 290, 15),
    (176, 12, 505, ALL3, 210, 290, 15), (176, 12, 506, ALL3, 210, 290, 15),
    (176, 12, 507, ALL3, 230, 290, 12), (176, 12, 508, ALL3, 230, 290, 12),
    (176, 12, 509, ALL3, 230, 290, 12), (177, 13, 500, (482,), 110, 130, 2),
    (178, 13, 500, (482,), 150, 450, 16), (178, 12, 503, ALL3, 170, 450, 45),
    (178, 12, 505, ALL3, 170, 450, 45), (178, 12, 506, ALL3, 190, 450, 42),
    (178, 12, 507, ALL3, 210, 450, 39), (178, 12, 508, ALL3, 190, 450, 42),
    (178, 12, 509, ALL3, 230, 450, 36), (178, 12, 510, ALL3, 250, 450, 33),
    (180, 181, 513, (483, 484, 485), 150, 450, 48),
)
R90_GROUPS = (
    (174, 12, 508, ALL3, 190, 450, 42), (174, 12, 509, ALL3, 210, 450, 39),
    (174, 12, 510, ALL3, 230, 450, 36), (175, 12, 508, ALL3, 210, 290, 15),
    (175, 12, 509, ALL3, 230, 290, 12), (175, 12, 510, ALL3, 230, 290, 12),
    (176, 12, 508, ALL3, 230, 290, 12), (176, 12, 509, ALL3, 230, 290, 12),
    (178, 12, 508, ALL3, 190, 450, 42), (178, 12, 509, ALL3, 230, 450, 36),
    (178, 12, 510, ALL3, 250, 450, 33),
)


def row_of(height):
    return 514 + (height - 70) // 20


def group_keys(groups):
    keys = set()
    for model, surface, variant, profiles, first, last, count in groups:
        group = {(model, surface, variant, p, row_of(h)) for p in profiles for h in range(first, last + 1, 20)}
        assert len(group) == count, (model, variant, len(group), count)
        keys |= group
    return keys


# --- The element choice lists: which keys a complete choice can name ------
FIRST_HEIGHT = {  # variant: first height for RippeK5, -r25, -r50, Block K5
    500: (150, 150, 190, 150), 501: (150, 150, 190, 150), 502: (150, 150, 210, 170),
    503: (150, 150, 210, 170), 504: (170, 210, 210, 190), 505: (170, 170, 210, 170),
    506: (170, 210, 210, 190), 507: (210, 210, 230, 210), 508: (190, 210, 230, 190),
    509: (210, 230, 230, 230), 510: (230, 230, None, 250),
}
LAST_HEIGHT = {174: 450, 175: 290, 176: 290, 178: 450}
MAX_FIRE_CLASS = {500: 0, 501: 1, 502: 1, 503: 2, 504: 1, 505: 2, 506: 2, 507: 2,
                  508: 3, 509: 3, 510: 3, 511: 0, 512: 1, 513: 2}


def admissible_keys(level):
    keys = set()
    for model in range(174, 181):
        for surface in ((181,) if model in (179, 180) else (12, 13)):
            if surface == 13 or model == 177:
                variants = (500,)
            elif surface == 181:
                variants = (511, 512) if model == 179 else (511, 512, 513)
            elif model == 176:
                variants = tuple(range(500, 510))
            else:
                variants = tuple(range(500, 511))
            for variant in variants:
                top = 2 if (surface == 13 and variant == 500) else MAX_FIRE_CLASS[variant]
                if top < level:
                    continue
                profiles = (483, 484, 485) if surface == 181 else ((482,) if surface == 13 else (480, 481, 482))
                if model == 177:
                    heights = range(70, 131, 20) if surface == 12 else range(110, 131, 20)
                elif model == 179:
                    heights = range(90, 151, 20)
                elif model == 180:
                    heights = range(150 if variant == 513 else 130, 451, 20)
                else:
                    first = FIRST_HEIGHT[variant][(174, 175, 176, 178).index(model)]
                    heights = range(first, LAST_HEIGHT[model] + 1, 20)
                keys |= {(model, surface, variant, p, row_of(h)) for p in profiles for h in heights}
    return keys


# --- Type codes ---------------------------------------------------------------
CODE_PATTERN = re.compile(
    r"^(?:(?P<ribbed>RippeK5(?: r25| r50)?|BlockK5?) z(?P<z>0|26|53|80) p(?P<p>0|26mw|26|53) "
    r"(?P<soffit>NSI|a0 Akustik|a50g Akustik|a0) (?P<h1>\d+)(?P<bv1> bv)?"
    r"|(?P<acoustic>AkustikKklassik|AkustikK5klassik) (?P<av>z0 ql d|z26 ql d|z0) (?P<h2>\d+)(?P<bv2> bv)?"
    r" (?P<profile>625 105 20|625 95 30|625 54 8))"
    r"(?P<fire> R30| R60| R90)?$")
MODEL_ROWS = {"RippeK5": 174, "RippeK5 r25": 175, "RippeK5 r50": 176, "BlockK": 177, "BlockK5": 178,
              "AkustikKklassik": 179, "AkustikK5klassik": 180}
VARIANT_ROWS = {("0", "0"): 500, ("26", "0"): 501, ("26", "26"): 502, ("26", "26mw"): 503,
                ("26", "53"): 504, ("53", "0"): 505, ("53", "26"): 506, ("53", "53"): 507,
                ("80", "0"): 508, ("80", "26"): 509, ("80", "53"): 510}


def key_of_code(code):
    """(fire class, key rows) a type code names, or None if it breaks the grammar."""
    m = CODE_PATTERN.match(code)
    if not m:
        return None
    fire = {None: "R-0", " R30": "R-30", " R60": "R-60", " R90": "R-90"}[m["fire"]]
    if m["ribbed"]:
        height, bv = int(m["h1"]), bool(m["bv1"])
        surface = 13 if m["soffit"] == "NSI" else 12
        profile = {"NSI": 482, "a0": 482, "a0 Akustik": 481, "a50g Akustik": 480}[m["soffit"]]
        key = (MODEL_ROWS[m["ribbed"]], surface, VARIANT_ROWS[(m["z"], m["p"])], profile)
    else:
        height, bv = int(m["h2"]), bool(m["bv2"])
        key = (MODEL_ROWS[m["acoustic"]], 181, {"z0": 511, "z0 ql d": 512, "z26 ql d": 513}[m["av"]],
               {"625 105 20": 483, "625 95 30": 484, "625 54 8": 485}[m["profile"]])
    if bv != (height >= 310) or (height - 70) % 20 or not 70 <= height <= 450:
        return None
    return fire, key + (row_of(height),)


def check_tables(views, fail):
    """views: fire class -> list of RowView."""
    codes = Counter()
    for fire_class in FIRE_CLASSES:
        rows = views[fire_class]
        keys = [row.key for row in rows]
        if len(rows) != ROW_COUNTS[fire_class]:
            fail(f"{fire_class}: {len(rows)} rows, expected {ROW_COUNTS[fire_class]}")
        if len(set(keys)) != len(keys):
            fail(f"{fire_class}: a key occurs twice")
        level = FIRE_CLASSES.index(fire_class)
        if set(keys) != admissible_keys(level):
            fail(f"{fire_class}: keys differ from what the element choices admit "
                 f"({len(set(keys) - admissible_keys(level))} extra, "
                 f"{len(admissible_keys(level) - set(keys))} missing)")
        if fire_class in PER_MODEL:
            for model, expected in PER_MODEL[fire_class].items():
                got = tuple(sum(1 for k in keys if k[0] == model and k[1] == s) for s in (12, 13, 181))
                if got != expected:
                    fail(f"{fire_class}: model {model} rows by surface {got}, expected {expected}")
        if fire_class == "R-60" and set(keys) != group_keys(R60_GROUPS):
            fail("R-60: keys differ from the R-60 groups")
        if fire_class == "R-90" and set(keys) != group_keys(R90_GROUPS):
            fail("R-90: keys differ from the R-90 groups")
        for row in rows:
            codes[row.code] += 1
            if key_of_code(row.code) != (fire_class, row.key):
                fail(f"{row.code}: does not follow the grammar or names another key {row.key}")
            if not 18 <= len(row.code) <= 47 or not row.code.isascii():
                fail(f"{row.code}: length {len(row.code)}")
            if row.fill_kind_column != row.fill_kind:
                fail(f"{row.code}: fill kind column differs from the record")
        check_lengths(fire_class, rows, fail)
        histogram = Counter(row.n for row in rows)
        if fire_class in LAYER_COUNTS and dict(histogram) != LAYER_COUNTS[fire_class]:
            fail(f"{fire_class}: layer counts {sorted(histogram.items())}")
        if fire_class == "R-0" and not set(histogram) <= set(range(2, 9)):
            fail(f"R-0: layer counts {sorted(histogram)} outside 2..8")
    if (min(map(len, codes)), max(map(len, codes))) != (18, 47):
        fail(f"type codes of {min(map(len, codes))} to {max(map(len, codes))} characters")
    lengths = [row.record_size() for fc in FIRE_CLASSES for row in views[fc]]
    if (min(lengths), max(lengths)) != (193, 811):
        fail(f"record lengths {min(lengths)}..{max(lengths)}, expected 193..811")
    for code, count in codes.items():
        if count > 1:
            fail(f"{code}: type code not unique")
    check_fill_kinds(views, fail)


def check_lengths(fire_class, rows, fail):
    lengths = []
    for row in rows:
        size = row.record_size()
        if not 193 <= size <= 811:
            fail(f"{row.code}: {size} bytes outside 193..811")
        lengths.append(size)
    low, high = LENGTHS[fire_class]
    if low is not None and (min(lengths), max(lengths)) != (low, high):
        fail(f"{fire_class}: lengths {min(lengths)}..{max(lengths)}, expected {low}..{high}")


def check_fill_kinds(views, fail):
    kinds = Counter(row.fill_kind for row in views["R-30"])
    if dict(kinds) != {1: 771, 2: 529, 0: 17}:
        fail(f"R-30: fill kinds {dict(kinds)}")
    for fire_class in FIRE_CLASSES:
        for row in views[fire_class]:
            model, _, variant, _, hrow = row.key
            expected = {174: 1, 175: 1, 176: 1, 178: 2, 180: 2}.get(model, 0)
            if model == 178 and variant == 507 and hrow == row_of(210):
                if fire_class != "R-0" or row.code == "BlockK5 z53 p53 a0 210":
                    expected = 0
            if row.fill_kind != expected:
                fail(f"{row.code}: fill kind {row.fill_kind}, expected {expected}")

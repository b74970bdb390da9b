"""Checks of block joints, glulam options, cross boards and fill areas."""

from checks_rules import is_code, key_fields

LOWEST_HEIGHT_174 = {503: 150, 502: 150, 504: 170, 506: 170, 507: 210, 509: 210, 510: 230}


def flange_of(row, net):
    found = [i for i, layer in enumerate(row.layers, 1) if layer["net"] == net]
    return found[0] if found else None


def r0_flange(row):
    """The layer that carries the glulam option in R-0, or None."""
    model, surface, variant, _, h = key_fields(row)
    if model == 174:
        return None if LOWEST_HEIGHT_174.get(variant) == h else flange_of(row, 335)
    if model == 178 and h >= 310:
        return flange_of(row, 335)
    if model == 180 and h >= 310:
        return flange_of(row, 345)
    if model == 177 and h != 70 and not (surface == 13 and h == 110):
        return row.n - 1
    if model == 179 and h >= 130:
        return row.n - 1
    return None


def check_block_joints(views, fail):
    for fire_class in ("R-0", "R-30", "R-60", "R-90"):
        for row in views[fire_class]:
            model, surface, variant, _, h = key_fields(row)
            options = row.block_joint_options()
            if fire_class in ("R-0", "R-30"):
                expected = {0}
                if h >= 310:
                    expected = {row.n - 1} if model == 174 else {row.n - 2}
                if fire_class == "R-0":
                    if (model in (175, 176) and surface == 13) or row.code == "BlockK z0 p0 NSI 110":
                        expected = set()
                    if is_code(row, r"RippeK5 (z53 p26 a0|z80 p0 a50g) Akustik [34]\d0 bv") \
                            and options in ({row.n - 2}, {row.n - 3}):
                        expected = options
            else:
                expected = {0}
                if h >= 310 and model in (174, 178, 180):
                    expected = {flange_of(row, 345 if model == 180 else 335)}
                if (fire_class == "R-60" and model == 174 and variant == 505 and h >= 310) or \
                        (fire_class == "R-90" and model == 178 and variant == 508 and h >= 310):
                    expected = set()
            if options != expected:
                fail(f"{row.code}: block joint options {options}, expected {expected}")
            if any(state not in (0, 1) for state in row.block_joints):
                fail(f"{row.code}: block-joint state other than 0 and 1")
    lower = [row.code for row in views["R-0"] if key_fields(row)[0] == 174 and key_fields(row)[4] >= 310
             and row.block_joint_options() != {row.n - 1}]
    if len(lower) != 16:
        fail(f"{len(lower)} RippeK5 bv rows with a lower block joint, expected 16")


def check_glulam(views, fail):
    r0 = {row.key: row for row in views["R-0"]}
    for fire_class in ("R-0", "R-30", "R-60", "R-90"):
        for row in views[fire_class]:
            model, surface, variant, _, h = key_fields(row)
            options = row.glulam_options()
            if len(row.glulam) != row.n - 1:
                fail(f"{row.code}: {len(row.glulam)} joint-byte pairs")
            for i, (chosen, item) in enumerate(row.glulam, 1):
                if chosen and i >= 2 and item != 2:
                    fail(f"{row.code}: glulam option {i} with item {item}")
            if fire_class == "R-0":
                flange = r0_flange(row)
                expected = {flange} if flange else {1}
                both = (model == 174 and surface == 12 and variant == 500) or \
                       (model == 178 and surface == 13 and h >= 310)
                if both:
                    expected |= {1}
            elif fire_class == "R-30":
                flanges = [k for k in r0[row.key].glulam_options() if k >= 2]
                shift = r0[row.key].n - row.n
                expected = {flanges[0] - shift} if flanges else {1}
                if model == 178 and surface == 13 and h >= 310:
                    expected |= {1}
                if row.code == "BlockK z0 p0 NSI 130 R30":
                    expected = {3}
            else:
                flange = flange_of(row, 345 if model == 180 else 335)
                if model == 174 and flange and flange > 1 and row.layers[flange - 2]["net"] == 215:
                    expected = {flange}
                elif model in (178, 180) and h >= 310:
                    expected = {flange}
                else:
                    expected = {1}
                if fire_class == "R-60" and row.code == "BlockK z0 p0 NSI 130 R60":
                    expected = {2}
                if fire_class == "R-60" and model == 178 and surface == 13 and h >= 310:
                    expected = {1, 2}
            if row.n == 1:
                expected = set()
            if options != expected:
                fail(f"{row.code}: glulam options {options}, expected {expected}")
    lowest = [row for row in views["R-0"] if key_fields(row)[0] == 174 and r0_flange(row) is None]
    if len(lowest) != 21:
        fail(f"{len(lowest)} RippeK5 rows without a glulam flange, expected 21")


def check_cross_boards(views, fail):
    moved = r"RippeK5 (z26 p53 a0 (190|210|230|250|270|290)|r25 z26 p26mw a0 (170|190|210|230|250|270|290))"
    for fire_class in ("R-0", "R-30", "R-60", "R-90"):
        for row in views[fire_class]:
            model, surface, variant, profile, h = key_fields(row)
            expected = [(115, 0) if layer["cross"] else (0, 0) for layer in row.layers[1:-1]]
            if fire_class == "R-0":
                if model in (174, 175, 176) and surface == 12:
                    expected[0] = (62, 1) if profile == 480 else (115, 0)
                if model in (179, 180) and variant in (512, 513):
                    expected[1] = (115, 1)
                if is_code(row, moved):
                    cross = [i for i, layer in enumerate(row.layers[1:-1]) if layer["cross"]][-1]
                    expected[cross] = (0, 0)
                    expected[cross + 1] = (115, 0)
            elif fire_class == "R-30":
                if model in (179, 180):
                    expected[0] = (115, 1)
                if model == 178 and variant == 503 and h <= 290:
                    expected[-1] = (0, 0)
            elif fire_class == "R-60":
                if model in (174, 175) and variant == 508 and h <= 290:
                    expected[0:2] = [(0, 0), (115, 0)]
                if row.code == "BlockK z0 p0 NSI 130 R60" or (model == 178 and surface == 13 and h >= 310):
                    expected[0] = (115, 0)
            if row.cross_boards != expected:
                fail(f"{row.code}: cross boards {row.cross_boards}, expected {expected}")


FILL_RANGES = {("R-0", 174): (77, 1280), ("R-0", 175): (137, 915), ("R-0", 176): (233, 903),
               ("R-0", 178): (None, 1011), ("R-0", 180): (70, 763),
               ("R-60", None): (70, 1262), ("R-90", None): (80, 961)}


def check_fill(views, fail):
    r0 = {row.key: row for row in views["R-0"]}
    for fire_class in ("R-0", "R-30", "R-60", "R-90"):
        for row in views[fire_class]:
            model, surface, variant, profile, h = key_fields(row)
            if (row.fill_area == 0) != (row.fill_kind == 0):
                if not is_code(row, r"BlockK5 z53 p53 (a0 Akustik|a50g Akustik) 210"):
                    fail(f"{row.code}: fill area {row.fill_area} with fill kind {row.fill_kind}")
            if fire_class == "R-0":
                continue
            closed = 483 if model == 180 else 482
            if fire_class == "R-30" and surface != 12:
                source = r0[row.key]
            else:
                source = r0[(model, surface, variant, closed if fire_class != "R-30" or surface == 12 else profile,
                             row.key[4])]
            expected = source.fill_area if row.fill_kind else 0
            listed = {"RippeK5 z26 p26 .* 170 R30": 174, "RippeK5 r25 z26 p26 .* 150 R30": 219,
                      "RippeK5 r25 z80 p26 .* 230 R(30|60|90)": 241, "RippeK5 r25 z26 p26mw a0 Akustik 150 R60": 219}
            for pattern, value in listed.items():
                if is_code(row, pattern):
                    expected = value
            if row.fill_area != expected:
                fail(f"{row.code}: fill area {row.fill_area}, expected {expected}")
    for (fire_class, model), (low, high) in FILL_RANGES.items():
        areas = [row.fill_area for row in views[fire_class] if row.fill_kind and model in (None, row.key[0])]
        got = (min(areas) if low is not None else None, max(areas))
        if got != (low, high):
            fail(f"{fire_class} {model or ''}: fill areas {got}, expected {(low, high)}")

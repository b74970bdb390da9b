"""Checks of the build-up rules on every row: common values, the height rule
with its listed departures, net and contact widths, soffit and detail-block
rules, block joints, glulam options, cross boards, fill and absorber."""

import re

THREE = (482, 481, 480)


def key_fields(row):
    model, surface, variant, profile, hrow = row.key
    return model, surface, variant, profile, 70 + 20 * (hrow - 514)


def is_code(row, pattern):
    return re.fullmatch(pattern, row.code) is not None


def overlap(lower, upper):
    def spans(layer):
        out, edge = [], 0
        for board, joint in zip(layer["boards"], layer["joints"]):
            out.append((edge + joint, edge + joint + board))
            edge += joint + board
        return out
    return sum(max(0, min(r0, r1) - max(l0, l1)) for l0, r0 in spans(lower) for l1, r1 in spans(upper))


# --- Height ---------------------------------------------------------------
def r0_stored_height(row):
    _, _, _, _, h = key_fields(row)
    listed = (
        (r"RippeK5 z26 p53 a0 (310|330|350|370|390|410|430|450) bv", h - 26.5),
        (r"RippeK5 z53 p26 a50g Akustik (1[9]0|2\d0|[34]\d0 bv)", h - 26.5),
        (r"RippeK5 z53 p26 a0 Akustik 190", 210),
        (r"RippeK5 z53 p53 a0 (250|270|290)", 230),
        (r"RippeK5 r25 z53 p53 a50g Akustik 270", 250),
        (r"RippeK5 r25 z53 p53 a50g Akustik 290", 250.5),
        (r"RippeK5 r25 z80 p53 .* (250|270|290)", h + 20),
        (r"RippeK5 r50 z53 p53 .* (250|270|290)", h + 20),
        (r"RippeK5 r50 z53 p53 a50g Akustik 230", h + 20),
    )
    for pattern, stored in listed:
        if is_code(row, pattern):
            return stored
    return h


def r30_lost(row):
    model, surface, variant, _, _ = key_fields(row)
    p = {501: 0, 502: 26.5, 504: 53, 505: 0, 506: 26.5, 507: 53, 509: 26.5, 510: 53}.get(variant, 0)
    if surface == 13:
        return 28
    if model in (179, 180):
        return 19
    if variant in (501, 502, 504, 505, 506, 507):
        return 12 + 20 + p + 26.5
    if variant == 503:
        return 58.5
    if variant == 508:
        return 60
    return 12 + 20 + p + 28


R30_HEIGHT_DEPARTURES = (
    (r"RippeK5 r25 z26 p26 .* (210|230|250|270|290) R30", -6.5),
    (r"RippeK5 z26 p26mw .* (170|190|210) R30", -0.5),
    (r"RippeK5 z26 p26mw .* (250|270|290) R30", 0.5),
    (r"RippeK5 z26 p0 .* (410|430) bv R30", -0.5),
    (r"RippeK5 r50 z26 p0 .* 190 R30", 6.5),
    (r"BlockK5 z26 p0 .* 210 R30", 0.5),
    (r"BlockK5 z53 p53 .* 230 R30", -1),
)
R60_DEPTH = {(13, 500): 58.5, (12, 503): 105, (12, 505): 105, (12, 506): 131.5, (12, 507): 158,
             (12, 508): 88, (12, 509): 114.5, (12, 510): 141, (181, 513): 92}
R90_DEPTH = {508: 132, 509: 158.5, 510: 185}


def check_heights(views, fail):
    for row in views["R-0"]:
        if row.height_sum() != r0_stored_height(row):
            fail(f"{row.code}: height {row.height_sum()}, expected {r0_stored_height(row)}")
    for row in views["R-30"]:
        _, _, _, _, h = key_fields(row)
        delta = next((d for pattern, d in R30_HEIGHT_DEPARTURES if is_code(row, pattern)), 0)
        if row.height_sum() != h - r30_lost(row) + delta:
            fail(f"{row.code}: residual height {row.height_sum()}, expected {h - r30_lost(row) + delta}")
    for fire_class in ("R-60", "R-90"):
        for row in views[fire_class]:
            model, surface, variant, _, h = key_fields(row)
            depth = R60_DEPTH[(surface, variant)] if fire_class == "R-60" else R90_DEPTH[variant]
            if fire_class == "R-60":
                if model == 174 and variant == 503 and h in (170, 190, 210):
                    depth = 105.5
                elif model == 174 and variant == 503 and h in (250, 270, 290):
                    depth = 104.5
                elif model == 175 and variant == 503 and h >= 210:
                    depth = 111.5
                elif model == 178 and variant == 507 and h == 230:
                    depth = 159
            got = depth + row.layer_sum() + (row.top[0] if row.top else 0)
            if got != h:
                fail(f"{row.code}: depth {depth} + layers + d = {got}, expected {h}")
    sums = {fc: [row.layer_sum() for row in views[fc]] for fc in ("R-60", "R-90")}
    if (min(sums["R-60"]), max(sums["R-60"])) != (20, 391.5):
        fail(f"R-60 layer thickness {min(sums['R-60'])}..{max(sums['R-60'])}")
    if (min(sums["R-90"]), max(sums["R-90"])) != (20, 318):
        fail(f"R-90 layer thickness {min(sums['R-90'])}..{max(sums['R-90'])}")


# --- Widths ---------------------------------------------------------------
def check_widths(views, fail):
    for fire_class in ("R-0", "R-30", "R-60", "R-90"):
        for row in views[fire_class]:
            layers = row.layers
            for i, layer in enumerate(layers, 1):
                net = sum(layer["boards"])
                if row.code == "BlockK5 z0 p0 a50g Akustik 450 bv" and i == 1:
                    net = 234
                if layer["net"] != net:
                    fail(f"{row.code}: layer {i} net {layer['net']}, expected {net}")
                if sum(layer["boards"]) + sum(layer["joints"]) > 625 or layer["joints"][6] != 0:
                    fail(f"{row.code}: layer {i} boards and joints exceed the width")
            expected = [0]
            for lower, upper in zip(layers, layers[1:]):
                if fire_class in ("R-0", "R-30"):
                    expected.append(overlap(lower, upper))
                else:
                    expected.append(min(lower["net"], upper["net"]))
            if is_code(row, r"RippeK5 z0 p0 NSI [34]\d0 bv( R30)?"):
                expected[5] = 335
            if fire_class == "R-0" and (is_code(row, r"RippeK5 (r25 z80|r50 z53) p53 .* (250|270|290)")
                                        or row.code == "RippeK5 r50 z53 p53 a50g Akustik 230"):
                expected[6] = 275
            value_b = expected[1:] + [0]
            if row.code == "RippeK5 z80 p53 a50g Akustik 450 bv R90":
                value_b[-1] = 400
            if [l["contact"] for l in layers] != expected:
                fail(f"{row.code}: contact widths {[l['contact'] for l in layers]}, expected {expected}")
            if [l["value_b"] for l in layers] != value_b:
                fail(f"{row.code}: values B {[l['value_b'] for l in layers]}, expected {value_b}")


# --- Values common to the records --------------------------------------------
def check_common(views, fail):
    divisor_zero, share_on_longitudinal = [], 0
    for fire_class in ("R-0", "R-30", "R-60", "R-90"):
        for row in views[fire_class]:
            if (row.width, row.reserved, row.detail, row.marker, row.finger_joint_top, row.auto_fill) != (625, 0, 1, 9, 0, 0):
                fail(f"{row.code}: common values differ")
            if (row.unit_shear, row.unit_moment, row.effective_length, row.strength_a, row.strength_b) != (100, 100, 0, 1, 1):
                fail(f"{row.code}: reference values differ")
            if row.divisor != 1:
                divisor_zero.append(row.code)
            crosses = [i for i, layer in enumerate(row.layers, 1) if layer["cross"]]
            if 1 in crosses or len(crosses) > 2 or (crosses and crosses[-1] == row.n) \
                    or any(b - a == 1 for a, b in zip(crosses, crosses[1:])):
                fail(f"{row.code}: cross layers {crosses}")
            if row.layers[0]["material"] == 3 and (row.n <= 2 or 2 not in crosses):
                fail(f"{row.code}: acoustic layer 1 without a cross layer above it")
            for i, layer in enumerate(row.layers, 1):
                allowed = {0, 2, 3} if (i == 1 and fire_class == "R-0") else {0, 2}
                if layer["material"] not in allowed or layer["value_a"] != 0:
                    fail(f"{row.code}: layer {i} material {layer['material']} or value A")
                if layer["cross"] and layer["share"] not in (100, 50):
                    fail(f"{row.code}: cross layer {i} share {layer['share']}")
            longitudinal = [layer["share"] for layer in row.layers if not layer["cross"]]
            if fire_class == "R-0" and any(longitudinal):
                share_on_longitudinal += 1
            if set(longitudinal) - {0, 100}:
                fail(f"{row.code}: share on a longitudinal layer")
            dims = {"R-0": (3, row.n), "R-30": (1, 3)}.get(fire_class, (1, row.n))
            if (row.dim_a, row.dim_b) != dims:
                fail(f"{row.code}: dimension lines {(row.dim_a, row.dim_b)}")
    if len(divisor_zero) != 3 or "RippeK5 r25 z0 p0 NSI 150" not in divisor_zero:
        fail(f"divisor 0.0 in {divisor_zero}")
    if share_on_longitudinal != 99:
        fail(f"{share_on_longitudinal} R-0 records with a share on a longitudinal layer, expected 99")


# --- Soffit, finger joints, loads and detail blocks -------------------------
def soffit_row(profile):
    return {482: dict(material=0, fj=1, share=100, boards=(115, 0), ql=100, slots=0, load=0.0),
            481: dict(material=3, fj=0, share=100, boards=(115, 0), ql=100, slots=1, load=0.0),
            480: dict(material=3, fj=0, share=50, boards=(62, 1), ql=50, slots=1, load=1.0)}[profile]


def check_soffits_and_blocks(views, fail):
    for row in views["R-0"]:
        model, surface, variant, profile, h = key_fields(row)
        load = round(row.extra_dead_load, 6)
        ribbed = model in (174, 175, 176)
        if surface == 12:
            s = soffit_row(profile)
            fj, share, edl = s["fj"], s["share"], s["load"]
            if is_code(row, r"RippeK5 r25 z53 p53 a0 (230|270|290)"):
                fj = 0
            if is_code(row, r"RippeK5 z26 p26mw a50g Akustik 150|RippeK5 r50 z26 p26 a50g Akustik (210|230|250|270|290)"):
                share, edl = 100, 0.0
            if ribbed:
                got = (row.layers[0]["material"], row.finger_joint_bottom, row.layers[1]["share"], row.cross_boards[0], load)
                if got != (s["material"], fj, share, s["boards"], edl):
                    fail(f"{row.code}: soffit values {got}")
            else:
                got = (row.bottom, row.ql_bottom, row.slots, row.bottom_boards, row.finger_joint_bottom, load)
                if got != ([12, 20, 0, 625], s["ql"], s["slots"], s["boards"], 0, s["load"]) or row.layers[0]["material"] == 3:
                    fail(f"{row.code}: soffit block values {got}")
        elif surface == 13:
            if (row.layers[0]["material"], row.finger_joint_bottom, load, row.bottom) != (0, 1, 0.0, None):
                fail(f"{row.code}: NSI soffit values")
        else:
            insulated = variant in (512, 513)
            if (row.finger_joint_bottom, load, row.cross_boards[1][1]) != (1, 1.85 if insulated else 0.85, int(insulated)):
                fail(f"{row.code}: acoustic values")
        zero_block = is_code(row, r"RippeK5 r25 z26 p26mw (a0 (150|170|190|210|230|250|270|290)|a50g Akustik (170|190|210|230|250|270|290))")
        if zero_block and (row.bottom, row.ql_bottom, row.slots, row.bottom_boards) != ([0, 0, 0, 0], 0, 0, (0, 0)):
            fail(f"{row.code}: bottom block with every value 0 expected")
        if not zero_block and not (model in (177, 178) and surface == 12) and row.bottom:
            fail(f"{row.code}: unexpected bottom block")
        absorber = 2 if model in (179, 180) else ({174: 3, 175: 3, 176: 3, 178: 1}.get(model, 0) if variant == 503 else 0)
        if row.absorber != absorber:
            fail(f"{row.code}: absorber {row.absorber}, expected {absorber}")
    for fire_class in ("R-0", "R-30", "R-60", "R-90"):
        for row in views[fire_class]:
            model, surface = row.key[0], row.key[1]
            if (row.top is not None) != (model in (175, 176)):
                fail(f"{row.code}: top block present {row.top is not None}")
            elif row.top:
                d_values = (25, 25.5, 26) if model == 175 else (51.5, 52, 52.5)
                if row.top[0] not in d_values or row.top[1:] != [50 if surface == 13 else 54, 525] \
                        or row.ql_top != 50 or row.top_boards != (62, 0):
                    fail(f"{row.code}: top block {row.top}")
    for row in views["R-30"]:
        model, surface, variant, _, h = key_fields(row)
        block = surface == 12 and variant in (501, 502, 504)
        if block and (row.bottom, row.ql_bottom, row.slots, row.bottom_boards) != ([0, 20, 8, 617], 100, 0, (115, 0)):
            fail(f"{row.code}: residual cross-layer block expected")
        if not block and row.bottom:
            fail(f"{row.code}: unexpected bottom block")
        fj = 0 if surface == 12 else 1
        load = {180: 1.0, 179: 1.85}.get(model, 0.0)
        absorber = 2 if model == 180 and variant == 513 and h >= 310 else 0
        if (row.finger_joint_bottom, round(row.extra_dead_load, 6), row.absorber) != (fj, load, absorber):
            fail(f"{row.code}: finger joint, load or absorber")
    for fire_class in ("R-60", "R-90"):
        for row in views[fire_class]:
            model, surface, variant, _, _ = key_fields(row)
            if fire_class == "R-90" or (surface == 12 and variant in (503, 505, 506, 507)):
                block = ([0, 20, 8, 617], 100, 0, (115, 0))
            elif surface == 13:
                block = ([0, 6, 4, 621], 0, 0, (115, 0) if model <= 176 else (0, 0))
            else:
                block = (None, None, None, ())
            if (row.bottom, row.ql_bottom, row.slots, row.bottom_boards) != block:
                fail(f"{row.code}: bottom block {row.bottom}")
            if (row.finger_joint_bottom, row.extra_dead_load, row.absorber) != (0, 0, 0):
                fail(f"{row.code}: finger joint, load or absorber")

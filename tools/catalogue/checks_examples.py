"""Checks of the example rows of the catalogue, layer by layer, and of the
one complete record, "RippeK5 z0 p0 a0 150", field by field."""


def layer_fields(cross, material, thickness, share, boards, joints, net, contact, value_b):
    boards = list(boards) + [0] * (6 - len(boards))
    joints = list(joints) + [0] * (7 - len(joints))
    return [cross, material, thickness, share] + boards + joints + [net, 0, contact, value_b]


def complete_record_fields():
    """The fields of "RippeK5 z0 p0 a0 150" in record order."""
    fields = [7, 625.0, 0.0, 1]
    fields += layer_fields(0, 0, 12.0, 0, (625,), (), 625, 0, 625)
    fields += layer_fields(1, 0, 20.0, 100, (625,), (), 625, 625, 379)
    fields += layer_fields(0, 2, 26.5, 0, (120, 134, 125), (8, 122, 116), 379, 379, 375)
    fields += layer_fields(0, 2, 26.5, 0, (116, 134, 125), (8, 126, 116), 375, 375, 215)
    fields += layer_fields(0, 2, 20.0, 0, (70, 75, 70), (54, 155, 155), 215, 215, 215)
    fields += layer_fields(0, 2, 20.0, 0, (110, 115, 110), (54, 95, 95), 335, 215, 335)
    fields += layer_fields(0, 2, 25.0, 0, (129, 134, 129), (54, 67, 67), 392, 335, 0)
    fields += [100.0, 100.0, 0.0, 1.0]
    fields += [1, 1.0, 0.0, 1.0, 0]
    fields += [1, 0, 0, 0, 0, 0, 0] + [9]
    fields += [v for pair in ((1, 0), (0, 0), (0, 2), (0, 2), (0, 2), (1, 2)) for v in pair]
    fields += [0, 0]
    fields += [1, 0, 303.0]
    for width, check in ((115, 0), (0, 0), (0, 0), (0, 0), (0, 0)):
        fields += [width, check]
    fields += [0, 3, 7]
    return tuple(fields)


def nets(row):
    return [layer["net"] for layer in row.layers]


def materials(row):
    return [layer["material"] for layer in row.layers]


def expect(fail, code, what, got, wanted):
    if got != wanted:
        fail(f"{code}: {what} {got}, expected {wanted}")


def check_examples(views, fail):
    rows = {row.code: row for fc in views for row in views[fc]}

    def row(code):
        if code not in rows:
            fail(f"{code}: missing")
        return rows.get(code)

    complete = row("RippeK5 z0 p0 a0 150")
    if complete and complete.values != complete_record_fields():
        fail("RippeK5 z0 p0 a0 150: record fields differ from the complete record")
    elif complete and complete.record_size() != 693:
        fail("RippeK5 z0 p0 a0 150: not 693 bytes")

    fills = (303, 383, 465, 547, 629, 711, 793, 874)
    for height, area in zip(range(150, 291, 20), fills):
        r = row(f"RippeK5 z0 p0 a0 {height}")
        r and expect(fail, r.code, "fill area", r.fill_area, area)

    r = row("RippeK5 z0 p0 a50g Akustik 150")
    if r:
        expect(fail, r.code, "layers", r.thicknesses(), [12, 20, 26.5, 26.5, 20, 20, 25])
        expect(fail, r.code, "layer 1 material, share, load, finger joint",
               (r.layers[0]["material"], r.layers[1]["share"], round(r.extra_dead_load, 6), r.finger_joint_bottom),
               (3, 50, 1.0, 0))
        expect(fail, r.code, "cross boards of layer 2", r.cross_boards[0], (62, 1))
    r = row("RippeK5 z0 p0 NSI 450 bv")
    if r:
        expect(fail, r.code, "layers", r.thicknesses(), [38.5, 20, 26.5, 185.5, 19.5, 160])
        expect(fail, r.code, "top layer joints", r.layers[-1]["joints"][:3], [50, 62, 62])
        expect(fail, r.code, "block joint", r.block_joint_options(), {5})
    r = row("RippeK5 r25 z0 p0 a0 150")
    if r:
        expect(fail, r.code, "layers", r.thicknesses(), [12, 20, 26.5, 26.5, 20, 20])
        expect(fail, r.code, "top block d", r.top and r.top[0], 25)
    r = row("BlockK5 z0 p0 a0 450 bv")
    if r:
        expect(fail, r.code, "layers", r.thicknesses(), [26.5, 212, 19.5, 133, 27])
        expect(fail, r.code, "bottom block du, do", r.bottom and r.bottom[:2], [12, 20])
        expect(fail, r.code, "glulam, block joint, fill",
               (r.glulam_options(), r.block_joint_options(), r.fill_kind, r.fill_area), ({3}, {3}, 2, 1011))
    r = row("BlockK z0 p0 a0 70")
    if r:
        expect(fail, r.code, "layers", r.thicknesses(), [20, 18])
        expect(fail, r.code, "bottom block", bool(r.bottom), True)
    r = row("AkustikK5klassik z0 310 bv 625 105 20")
    if r:
        expect(fail, r.code, "layers", r.thicknesses(), [19, 26.5, 20, 166, 18.5, 33, 27])
        expect(fail, r.code, "load, absorber", (round(r.extra_dead_load, 6), r.absorber), (0.85, 2))
    r = row("RippeK5 z53 p53 a0 290")
    r and expect(fail, r.code, "layer sum", r.layer_sum(), 230)
    r = row("BlockK5 z53 p53 a0 210")
    r and expect(fail, r.code, "fill", (r.fill_kind, r.fill_area), (0, 0))

    check_r30_examples(row, fail)
    check_r60_r90_examples(row, views, fail)


def check_r30_examples(row, fail):
    r = row("RippeK5 z0 p0 NSI 150 R30")
    if r:
        expect(fail, r.code, "layers", r.thicknesses(), [10.5, 20, 26.5, 20, 20, 25])
        expect(fail, r.code, "finger joint, blocks, fill",
               (r.finger_joint_bottom, r.top, r.bottom, r.fill_kind, r.fill_area), (1, None, None, 1, 283))
    r = row("RippeK5 z26 p0 a0 230 R30")
    if r:
        expect(fail, r.code, "layers", r.thicknesses(), [106, 20, 25.5])
        expect(fail, r.code, "bottom block", (r.bottom, r.ql_bottom), ([0, 20, 8, 617], 100))
        expect(fail, r.code, "finger joint, glulam, block joint, fill",
               (r.finger_joint_bottom, r.glulam[1], r.block_joint_options(), r.fill_area), (0, (1, 2), {0}, 528))
    r = row("RippeK5 z26 p26mw a0 230 R30")
    if r:
        expect(fail, r.code, "layers", r.thicknesses(), [26.5, 20, 79.5, 20, 25.5])
        expect(fail, r.code, "layer 1 boards, bottom block, absorber",
               (r.layers[0]["boards"][:2], r.bottom, r.absorber), ([298, 319], None, 0))
    r = row("RippeK5 z80 p0 a0 270 R30")
    if r:
        expect(fail, r.code, "layers", r.thicknesses(), [12, 40, 20, 93, 20, 25])
        expect(fail, r.code, "lower layers", [(l["material"], l["boards"][:3]) for l in r.layers[:2]],
               [(2, [186, 220, 211])] * 2)
    r = row("BlockK5 z80 p26 a0 230 R30")
    if r:
        expect(fail, r.code, "layers", r.thicknesses(), [52, 20, 26.5, 20, 25])
        expect(fail, r.code, "bottom block", r.bottom, None)
    r = row("BlockK5 z53 p0 a0 230 R30")
    if r:
        expect(fail, r.code, "layers", r.thicknesses(), [26.5, 20, 79.5, 20, 25.5])
        expect(fail, r.code, "layer 1", (r.layers[0]["material"], r.layers[0]["boards"][:2]), (0, [298, 319]))
    r = row("AkustikK5klassik z0 ql d 190 625 105 20 R30")
    if r:
        expect(fail, r.code, "layers", r.thicknesses(), [26.5, 20, 79.5, 20, 25])
        expect(fail, r.code, "shares", (r.layers[1]["share"], r.layers[3]["share"]), (50, 50))
        expect(fail, r.code, "load, absorber, finger joint",
               (round(r.extra_dead_load, 6), r.absorber, r.finger_joint_bottom), (1.0, 0, 1))
        for other in ("625 95 30", "625 54 8"):
            twin = row(f"AkustikK5klassik z0 ql d 190 {other} R30")
            if twin and (twin.layers, twin.values[-3:]) != (r.layers, r.values[-3:]):
                fail(f"{twin.code}: differs from the other profiles")
    k150 = [row(f"AkustikKklassik z0 ql d 150 {p} R30") for p in ("625 105 20", "625 95 30", "625 54 8")]
    if all(k150):
        expect(fail, "AkustikKklassik z0 ql d 150 R30", "fourth-layer materials",
               [r.layers[3]["material"] for r in k150], [0, 2, 2])
    r = row("RippeK5 r50 z26 p53 a0 210 R30")
    if r:
        expect(fail, r.code, "layers, material, length", (r.thicknesses(), r.layers[0]["material"], r.record_size()),
               ([26.5], 0, 193))
        expect(fail, r.code, "top d, bottom du do, joint bytes, block joint",
               (r.top and r.top[0], r.bottom and r.bottom[:2], r.glulam, r.block_joint_options()),
               (52, [0, 20], [], {0}))
    r = row("RippeK5 z53 p53 a0 250 R30")
    r and expect(fail, r.code, "web", r.layers[2]["thickness"], 46.5)
    for code in ("BlockK5 z53 p53 a0 Akustik 210 R30", "BlockK5 z53 p53 a50g Akustik 210 R30"):
        r = row(code)
        r and expect(fail, code, "fill", (r.fill_kind, r.fill_area), (0, 0))


def check_r60_r90_examples(row, views, fail):
    r = row("RippeK5 z80 p0 a0 190 R60")
    if r:
        expect(fail, r.code, "layers", r.thicknesses(), [24, 20, 20, 20, 18])
        expect(fail, r.code, "nets", nets(r), [617, 617, 215, 335, 392])
        expect(fail, r.code, "plate materials, bottom block", (materials(r)[:2], r.bottom), ([0, 0], None))
    r = row("RippeK5 z0 p0 NSI 150 R60")
    if r:
        expect(fail, r.code, "layers", r.thicknesses(), [26.5, 20, 20, 25])
        expect(fail, r.code, "nets", nets(r), [215, 215, 335, 392])
        expect(fail, r.code, "bottom block", (r.bottom, r.ql_bottom, r.slots), ([0, 6, 4, 621], 0, 0))
    r = row("BlockK5 z53 p53 a0 210 R60")
    if r:
        expect(fail, r.code, "layers", r.thicknesses(), [26.5, 25.5])
        expect(fail, r.code, "lower layer", (r.layers[0]["boards"][:5], r.layers[0]["material"], nets(r)),
               ([81, 134, 134, 134, 134], 0, [617, 525]))
        expect(fail, r.code, "fill kind", r.fill_kind, 0)
    r = row("RippeK5 r25 z26 p26mw a0 150 R60")
    if r:
        expect(fail, r.code, "layers, top d, joint bytes", (r.thicknesses(), r.top and r.top[0], r.glulam),
               ([20], 25, []))
        expect(fail, r.code, "bottom block", (r.bottom, r.ql_bottom), ([0, 20, 8, 617], 100))
    r = row("AkustikK5klassik z26 ql d 150 625 105 20 R60")
    if r:
        expect(fail, r.code, "layers", r.thicknesses(), [20, 20, 18])
        expect(fail, r.code, "nets, materials, share", (nets(r), materials(r), r.layers[1]["share"]),
               ([225, 575, 463], [0, 0, 0], 50))
        expect(fail, r.code, "bottom block, fill", (r.bottom, r.fill_kind, r.fill_area), (None, 2, 70))
    r = row("RippeK5 z80 p0 a0 190 R90")
    if r:
        expect(fail, r.code, "layers, nets, materials", (r.thicknesses(), nets(r), materials(r)),
               ([20, 20, 18], [215, 335, 392], [2, 2, 2]))
        expect(fail, r.code, "bottom block", bool(r.bottom), True)
    r = row("BlockK5 z80 p0 a0 190 R90")
    if r:
        expect(fail, r.code, "layers, nets, materials", (r.thicknesses(), nets(r), materials(r)),
               ([20, 20, 18], [215, 617, 525], [0, 0, 0]))
        expect(fail, r.code, "cross layer", (r.layers[1]["cross"], r.layers[1]["share"]), (1, 100))
    r = row("BlockK5 z80 p53 a0 450 bv R90")
    if r:
        expect(fail, r.code, "layers, nets", (r.thicknesses(), nets(r)), ([86.5, 18.5, 133, 27], [215, 335, 617, 525]))
        expect(fail, r.code, "block joint above the 335 lamella", r.block_joint_options(), {2})
    r = row("RippeK5 r25 z80 p53 a0 230 R90")
    if r:
        expect(fail, r.code, "layers, net, top d, joint bytes",
               (r.thicknesses(), nets(r), r.top and r.top[0], r.glulam, bool(r.bottom)), ([20], [275], 25, [], True))
    r60 = {row.key: row for row in views["R-60"]}

    def lamellae(layers):
        return [(l["thickness"], l["material"], l["boards"], l["joints"]) for l in layers]
    for r in views["R-90"]:
        twin = r60[r.key]
        if lamellae(twin.layers[:2]) != [(24, 0, [186, 220, 211, 0, 0, 0], [8, 0, 0, 0, 0, 0, 0]),
                                         (20, 0, [617, 0, 0, 0, 0, 0], [8, 0, 0, 0, 0, 0, 0])] \
                or lamellae(twin.layers[2:]) != lamellae(r.layers):
            fail(f"{r.code}: not its R-60 record without the 24 mm lamella and the cross layer")
    check_profiles_alike(views, fail)


def check_profiles_alike(views, fail):
    """The profiles of one visible group share their residual record."""
    exceptions = {"RippeK5 r25 z26 p26mw a0 Akustik 150 R60", "RippeK5 z80 p53 a50g Akustik 450 bv R90"}
    for fire_class in ("R-60", "R-90"):
        by_key = {}
        for r in views[fire_class]:
            if r.key[1] == 12:
                by_key.setdefault((r.key[0], r.key[2], r.key[4]), []).append(r)
        for group in by_key.values():
            first = group[0]
            for r in group[1:]:
                if r.values != first.values and r.code not in exceptions:
                    fail(f"{r.code}: differs from {first.code}")
                if r.values == first.values and r.code in exceptions:
                    fail(f"{r.code}: should differ from {first.code}")

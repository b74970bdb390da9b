"""Residual cross-sections after 30 minutes of fire (R-30): the rule build-up
of the same R-0 key with the layers the fire takes from below removed or
thinned, then the rows that depart from that rule."""

import copy

import board_layouts as bl
import open_value_choices as choice
from catalogue_keys import (ACOUSTIC_MODELS, NSI, VARIANT_NAMES, VISIBLE, Key,
                            height_mm, highest_fire_class)
from r0_departures import THREE, rows, span
from record_steps import combine
from section_record import C24, GL24H, BottomBlock, Layer, SectionRecord

PLATE_CROSS_BLOCK = dict(du=0, do=20, f=8, b=617, ql=100, slots=0, boards=(115, 0))


def first_index(layers, roles):
    return next(i for i, layer in enumerate(layers) if layer.role in roles)


def residual_layers(key, rule):
    """(layers, layers removed from below, layers added, bottom block)."""
    layers = [layer.copy() for layer in rule.layers]
    variant = VARIANT_NAMES[key.variant]
    height = height_mm(key.height)
    if key.surface == NSI:
        layers[0].thickness = 10.5
        return layers, 0, 0, None
    if key.model in ACOUSTIC_MODELS:
        return layers[1:], 1, 0, None
    if variant in ("z26p0", "z26p26", "z26p53"):
        cut = first_index(layers, ("intermediate_cross",)) + 1
        return layers[cut:], cut, 0, BottomBlock(**PLATE_CROSS_BLOCK)
    if variant == "z26p26mw":
        cut = first_index(layers, ("z",))
        return layers[cut:], cut, 0, None
    cut = first_index(layers, ("intermediate_cross",))
    if variant.startswith("z53"):
        layout = bl.RESIDUAL_Z53
        if variant == "z53p0" and not (key.model == 174 and height <= 290):
            layout = bl.RESIDUAL_Z53_P0
        new = [Layer("residual_z", layout, 26.5, C24)]
    elif variant == "z80p0":
        new = [Layer("residual_z", bl.RESIDUAL_Z80, 12, GL24H), Layer("residual_z", bl.RESIDUAL_Z80, 40, GL24H)]
    else:
        new = [Layer("residual_z", bl.RESIDUAL_Z80, 52, GL24H)]
    return new + layers[cut:], cut, len(new), None


def layer_at(record, role, nth=0):
    return [layer for layer in record.layers if layer.role == role][nth]


def set_thickness(role, values):
    def apply(record, key):
        layer_at(record, role).thickness = values[height_mm(key.height)] if isinstance(values, dict) else values
    return apply


def set_materials(roles, material):
    def apply(record, key):
        for role in roles:
            layer_at(record, role).material = material
    return apply


def when(heights, step):
    def apply(record, key):
        if height_mm(key.height) in heights:
            step(record, key)
    return apply


def top_block_d(value):
    def apply(record, key):
        record.top.d = float(value)
    return apply


def upper_acoustic_cross_full_share(record, key):
    layer_at(record, "acoustic_cross", 1).share = 100


def above_cross_gl24h(record, key):
    at = first_index(record.layers, ("intermediate_cross",))
    for layer in record.layers[at + 1:at + 3]:
        layer.material = GL24H


def top_flange_joint_66(record, key):
    layer_at(record, "top_flange").joints[2] = 66


def r_top_as_web(record, key):
    layer_at(record, "r_top_flange").set_layout(bl.WEB)


def no_cross_board_on_upper_cross(record, key):
    layer_at(record, "block_cross").cross_board = (0, 0)


def glulam_on_layer_3(record, key):
    record.glulam = {3}


def fill_area(value):
    def apply(record, key):
        record.fill_area = value
    return apply


DEPARTURES = (
    ("AkustikK5klassik z26 ql d 150 to 290: upper acoustic cross layer share 100",
     rows(180, 513, (483, 484, 485), span(150, 290), 181), upper_acoustic_cross_full_share),
    ("RippeK5 r25 z26 p26 190 to 290: web and r top flange C24, from 210 r top flange 20",
     rows(175, 502, THREE, span(190, 290)),
     combine(set_materials(("web", "r_top_flange"), C24), when(span(210, 290), set_thickness("r_top_flange", 20)))),
    ("RippeK5 r25 z26 p53 230 to 290: web and r top flange C24",
     rows(175, 504, THREE, span(230, 290)), set_materials(("web", "r_top_flange"), C24)),
    ("RippeK5 z26 p26mw 170 to 210: top flange 24.5",
     rows(174, 503, THREE, (170, 190, 210)), set_thickness("top_flange", 24.5)),
    ("RippeK5 z26 p26mw 250 to 290: top flange 26",
     rows(174, 503, THREE, (250, 270, 290)), set_thickness("top_flange", 26)),
    ("RippeK5 z26 p0 410 bv and 430 bv: upper flange 18.5",
     rows(174, 501, THREE, (410, 430)), set_thickness("upper_flange", 18.5)),
    ("RippeK5 z26 p26mw 150: the two layers above the intermediate cross layer GL24h",
     rows(174, 503, THREE, (150,)), above_cross_gl24h),
    ("RippeK5 r50 z26 p26mw 210: the two layers above the intermediate cross layer GL24h",
     rows(176, 503, THREE, (210,)), above_cross_gl24h),
    ("RippeK5 z26 p26 150: upper and top flange GL24h, last top-flange joint 66",
     rows(174, 502, THREE, (150,)),
     combine(set_materials(("upper_flange", "top_flange"), GL24H), top_flange_joint_66)),
    ("RippeK5 z26 p53 a0 Akustik and a50g Akustik 390 bv: upper flange C24",
     rows(174, 504, (481, 480), (390,)), set_materials(("upper_flange",), C24)),
    ("RippeK5 r25 z26 p53 a0 Akustik 210: web C24",
     rows(175, 504, (481,), (210,)), set_materials(("web",), C24)),
    ("RippeK5 z80 p0 a50g Akustik 210 and 270: upper flange GL24h",
     rows(174, 508, (480,), (210, 270)), set_materials(("upper_flange",), GL24H)),
    ("RippeK5 z80 p26 210: upper and top flange GL24h",
     rows(174, 509, THREE, (210,)), set_materials(("upper_flange", "top_flange"), GL24H)),
    ("RippeK5 r25 z80 p26 a0 230: web and r top flange C24",
     rows(175, 509, (482,), (230,)), set_materials(("web", "r_top_flange"), C24)),
    ("RippeK5 z53 p0 230: web 80.5, top flange 24.5",
     rows(174, 505, THREE, (230,)), combine(set_thickness("web", 80.5), set_thickness("top_flange", 24.5))),
    ("RippeK5 z80 p53 290: web 60.5, top flange 24.5",
     rows(174, 510, THREE, (290,)), combine(set_thickness("web", 60.5), set_thickness("top_flange", 24.5))),
    ("RippeK5 z53 p26 a0 Akustik 270 and 290: web 93 and 113, top flange 25.5",
     rows(174, 506, (481,), (270, 290)),
     combine(set_thickness("web", {270: 93, 290: 113}), set_thickness("top_flange", 25.5))),
    ("RippeK5 r25 z26 p0 270: r top flange 26, top block d 26",
     rows(175, 501, THREE, (270,)), combine(set_thickness("r_top_flange", 26), top_block_d(26))),
    ("RippeK5 r50 z26 p0 190: r top flange 26.5",
     rows(176, 501, THREE, (190,)), set_thickness("r_top_flange", 26.5)),
    ("RippeK5 r25 z26 p26 150 and r25 z26 p26mw 150: the 20 mm layer in the web layout",
     lambda key: rows(175, 502, THREE, (150,))(key) or rows(175, 503, THREE, (150,))(key), r_top_as_web),
    ("BlockK5 z26 p0 210: block top 25.5",
     rows(178, 501, THREE, (210,)), set_thickness("block_top", 25.5)),
    ("BlockK5 z53 p53 230: block web 25.5",
     rows(178, 507, THREE, (230,)), set_thickness("block_web", 25.5)),
    ("BlockK5 z26 p26mw 170 to 290: no cross-board width on the upper cross layer",
     rows(178, 503, THREE, span(170, 290)), no_cross_board_on_upper_cross),
    ("BlockK z0 p0 NSI 130: glulam option on layer 3",
     rows(177, 500, (482,), (130,), NSI), glulam_on_layer_3),
    ("RippeK5 z26 p26 170: fill area 174", rows(174, 502, THREE, (170,)), fill_area(174)),
    ("RippeK5 r25 z26 p26 150: fill area 219", rows(175, 502, THREE, (150,)), fill_area(219)),
    ("RippeK5 r25 z80 p26 230: fill area 241", rows(175, 509, THREE, (230,)), fill_area(241)),
)


def r30_record(key, rule, stored, stored_closed):
    """stored: the R-0 row of the key; stored_closed: the R-0 row of the same
    model, variant and height with the closed profile (fill of visible rows)."""
    layers, removed, added, bottom = residual_layers(key, rule)
    record = SectionRecord(layers)
    record.bottom = bottom
    record.top = rule.top and copy.deepcopy(rule.top)
    height = height_mm(key.height)
    flanges = sorted(k for k in stored.glulam if k >= 2)
    record.glulam = {k - removed + added for k in flanges} or {1}
    if key.model == 178 and key.surface == NSI and height >= 310:
        record.glulam |= {1}
    if height >= 310:
        record.block_joints = {record.n - 1} if key.model == 174 else {record.n - 2}
    record.finger_joint_bottom = 0 if key.surface == VISIBLE else 1
    record.extra_dead_load = {180: 1.0, 179: 1.85}.get(key.model, 0.0)
    record.absorber = 2 if key.model == 180 and key.variant == 513 and height >= 310 else 0
    fill_source = stored_closed if key.surface == VISIBLE else stored
    record.fill_kind, record.fill_area = fill_source.fill_kind, fill_source.fill_area
    record.reset_cross_boards()
    if key.model in ACOUSTIC_MODELS:
        layer_at(record, "acoustic_cross").cross_board = (115, 1)
    record.dims = choice.DIMENSION_LINES["R-30"](record.n)
    for _, match, apply in DEPARTURES:
        if match(key):
            apply(record, key)
    record.derive_by_overlap()
    if key.model == 174 and key.surface == NSI and height >= 310:
        record.set_contact(6, 335)
    return record


def r30_table(r0):
    table = {}
    for key in r0.keys:
        if highest_fire_class(key) < 1:
            continue
        closed = Key(key.model, key.surface, key.variant, 482, key.height)
        stored_closed = r0.stored.get(closed, r0.stored[key])
        table[key] = r30_record(key, r0.rule[key], r0.stored[key], stored_closed)
    return table

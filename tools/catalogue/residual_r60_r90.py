"""Residual cross-sections after 60 and 90 minutes of fire (R-60, R-90),
formed from the stored R-0 record of the same model, surface, variant and
height with the closed profile (483 on the acoustic model): the layers above
its soffit plate, a residual plate or bottom block by group, then the rows
that depart from the construction."""

import copy

import board_layouts as bl
import open_value_choices as choice
from catalogue_keys import NSI, VISIBLE, Key, height_mm, highest_fire_class
from r0_departures import BV, THREE, rows, span
from record_steps import combine
from section_record import C24, GL24H, BottomBlock, Layer, SectionRecord

CROSS_LAYER_BLOCK = dict(du=0, do=20, f=8, b=617, ql=100, slots=0, boards=(115, 0))


def retained_layers(key, full):
    """The layers of the full section above its soffit plate."""
    if key.model == 180:
        last = full.layer_by_role("acoustic_z")
    elif key.surface == NSI:
        last = full.layer_by_role("nsi_bottom_cross")
    else:
        last = full.layer_by_role("intermediate_cross")
    return [layer.copy() for layer in full.layers[last:]]


def residual_plate():
    return [Layer("residual_lamella", bl.RESIDUAL_PLATE_LAMELLA, 24, C24),
            Layer("residual_cross", bl.RESIDUAL_PLATE_CROSS, 20, C24, cross=1, share=100)]


def bottom_block(key, fire_class):
    if fire_class == "R-90" or (key.surface == VISIBLE and key.variant in (503, 505, 506, 507)):
        return BottomBlock(**CROSS_LAYER_BLOCK)
    if key.surface == NSI:
        boards = (115, 0) if key.model in (174, 175, 176) else (0, 0)
        return BottomBlock(0, 6, 4, 621, 0, 0, boards)
    return None


def lamella(record, net, nth=0):
    return [layer for layer in record.layers if layer.net == net][nth]


def lamella_index(record, net):
    found = [i for i, layer in enumerate(record.layers, 1) if layer.net == net]
    return found[0] if found else None


def residual_record(key, full, fire_class):
    height = height_mm(key.height)
    layers = retained_layers(key, full)
    if fire_class == "R-60" and key.surface == VISIBLE and key.variant in (508, 509, 510):
        layers = residual_plate() + layers
    record = SectionRecord(layers)
    record.bottom = bottom_block(key, fire_class)
    record.top = copy.deepcopy(full.top)
    flange_net = 345 if key.model == 180 else 335
    flange = lamella_index(record, flange_net)
    if height >= 310 and key.model in (174, 178, 180):
        record.block_joints = {flange}
    if key.model == 174 and flange and flange > 1 and record.layers[flange - 2].net == 215:
        record.glulam = {flange}
    elif key.model in (178, 180) and height >= 310:
        record.glulam = {flange}
    record.fill_kind = full.fill_kind
    record.fill_area = full.fill_area if full.fill_kind else 0
    record.reset_cross_boards()
    record.dims = choice.DIMENSION_LINES[fire_class](record.n)
    return record


def set_lamella(net, values, nth=0):
    """Thickness of a lamella, one value or one per height."""
    def apply(record, key):
        value = values[height_mm(key.height)] if isinstance(values, dict) else values
        lamella(record, net, nth).thickness = value
    return apply


def lamellae_material(nets, material):
    def apply(record, key):
        for net in nets:
            lamella(record, net).material = material
    return apply


def no_block_joint(record, key):
    record.block_joints = set()


def cross_board_on_layer_3(record, key):
    record.layers[1].cross_board = (0, 0)
    record.layers[2].cross_board = (115, 0)


def cross_board_on_layer_2(record, key):
    record.layers[1].cross_board = (115, 0)


def glulam(options):
    def apply(record, key):
        record.glulam = set(options)
    return apply


def fill_area(value):
    def apply(record, key):
        record.fill_area = value
    return apply


def r_top_as_web(record, key):
    lamella(record, 275).set_layout(bl.WEB)


WEBS_20_40_53 = combine(set_lamella(215, {250: 20, 270: 40, 290: 53}),
                        set_lamella(275, {250: 20, 270: 20, 290: 26.5}))

R60_DEPARTURES = (
    ("RippeK5 z26 p26mw 150: 335 and 392 lamellae GL24h",
     rows(174, 503, THREE, (150,)), lamellae_material((335, 392), GL24H)),
    ("RippeK5 z26 p26mw 170 to 210: 392 lamella 24.5",
     rows(174, 503, THREE, (170, 190, 210)), set_lamella(392, 24.5)),
    ("RippeK5 z26 p26mw 250 to 290: 392 lamella 26",
     rows(174, 503, THREE, (250, 270, 290)), set_lamella(392, 26)),
    ("RippeK5 z53 p0 230: 215, 335, 392 lamellae 80.5, 20, 24.5",
     rows(174, 505, THREE, (230,)),
     combine(set_lamella(215, 80.5), set_lamella(335, 20), set_lamella(392, 24.5))),
    ("RippeK5 z53 p53 250 to 290: 215 lamella 46.5, 66.5, 86.5",
     rows(174, 507, THREE, (250, 270, 290)), set_lamella(215, {250: 46.5, 270: 66.5, 290: 86.5})),
    ("RippeK5 z80 p53 290: 215 lamella 60.5, 392 lamella 24.5",
     rows(174, 510, THREE, (290,)), combine(set_lamella(215, 60.5), set_lamella(392, 24.5))),
    ("RippeK5 z53 p0 310 bv to 450 bv: no block-joint option set",
     rows(174, 505, THREE, BV), no_block_joint),
    ("RippeK5 z80 p0 190 to 290: cross-board width on layer 3",
     rows(174, 508, THREE, span(190, 290)), cross_board_on_layer_3),
    ("RippeK5 r25 z26 p26mw 210 to 290: 275 lamella 20",
     rows(175, 503, THREE, span(210, 290)), set_lamella(275, 20)),
    ("RippeK5 r25 z26 p26mw a0 Akustik 150: the lamella in the 215 form, fill area 219",
     rows(175, 503, (481,), (150,)), combine(r_top_as_web, fill_area(219))),
    ("RippeK5 r25 z80 p0 210 to 290: cross-board width on layer 3",
     rows(175, 508, THREE, span(210, 290)), cross_board_on_layer_3),
    ("RippeK5 r25 z80 p26 230: 215 and 275 lamellae C24, fill area 241",
     rows(175, 509, THREE, (230,)), combine(lamellae_material((215, 275), C24), fill_area(241))),
    ("RippeK5 r25 z80 p53 250 to 290: 215 lamella 20, 40, 53 with 275 lamella 20, 20, 26.5",
     rows(175, 510, THREE, (250, 270, 290)), WEBS_20_40_53),
    ("RippeK5 r50 z26 p26mw 210: 215 and 275 lamellae GL24h",
     rows(176, 503, THREE, (210,)), lamellae_material((215, 275), GL24H)),
    ("RippeK5 r50 z53 p53 250 to 290: 215 lamella 20, 40, 53 with 275 lamella 20, 20, 26.5",
     rows(176, 507, THREE, (250, 270, 290)), WEBS_20_40_53),
    ("BlockK z0 p0 NSI 130: glulam option of layer 2, cross-board width on layer 2",
     rows(177, 500, (482,), (130,), NSI), combine(glulam((2,)), cross_board_on_layer_2)),
    ("BlockK5 z0 p0 NSI 310 bv to 450 bv: no-glulam and layer-2 options, cross-board width on layer 2",
     rows(178, 500, (482,), BV, NSI), combine(glulam((1, 2)), cross_board_on_layer_2)),
    ("BlockK5 z53 p53 230: 215 lamella 25.5",
     rows(178, 507, THREE, (230,)), set_lamella(215, 25.5)),
)


def top_layer_value_b_400(record, key):
    record.layers[-1].value_b = 400


R90_DEPARTURES = (
    ("RippeK5 z80 p53 290: 215 lamella 60.5, 392 lamella 24.5",
     rows(174, 510, THREE, (290,)), combine(set_lamella(215, 60.5), set_lamella(392, 24.5))),
    ("RippeK5 r25 z80 p26 230: 215 and 275 lamellae C24, fill area 241",
     rows(175, 509, THREE, (230,)), combine(lamellae_material((215, 275), C24), fill_area(241))),
    ("RippeK5 r25 z80 p53 250 to 290: 215 lamella 20, 40, 53 with 275 lamella 20, 20, 26.5",
     rows(175, 510, THREE, (250, 270, 290)), WEBS_20_40_53),
    ("BlockK5 z80 p0 310 bv to 450 bv: no block-joint option set",
     rows(178, 508, THREE, BV), no_block_joint),
)
# Applied after the contact widths are derived.
R90_VALUE_DEPARTURES = (
    ("RippeK5 z80 p53 a50g Akustik 450 bv: value B 400 on the top layer",
     rows(174, 510, (480,), (450,)), top_layer_value_b_400),
)


def full_section_key(key):
    return Key(key.model, key.surface, key.variant, 483 if key.model == 180 else 482, key.height)


def residual_table(r0, fire_class):
    departures = R60_DEPARTURES if fire_class == "R-60" else R90_DEPARTURES
    level = 2 if fire_class == "R-60" else 3
    table = {}
    for key in r0.keys:
        if highest_fire_class(key) < level:
            continue
        record = residual_record(key, r0.stored[full_section_key(key)], fire_class)
        for _, match, apply in departures:
            if match(key):
                apply(record, key)
        record.derive_by_narrower()
        if fire_class == "R-90":
            for _, match, apply in R90_VALUE_DEPARTURES:
                if match(key):
                    apply(record, key)
        table[key] = record
    return table

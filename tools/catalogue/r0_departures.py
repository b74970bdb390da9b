"""The R-0 rows that depart from the build-up rules, one entry per listed
group of rows, each with the values the row stores.

Entries marked "implied" store what a listed departure of a residual section
says the full section holds.
"""

import board_layouts as bl
import open_value_choices as choice
from catalogue_keys import NSI, VISIBLE, height_mm
from section_record import C24, GL24H, BottomBlock, Layer

THREE = (482, 481, 480)
BV = tuple(range(310, 451, 20))


def rows(model, variant, profiles=THREE, heights=None, surface=VISIBLE):
    def match(key):
        return (key.model == model and key.variant == variant and key.surface == surface
                and key.profile in profiles
                and (heights is None or height_mm(key.height) in heights))
    return match


def span(first, last):
    return tuple(range(first, last + 1, 20))


def layer(record, role):
    return record.layers[record.layer_by_role(role) - 1]


def thicken_web(by):
    def apply(record):
        web = record.layer_by_role("web")
        if web is None:
            at = record.layer_by_role("r_top_flange")
            record.layers.insert(at - 1, Layer("web", bl.WEB, by, GL24H))
        else:
            record.layers[web - 1].thickness += by
    return apply


def set_web(thickness):
    def apply(record):
        layer(record, "web").thickness = thickness
    return apply


def short_53(role):
    def apply(record):
        layer(record, role).thickness = 26.5
    return apply


# Departures that change the layer stack; the derived widths follow them.
BUILD_UP = (
    ("RippeK5 z26 p53 a0 310 bv to 450 bv store the height minus 26.5",
     rows(174, 504, (482,), BV), short_53(choice.SHORT_53_LAYER[(174, 504, 482)])),
    ("RippeK5 z53 p26 a50g Akustik 190 to 450 bv store the height minus 26.5",
     rows(174, 506, (480,), span(190, 450)), short_53(choice.SHORT_53_LAYER[(174, 506, 480)])),
    ("RippeK5 z53 p26 a0 Akustik 190 stores 210",
     rows(174, 506, (481,), (190,)), thicken_web(20)),
    ("RippeK5 z53 p53 a0 250, 270 and 290 store 230",
     rows(174, 507, (482,), (250, 270, 290)), set_web(26.5)),
    ("RippeK5 r25 z53 p53 a50g Akustik 270 stores 250",
     rows(175, 507, (480,), (270,)), thicken_web(-20)),
    ("RippeK5 r25 z53 p53 a50g Akustik 290 stores 250.5",
     rows(175, 507, (480,), (290,)), thicken_web(-39.5)),
    ("RippeK5 r25 z80 p53 250 to 290 store the height plus 20",
     rows(175, 510, THREE, (250, 270, 290)), thicken_web(20)),
    ("RippeK5 r50 z53 p53 250 to 290 store the height plus 20",
     rows(176, 507, THREE, (250, 270, 290)), thicken_web(20)),
    ("RippeK5 r50 z53 p53 a50g Akustik 230 stores the height plus 20",
     rows(176, 507, (480,), (230,)), thicken_web(20)),
)

# The rows above that store the height plus 20 keep the contact width of the
# r top flange on the cross layer: 275 on layer 7 where the boards overlap 215.
CONTACT_275_ROWS = (rows(175, 510, THREE, (250, 270, 290)), rows(176, 507, THREE, (250, 270, 290)),
                    rows(176, 507, (480,), (230,)))


def set_contact_275(record, key):
    record.set_contact(7, 275)


def set_net_234(record, key):
    record.layers[0].net = 234


def set_contact_335(record, key):
    record.set_contact(6, 335)


def finger_joint_off(record, key):
    record.finger_joint_bottom = 0


def full_share_no_load(record, key):
    layer(record, "bottom_cross").share = 100
    record.extra_dead_load = 0.0


def move_cross_board_up(record, key):
    """Our choice of the neighbour: the layer above the intermediate cross layer."""
    at = record.layer_by_role("intermediate_cross")
    record.layers[at - 1].cross_board = (0, 0)
    record.layers[at].cross_board = (115, 0)


def no_block_joint(record, key):
    record.block_joints = set()


def lower_block_joint(record, key):
    record.block_joints = {record.n - choice.BLOCK_JOINT_LOWER[(key.model, key.variant, key.profile)]}


def empty_bottom_block(record, key):
    record.bottom = BottomBlock(0, 0, 0, 0, 0, 0, (0, 0))


def no_fill(record, key):
    record.fill_kind = 0
    record.fill_area = 0


def no_fill_area(record, key):
    record.fill_area = 0


def both_glulam_options(record, key):
    record.glulam |= {1}


def upper_flange_c24(record, key):
    layer(record, "upper_flange").material = C24


def web_and_r_top_c24(record, key):
    layer(record, "web").material = C24
    layer(record, "r_top_flange").material = C24


def upper_web_k_c24(record, key):
    record.layers[record.n - 2].material = C24


# Departures of stored values; applied after the widths are derived.
VALUES = (
    ("contact 275 on layer 7 of the rows storing the height plus 20",
     lambda key: any(match(key) for match in CONTACT_275_ROWS), set_contact_275),
    ("BlockK5 z0 p0 a50g Akustik 450 bv: net width 234 on layer 1",
     rows(178, 500, (480,), (450,)), set_net_234),
    ("RippeK5 z0 p0 NSI 310 bv to 450 bv: contact 335 on layer 6 (overlap 334)",
     rows(174, 500, (482,), BV, NSI), set_contact_335),
    ("RippeK5 r25 z53 p53 a0 230, 270, 290: finger joint at the bottom off",
     rows(175, 507, (482,), (230, 270, 290)), finger_joint_off),
    ("RippeK5 z26 p26mw a50g Akustik 150: share 100, no extra dead load",
     rows(174, 503, (480,), (150,)), full_share_no_load),
    ("RippeK5 r50 z26 p26 a50g Akustik 210 to 290: share 100, no extra dead load",
     rows(176, 502, (480,), span(210, 290)), full_share_no_load),
    ("RippeK5 z26 p53 a0 190 to 290: cross-board width beside the cross layer",
     rows(174, 504, (482,), span(190, 290)), move_cross_board_up),
    ("RippeK5 r25 z26 p26mw a0 170 to 290: cross-board width beside the cross layer",
     rows(175, 503, (482,), span(170, 290)), move_cross_board_up),
    ("NSI rows of RippeK5 r25: no block-joint option set",
     rows(175, 500, (482,), None, NSI), no_block_joint),
    ("NSI rows of RippeK5 r50: no block-joint option set",
     rows(176, 500, (482,), None, NSI), no_block_joint),
    ("BlockK z0 p0 NSI 110: no block-joint option set",
     rows(177, 500, (482,), (110,), NSI), no_block_joint),
    ("RippeK5 z53 p26 a0 Akustik 310 bv to 450 bv: a lower block joint",
     rows(174, 506, (481,), BV), lower_block_joint),
    ("RippeK5 z80 p0 a50g Akustik 310 bv to 450 bv: a lower block joint",
     rows(174, 508, (480,), BV), lower_block_joint),
    ("RippeK5 r25 z26 p26mw a0 150 to 290: bottom block on with every value 0",
     rows(175, 503, (482,), span(150, 290)), empty_bottom_block),
    ("RippeK5 r25 z26 p26mw a50g Akustik 170 to 290: bottom block on with every value 0",
     rows(175, 503, (480,), span(170, 290)), empty_bottom_block),
    ("BlockK5 z53 p53 a0 210: no fill",
     rows(178, 507, (482,), (210,)), no_fill),
    ("BlockK5 z53 p53 a0 Akustik and a50g Akustik 210: fill area 0",
     rows(178, 507, (481, 480), (210,)), no_fill_area),
    ("BlockK5 z0 p0 NSI 310 bv to 450 bv: no-glulam option and the flange option",
     rows(178, 500, (482,), BV, NSI), both_glulam_options),
)


# Departures of layer materials: they belong to the rows' build-up, which the
# residual sections take over, as well as to the stored rows.
MATERIALS = (
    ("implied: RippeK5 z80 p0 a50g Akustik 210 and 270: upper flange C24",
     rows(174, 508, (480,), (210, 270)), upper_flange_c24),
    ("implied: RippeK5 r50 z26 p26mw 210: web and r top flange C24",
     rows(176, 503, THREE, (210,)), web_and_r_top_c24),
    ("AkustikKklassik z0 ql d 150 625 105 20: upper acoustic web K layer C24",
     rows(179, 512, (483,), (150,), 181), upper_web_k_c24),
)


def apply_material_departures(record, key):
    for _, match, apply in MATERIALS:
        if match(key):
            apply(record, key)


def apply_departures(record, key):
    """The stored R-0 record of a key from its rule build-up."""
    stored = record.copy()
    for _, match, apply in BUILD_UP:
        if match(key):
            apply(stored)
    stored.derive_by_overlap()
    stored.dims = choice.DIMENSION_LINES["R-0"](stored.n)
    for _, match, apply in VALUES:
        if match(key):
            apply(stored, key)
    return stored

"""Full build-ups of the catalogue elements (fire class R-0) by the rules:
layer stacks of the model families, height steps, soffit rules, detail
blocks, fill, block joints and glulam options. The rows that depart from the
rules are applied afterwards (r0_departures); the values the rules leave open
come from open_value_choices.
"""

import board_layouts as bl
import open_value_choices as choice
from catalogue_keys import NSI, VARIANT_NAMES, compose_code, height_mm
from section_record import AKUSTIK_WT, C24, BottomBlock, Layer, SectionRecord, TopBlock


def pick(table, height):
    return table.get(height, table["rest"])


class Builder:
    """Stacks layers bottom-up, each with the material of its role."""

    def __init__(self, nsi):
        self.nsi = nsi
        self.layers = []

    def add(self, role, layout, thickness, cross=0, share=0, material=None):
        if material is None:
            material = choice.ROLE_MATERIALS[role]
            if self.nsi:
                material = choice.NSI_ROLE_MATERIALS.get(role, material)
        self.layers.append(Layer(role, layout, thickness, material, cross, share))
        return self.layers[-1]

    def thickness(self):
        return sum(layer.thickness for layer in self.layers)


def soffit_values(profile):
    """Visible soffit by profile: closed 482, low-absorbing 481, absorbing 480."""
    return {
        482: dict(material=C24, finger_joint=1, share=100, boards=(115, 0), ql=100, slots=0, load=0.0),
        481: dict(material=AKUSTIK_WT, finger_joint=0, share=100, boards=(115, 0), ql=100, slots=1, load=0.0),
        480: dict(material=AKUSTIK_WT, finger_joint=0, share=50, boards=(62, 1), ql=50, slots=1, load=1.0),
    }[profile]


def add_packages(b, model, variant, height, block):
    """The p and z layers and the intermediate cross layer above them."""
    p = {"0": 0, "26": 26.5, "26mw": 26.5, "53": 53}[variant.split("p")[1]]
    z = int(variant[1:variant.index("p")])
    if block and p == 53:
        b.add("block_p", bl.BLOCK_P_LOWER, 26.5)
        b.add("block_p", bl.BLOCK_P_UPPER, 26.5)
    elif block and p:
        b.add("block_p", bl.BLOCK_P_LOWER, 26.5)
    elif p:
        b.add("p", bl.P_LAYER, p)
    if z == 26:
        b.add("z", bl.Z_LAYER, 26.5)
    elif z == 53:
        split = choice.Z53_TWO_LAYERS.get((model, variant))
        if split == "all" or (split == "upto290" and height <= 290):
            b.add("z", bl.Z_LAYER, 26.5)
            b.add("z2", bl.Z53_SECOND_ALT if block else bl.Z53_SECOND, 26.5)
        else:
            b.add("z", bl.Z_LAYER, 53)
    elif z == 80:
        layout = bl.BLOCK_Z80 if block else bl.Z_LAYER
        if p == 0:
            b.add("z80", layout, 40)
            b.add("z80", layout, 40)
        else:
            b.add("z80", layout, 80)
    b.add("intermediate_cross", bl.INTERMEDIATE_CROSS, 20, cross=1, share=100)


def bv_web(height, plate, top_part):
    """Web thickness from 310 bv: it grows up to 350 bv and then stays."""
    return min(height, 350) - plate - top_part


def ribbed(key, variant, height):
    nsi = key.surface == NSI
    b = Builder(nsi)
    record_top = None
    if nsi:
        b.add("nsi_soffit", bl.NSI_SOFFIT, 38.5)
        b.add("nsi_bottom_cross", bl.NSI_BOTTOM_CROSS, 20, cross=1, share=100)
        b.add("first_web", bl.NSI_WEB, 26.5)
    else:
        soffit = soffit_values(key.profile)
        b.add("soffit", bl.VISIBLE_SOFFIT, 12, material=soffit["material"])
        b.add("bottom_cross", bl.BOTTOM_CROSS, 20, cross=1, share=soffit["share"]).cross_board = soffit["boards"]
        if variant == "z0p0":
            b.add("rib_a", bl.RIB_A, 26.5)
            b.add("rib_b", bl.RIB_B, 26.5)
        else:
            add_packages(b, key.model, variant, height, block=False)
    plate = b.thickness()
    web_layout = bl.NSI_WEB if nsi else bl.WEB
    if key.model == 174:
        top_table, upper_bv = choice.RIB_174[variant]
        if height <= 290:
            upper = 26.5 if height == 210 and variant in choice.THICK_UPPER_FLANGE_210 else 20
            top = pick(top_table, height)
            web = height - plate - upper - top
            rib = [("upper_flange", bl.NSI_UPPER_FLANGE if nsi else bl.UPPER_FLANGE, upper),
                   ("top_flange", bl.NSI_TOP_FLANGE if nsi else bl.TOP_FLANGE, top)]
        else:
            web = bv_web(height, plate, upper_bv + 60)
            rib = [("upper_flange", bl.NSI_UPPER_FLANGE if nsi else bl.UPPER_FLANGE, upper_bv),
                   ("top_flange_bv", bl.NSI_TOP_FLANGE_BV if nsi else bl.TOP_FLANGE_BV, max(60, height - 290))]
    else:
        r_top, d = pick(choice.R_TOP[(key.model, variant)], height)
        web = height - plate - r_top - d
        rib = [("r_top_flange", bl.NSI_R_TOP_FLANGE if nsi else bl.R_TOP_FLANGE, r_top)]
        record_top = TopBlock(d, 50 if nsi else 54)
    assert web == 0 or web >= 13, (key, web)
    if web:
        b.add("web", web_layout, web)
    for role, layout, thickness in rib:
        layer = b.add(role, layout, thickness)
        if not web:
            layer.material = choice.NO_WEB_RIB_MATERIAL
    record = SectionRecord(b.layers)
    record.top = record_top
    record.fill_kind = 1
    if nsi:
        record.finger_joint_bottom = 1
    else:
        record.finger_joint_bottom = soffit["finger_joint"]
        record.extra_dead_load = soffit["load"]
    record.absorber = 3 if variant == "z26p26mw" else 0
    if height >= 310:
        record.block_joints = {record.n - 1}
    upper = record.layer_by_role("upper_flange")
    if upper and web:
        record.glulam = {upper}
    return record


def block_k5(key, variant, height):
    nsi = key.surface == NSI
    b = Builder(nsi)
    record_bottom = None
    if nsi:
        b.add("nsi_soffit", bl.NSI_SOFFIT, 38.5)
        b.add("nsi_bottom_cross", bl.NSI_BOTTOM_CROSS, 20, cross=1, share=100)
        plate = 58.5
    else:
        soffit = soffit_values(key.profile)
        record_bottom = BottomBlock(12, 20, 0, 625, soffit["ql"], soffit["slots"], soffit["boards"])
        if variant == "z0p0":
            b.add("block_base", bl.BLOCK_BASE, 26.5)
        else:
            add_packages(b, 178, variant, height, block=True)
        plate = 32 + b.thickness()
    top_table, flange = choice.BLOCK_K5[variant]
    top = pick(top_table, height)
    web_layout = bl.NSI_BLOCK_WEB if nsi else bl.BLOCK_WEB
    if variant == "z53p53" and height == 210:
        # no room for a web: a solid lamella under the block top, no cavity
        b.add("block_solid", bl.BLOCK_SOLID_617, 26.5)
        b.add("block_top", bl.BLOCK_TOP, height - plate - 26.5)
    elif height <= 290:
        b.add("block_web", web_layout, height - plate - 20 - top)
        b.add("block_cross", bl.NSI_INTERMEDIATE_CROSS if nsi else bl.INTERMEDIATE_CROSS, 20,
              cross=1, share=100)
        b.add("block_top", bl.NSI_BLOCK_TOP if nsi else bl.BLOCK_TOP, top)
    else:
        b.add("block_web", web_layout, bv_web(height, plate, flange + 33 + 27))
        b.add("block_flange", bl.NSI_BLOCK_FLANGE if nsi else bl.BLOCK_FLANGE, flange)
        b.add("block_filler_bv", bl.NSI_BLOCK_FILLER_BV if nsi else bl.BLOCK_FILLER_BV, max(33, height - 317))
        b.add("block_top_bv", bl.NSI_BLOCK_TOP_BV if nsi else bl.BLOCK_TOP_BV, 27)
    record = SectionRecord(b.layers)
    record.bottom = record_bottom
    record.fill_kind = 2
    record.finger_joint_bottom = 1 if nsi else 0
    record.extra_dead_load = 0.0 if nsi else soffit["load"]
    record.absorber = 1 if variant == "z26p26mw" else 0
    if height >= 310:
        record.block_joints = {record.n - 2}
        record.glulam = {record.layer_by_role("block_flange")}
    return record


def block_k(key, height):
    nsi = key.surface == NSI
    b = Builder(nsi)
    if nsi:
        b.add("nsi_soffit", bl.NSI_SOFFIT, 38.5)
        b.add("nsi_bottom_cross", bl.NSI_BOTTOM_CROSS, 20, cross=1, share=100)
        lower, top = choice.BLOCK_K_NSI[height]
    else:
        lower, top = choice.BLOCK_K[height]
    for thickness in lower:
        b.add("blockk_layer", bl.BLOCKK_LAYER, thickness)
    b.add("blockk_top", bl.BLOCKK_TOP, top)
    record = SectionRecord(b.layers)
    if nsi:
        record.finger_joint_bottom = 1
    else:
        soffit = soffit_values(key.profile)
        record.bottom = BottomBlock(12, 20, 0, 625, soffit["ql"], soffit["slots"], soffit["boards"])
        record.extra_dead_load = soffit["load"]
    if height != 70 and not (nsi and height == 110):
        record.glulam = {record.n - 1}
    return record


def acoustic(key, variant, height):
    b = Builder(False)
    b.add("acoustic_profile", bl.ACOUSTIC_PROFILES[key.profile], 19)
    b.add("acoustic_carrier", bl.ACOUSTIC_CARRIER, 26.5)
    insulated = variant in ("z0qld", "z26qld")
    b.add("acoustic_cross", bl.ACOUSTIC_CROSS, 20, cross=1, share=50).cross_board = (115, 1 if insulated else 0)
    record_glulam = {1}
    if key.model == 179:
        webs = {90: (), 110: (20,), 130: (20, 20), 150: (40, 20)}[height]
        for thickness in webs:
            b.add("acoustic_web_k", bl.ACOUSTIC_WEB_K, thickness)
        b.add("acoustic_top_k", bl.ACOUSTIC_TOP_K, 24.5)
        if height >= 130:
            record_glulam = {len(b.layers) - 1}
        fill_kind = 0
    else:
        if variant == "z26qld":
            b.add("acoustic_z", bl.ACOUSTIC_Z_LAYER, 26.5)
        plate = b.thickness()
        top_table, flange = choice.ACOUSTIC_K5[variant]
        if height <= 290:
            top = pick(top_table, height)
            b.add("acoustic_web_k5", bl.ACOUSTIC_WEB_K5, height - plate - 20 - top)
            b.add("acoustic_cross", bl.ACOUSTIC_CROSS, 20, cross=1, share=50)
            b.add("acoustic_top_k5", bl.ACOUSTIC_TOP_K5, top)
        else:
            b.add("acoustic_web_k5", bl.ACOUSTIC_WEB_K5, bv_web(height, plate, flange + 33 + 27))
            b.add("acoustic_flange_bv", bl.ACOUSTIC_FLANGE_BV, flange)
            b.add("acoustic_filler_bv", bl.ACOUSTIC_FILLER_BV, max(33, height - 317))
            b.add("acoustic_top_k5_bv", bl.ACOUSTIC_TOP_K5_BV, 27)
            record_glulam = {len(b.layers) - 2}
        fill_kind = 2
    record = SectionRecord(b.layers)
    record.glulam = record_glulam
    record.fill_kind = fill_kind
    record.finger_joint_bottom = 1
    record.extra_dead_load = 1.85 if insulated else 0.85
    record.absorber = 2
    if height >= 310:
        record.block_joints = {record.n - 2}
    return record


def rule_build_up(key):
    """The R-0 record of a key as the build-up rules give it, before the
    listed departures; fill area and derived widths included."""
    variant = VARIANT_NAMES[key.variant]
    height = height_mm(key.height)
    if key.model in (174, 175, 176):
        record = ribbed(key, variant, height)
    elif key.model == 178:
        record = block_k5(key, variant, height)
    elif key.model == 177:
        record = block_k(key, height)
    else:
        record = acoustic(key, variant, height)
    if (key.model, key.surface, key.variant) in choice.GLULAM_BOTH_GROUPS:
        record.glulam |= {1}
    if compose_code(key, "R-0") in choice.DIVISOR_ZERO_ROWS:
        record.material_divisor = 0.0
    carrier = choice.SHARE_ON_LONGITUDINAL
    if key.model == carrier["model"] and key.variant in carrier["variants"]:
        record.layers[record.layer_by_role(carrier["role"]) - 1].share = 100
    record.dims = choice.DIMENSION_LINES["R-0"](record.n)
    record.derive_by_overlap()
    return record

"""Our choices for the catalogue values the build-up rules leave open.

Every value here was chosen by us; where an example record or a listed
departing row implies a value (a departure "X in GL24h instead of C24" means
the group's own value is C24), the choice follows it, and the comment says
which row it follows. Nothing else in the generator decides such a value.

Groups are named by model row and variant name; heights are in mm. A table
of thicknesses by height gives per-height values with "rest" for the others.
"""

from section_record import C24, GL24H

# --- Splits of the additional layers (p and z packages) -------------------
# RippeK5 family: a 53 mm p package is one 53 mm layer; a 53 mm z package is
# one 53 mm layer, except in RippeK5 z53 p0 up to 290, where it is the z layer
# under the z53 second layer (26.5 mm each). An 80 mm z package is two 40 mm
# layers with p0 and one 80 mm layer with p26 and p53 (the residual sections
# keep 12 of 40 mm and 52 of 80 mm). Eight layers at most leave no other split.
# BlockK5: a 53 mm p package is two 26.5 mm layers (lower and upper block p
# layout), a 26.5 mm p package the lower one; z53 p0 is the z layer under the
# alternative z53 second layer; the other z53 packages are one 53 mm layer.
Z53_TWO_LAYERS = {(174, "z53p0"): "upto290", (178, "z53p0"): "all"}

# --- Materials of the layer roles -------------------------------------------
# Rib layers of RippeK5 in GL24h as in "RippeK5 z0 p0 a0 150"; p, z and cross
# layers of the plate C24; z80 layers GL24h like the residual z80 layers; the
# BlockK5 block web, cross layer and top up to 290 C24 ("BlockK5 z80 p0 a0 190
# R90"), its bv flange, filler and top GL24h; the acoustic profile layer C24
# (its finger joint stays on, which "Akustik WT" would switch off).
ROLE_MATERIALS = {
    "soffit": C24, "bottom_cross": C24, "rib_a": GL24H, "rib_b": GL24H,
    "p": C24, "z": C24, "z2": C24, "z80": GL24H, "intermediate_cross": C24,
    "web": GL24H, "first_web": GL24H, "upper_flange": GL24H, "top_flange": GL24H,
    "top_flange_bv": GL24H, "r_top_flange": GL24H,
    "nsi_soffit": C24, "nsi_bottom_cross": C24,
    "block_base": C24, "block_p": C24, "block_web": C24, "block_cross": C24,
    "block_top": C24, "block_flange": GL24H, "block_filler_bv": GL24H,
    "block_top_bv": GL24H, "block_solid": C24,
    "blockk_layer": C24, "blockk_top": C24,
    "acoustic_profile": C24, "acoustic_carrier": C24, "acoustic_cross": C24,
    "acoustic_z": C24, "acoustic_web_k5": C24, "acoustic_top_k5": C24,
    "acoustic_flange_bv": GL24H, "acoustic_filler_bv": GL24H,
    "acoustic_top_k5_bv": GL24H, "acoustic_web_k": GL24H, "acoustic_top_k": C24,
}
# With the NSI soffit the block cross layer and block top are GL24h and the
# r top flange is C24.
NSI_ROLE_MATERIALS = {"block_cross": GL24H, "block_top": GL24H, "r_top_flange": C24}
# Rib layers of rows without a web (the lowest height of a group) are C24:
# "RippeK5 z26 p26 150", "RippeK5 z80 p26 210", "RippeK5 z26 p26mw 150" and
# "RippeK5 r50 z26 p53 a0 210" all store C24 there.
NO_WEB_RIB_MATERIAL = C24

# --- Rib thicknesses of RippeK5 (model 174) ----------------------------------
# Top flange up to 290 by height; the web takes the rest of the height. From
# 310 bv the upper flange has the thickness given here and the web keeps its
# 350 bv thickness. z0 p0: 25 at 150 ("RippeK5 z0 p0 a0 150"), 25.5 above
# (the fill areas grow by 80 cm2 from 150 to 170); z26 p0 25.5 and upper flange
# 19 ("RippeK5 z26 p0 a0 230 R30", the 18.5 mm departures at 410 and 430);
# z26 p26mw 25 to 210 and 25.5 above (its residual-section departures); z53 p0
# 25.5 at 230; z53 p26 25 at 270 and 290; z80 p0 18 at 190 and 25 at 270;
# z80 p53 25 at 290; z53 p53 25.5 above the 230 build-up.
RIB_174 = {
    "z0p0": ({150: 25, "rest": 25.5}, 19.5),
    "z26p0": ({"rest": 25.5}, 19),
    "z26p26mw": ({150: 25, 170: 25, 190: 25, 210: 25, "rest": 25.5}, 19.5),
    "z26p26": ({150: 25, 170: 25, 190: 25, 210: 25, "rest": 25.5}, 19.5),
    "z26p53": ({"rest": 18.5}, 19),
    "z53p0": ({170: 25, 190: 25, 210: 25, "rest": 25.5}, 19.5),
    "z53p26": ({170: 18.5, "rest": 25}, 19),
    "z53p53": ({"rest": 25.5}, 18.5),
    "z80p0": ({190: 18, "rest": 25}, 18.5),
    "z80p26": ({"rest": 25}, 19),
    "z80p53": ({"rest": 25}, 18.5),
}
# The upper flange is 20 mm up to 290, 26.5 mm in these height-210 rows.
THICK_UPPER_FLANGE_210 = ("z53p53", "z80p26")

# --- r top flange and top block d of RippeK5 r25 and r50 ---------------------
# (r top flange, d) by height; the web takes the rest. Follows "RippeK5 r25
# z0 p0 a0 150", the r25 z26 p0 270 and r50 z26 p0 190 departures, the
# one-layer "RippeK5 r50 z26 p53 a0 210 R30", the 26.5 mm r top flange of r25
# z26 p26mw from 210 and the rule build-ups behind the "height plus 20" rows.
R_TOP = {
    (175, "z0p0"): {"rest": (20, 25)},
    (175, "z26p0"): {"rest": (26.5, 25.5)},
    (175, "z26p26mw"): {150: (20, 25), 170: (20, 25), 190: (20, 25), "rest": (26.5, 25.5)},
    (175, "z26p26"): {150: (20, 25), 170: (20, 25), 190: (20, 25), "rest": (26.5, 25.5)},
    (175, "z26p53"): {"rest": (26.5, 25.5)},
    (175, "z53p0"): {"rest": (20, 25)},
    (175, "z53p26"): {"rest": (26.5, 25.5)},
    (175, "z53p53"): {"rest": (26.5, 25.5)},
    (175, "z80p0"): {"rest": (26.5, 25)},
    (175, "z80p26"): {"rest": (26.5, 25)},
    (175, "z80p53"): {290: (26.5, 25.5), "rest": (20, 25)},
    (176, "z0p0"): {"rest": (26.5, 52)},
    (176, "z26p0"): {"rest": (20, 51.5)},
    (176, "z26p26mw"): {"rest": (26.5, 52)},
    (176, "z26p26"): {"rest": (26.5, 52)},
    (176, "z26p53"): {"rest": (26.5, 52)},
    (176, "z53p0"): {"rest": (26.5, 52)},
    (176, "z53p26"): {"rest": (26.5, 52)},
    (176, "z53p53"): {290: (26.5, 52.5), "rest": (20, 52)},
    (176, "z80p0"): {"rest": (26.5, 51.5)},
    (176, "z80p26"): {"rest": (20, 51.5)},
}

# --- BlockK5 (model 178): block top up to 290 by height, block flange bv ----
# z0 p0 flange 19.5 ("BlockK5 z0 p0 a0 450 bv"); z80 p0 top 18 ("BlockK5 z80
# p0 a0 190 R90"); z80 p53 flange 18.5 ("BlockK5 z80 p53 a0 450 bv R90");
# z53 p53 top 25.5 (its 210 and 230 rows); z26 p0 top 25 (its 210 departure);
# z53 p0 top 25.5 at 230 ("BlockK5 z53 p0 a0 230 R30"), 25 below like RippeK5.
BLOCK_K5 = {
    "z0p0": ({"rest": 25}, 19.5),
    "z26p0": ({"rest": 25}, 19),
    "z26p26mw": ({"rest": 25}, 19.5),
    "z26p26": ({"rest": 25}, 19.5),
    "z26p53": ({"rest": 18.5}, 19),
    "z53p0": ({170: 25, 190: 25, 210: 25, "rest": 25.5}, 19.5),
    "z53p26": ({"rest": 18.5}, 19),
    "z53p53": ({"rest": 25.5}, 18.5),
    "z80p0": ({"rest": 18}, 18.5),
    "z80p26": ({"rest": 25}, 19),
    "z80p53": ({"rest": 25}, 18.5),
}

# --- AkustikK5klassik (model 180): acoustic top K5 by height, flange bv -------
# z0: flange 18.5 ("AkustikK5klassik z0 310 bv 625 105 20"), top 25 at 190
# ("AkustikK5klassik z0 ql d 190 625 105 20 R30") and 18 at 130, so the lowest
# web is 26.5 mm and the fill areas of the model stay within 70 to 763 cm2;
# z26 ql d top 18 (its R60 row at 150).
ACOUSTIC_K5 = {
    "z0": ({130: 18, "rest": 25}, 18.5),
    "z0qld": ({130: 18, "rest": 25}, 18.5),
    "z26qld": ({"rest": 18}, 19),
}

# --- BlockK (model 177): BlockK layers under the BlockK top, by height --------
# "BlockK z0 p0 a0 70" has 20 and 18 mm; the NSI rows 26.5 (and 20) under 25.
BLOCK_K = {
    70: ((20,), 18), 90: ((20, 20), 18), 110: ((26.5, 26.5), 25),
    130: ((26.5, 26.5, 20), 25),
}
BLOCK_K_NSI = {110: ((26.5,), 25), 130: ((26.5, 20), 25)}

# --- Options --------------------------------------------------------------
# A joint-byte pair whose option is not set carries the material item of its
# layer, as the editor writes it (SectionRecord.glulam_pairs).
# Rows that keep "no glulam" set beside the flange option, like the complete
# record "RippeK5 z0 p0 a0 150": all RippeK5 z0 p0 rows of the visible surface.
GLULAM_BOTH_GROUPS = ((174, 12, 500),)
# Of the sixteen RippeK5 rows whose bv block joint lies lower: these use the
# joint two and three layers below the top.
BLOCK_JOINT_LOWER = {(174, 506, 481): 2, (174, 508, 480): 3}
# Rows storing the analysis divisor 0.0 (the loader uses 1.0 anyway).
DIVISOR_ZERO_ROWS = ("RippeK5 r25 z0 p0 NSI 150", "RippeK5 r25 z0 p0 NSI 170",
                     "RippeK5 r25 z0 p0 NSI 190")
# The 99 records that store share 100 on a layer that is not a cross layer:
# the acoustic carrier of the AkustikK5klassik rows with an insulated cross layer.
SHARE_ON_LONGITUDINAL = {"model": 180, "variants": (512, 513), "role": "acoustic_carrier"}

# --- Rows that break the height rule: which layer holds the difference -----
# A missing 26.5 mm is the 53 mm layer of the row held as 26.5 mm; an extra
# 20 mm, or the lower build-up of "RippeK5 z53 p53 a0 250" to 290 and of r25
# z53 p53 a50g 270 and 290, is in the web.
SHORT_53_LAYER = {(174, 504, 482): "p", (174, 506, 480): "z"}

# --- Values the loader replaces --------------------------------------------
# Every residual record stores the reference values 100, 100, 0, 1, 1 and the
# divisor 1, like the R-0 records.

# --- Dimension-line fields (7054, 7055) per fire class -----------------------
DIMENSION_LINES = {"R-0": lambda n: (3, n), "R-30": lambda n: (1, 3),
                   "R-60": lambda n: (1, n), "R-90": lambda n: (1, n)}

# --- Fill areas (cm2 per element) ----------------------------------------
# The fill area grows with the open width of the layers above the plate
# (element or acoustic inner width less the net width, times the thickness).
# Each group has anchor rows (height: area); the other rows take the nearest
# anchor at or below them (else the lowest above) plus the change of open area.
# Given values: "RippeK5 z0 p0 a0 150" to 290, "RippeK5 z0 p0 NSI 150",
# "RippeK5 z26 p0 a0 230", "RippeK5 z26 p26 170", "RippeK5 r25 z26 p26 150",
# "RippeK5 r25 z80 p26 230", "BlockK5 z0 p0 a0 450 bv" and
# "AkustikK5klassik z26 ql d 150 625 105 20"; the others are ours, set so the
# tables keep their stated bounds.
FILL_ANCHORS = {
    (174, 12, "z0p0"): {150: 303, 170: 383, 190: 465, 210: 547, 230: 629, 250: 711,
                        270: 793, 290: 874},
    (174, 13, "z0p0"): {150: 283},
    (174, 12, "z26p0"): {230: 528},
    (174, 12, "z26p26mw"): {150: 176},
    (174, 12, "z26p26"): {170: 256},
    (174, 12, "z26p53"): {170: 77},
    (174, 12, "z53p0"): {170: 258},
    (174, 12, "z53p26"): {170: 121},
    (174, 12, "z53p53"): {210: 134},
    (174, 12, "z80p0"): {190: 157},
    (174, 12, "z80p26"): {210: 129},
    (174, 12, "z80p53"): {230: 80},
    (175, 13, "z0p0"): {150: 341},
    (175, 12, "z0p0"): {150: 341},
    (175, 12, "z26p0"): {150: 332},
    (175, 12, "z26p26mw"): {150: 142},
    (175, 12, "z26p26"): {150: 137},
    (175, 12, "z26p53"): {210: 276},
    (175, 12, "z53p0"): {170: 300},
    (175, 12, "z53p26"): {210: 276},
    (175, 12, "z53p53"): {210: 186},
    (175, 12, "z80p0"): {210: 276},
    (175, 12, "z80p26"): {230: 323},
    (175, 12, "z80p53"): {230: 158},
    (176, 13, "z0p0"): {190: 330},
    (176, 12, "z0p0"): {190: 330},
    (176, 12, "z26p0"): {190: 493},
    (176, 12, "z26p26mw"): {210: 330},
    (176, 12, "z26p26"): {210: 330},
    (176, 12, "z26p53"): {210: 233},
    (176, 12, "z53p0"): {210: 330},
    (176, 12, "z53p26"): {210: 233},
    (176, 12, "z53p53"): {230: 240},
    (176, 12, "z80p0"): {230: 300},
    (176, 12, "z80p26"): {230: 240},
    (178, 13, "z0p0"): {150: 265},
    (178, 12, "z0p0"): {450: 1011},
    (178, 12, "z26p0"): {150: 200},
    (178, 12, "z26p26mw"): {170: 190},
    (178, 12, "z26p26"): {170: 190},
    (178, 12, "z26p53"): {190: 150},
    (178, 12, "z53p0"): {170: 190},
    (178, 12, "z53p26"): {190: 150},
    (178, 12, "z53p53"): {230: 190},
    (178, 12, "z80p0"): {190: 150},
    (178, 12, "z80p26"): {230: 190},
    (178, 12, "z80p53"): {250: 180},
    (180, 181, "z0"): {130: 82},
    (180, 181, "z0qld"): {130: 82},
    (180, 181, "z26qld"): {150: 70},
}
# Open width is measured against the element width, in the acoustic models
# against the 575 mm between the edges of their cross layers.
FILL_INNER_WIDTH = {178: 625, 174: 625, 175: 625, 176: 625, 180: 575}

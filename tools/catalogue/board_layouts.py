"""Board layouts of the catalogue's layers.

A layout is (boards b1.., joints f1..), widths in mm across the 625 mm
element: joint f1 is the left margin, joint f(k+1) the gap before board k+1.
The right margin is what is left of the width and is never stored.
"""

# RippeK5 family, visible soffit
VISIBLE_SOFFIT = ((625,), (0,))
BOTTOM_CROSS = ((625,), (0,))
RIB_A = ((120, 134, 125), (8, 122, 116))
RIB_B = ((116, 134, 125), (8, 126, 116))
P_LAYER = ((106, 115, 106), (8, 145, 145))
Z_LAYER = ((298, 319), (8, 0))
Z53_SECOND = ((109, 115, 134, 134, 125), (8, 0, 0, 0, 0))
Z53_SECOND_ALT = ((90, 134, 134, 134, 125), (8, 0, 0, 0, 0))
INTERMEDIATE_CROSS = ((617,), (8,))
WEB = ((70, 75, 70), (54, 155, 155))
UPPER_FLANGE = ((110, 115, 110), (54, 95, 95))
TOP_FLANGE = ((129, 134, 129), (54, 67, 67))
TOP_FLANGE_BV = ((120, 160, 120), (54, 63, 63))
R_TOP_FLANGE = ((90, 95, 90), (54, 125, 125))

# NSI soffit and the rib layouts above it, shifted to the narrower plate
NSI_SOFFIT = ((186, 220, 215), (4, 0, 0))
NSI_BOTTOM_CROSS = ((621,), (4,))
NSI_WEB = ((70, 75, 70), (50, 155, 155))
NSI_UPPER_FLANGE = ((110, 115, 110), (50, 95, 95))
NSI_TOP_FLANGE = ((129, 134, 129), (50, 67, 67))
NSI_TOP_FLANGE_BV = ((120, 160, 120), (50, 62, 62))
NSI_R_TOP_FLANGE = ((90, 95, 90), (50, 125, 125))

# BlockK5
BLOCK_BASE = ((81, 75, 70), (8, 190, 201))
BLOCK_P_LOWER = ((81, 115, 70), (8, 170, 181))
BLOCK_P_UPPER = ((70, 115, 70), (8, 181, 181))
BLOCK_Z80 = ((186, 220, 211), (8, 0, 0))
BLOCK_WEB = ((70, 75, 70), (8, 201, 201))
BLOCK_TOP = ((110, 115, 75, 115, 110), (54, 0, 0, 0, 0))
BLOCK_TOP_BV = ((525,), (54,))
BLOCK_FILLER_BV = ((617,), (8,))
BLOCK_FLANGE = ((110, 115, 110), (8, 141, 141))
BLOCK_SOLID_617 = ((81, 134, 134, 134, 134), (8, 0, 0, 0, 0))
NSI_BLOCK_WEB = ((70, 75, 70), (4, 201, 201))
NSI_INTERMEDIATE_CROSS = ((617,), (4,))
NSI_BLOCK_TOP = ((110, 115, 75, 115, 110), (50, 0, 0, 0, 0))
NSI_BLOCK_TOP_BV = ((525,), (50,))
NSI_BLOCK_FILLER_BV = ((617,), (4,))
NSI_BLOCK_FLANGE = ((110, 115, 110), (4, 141, 141))

# BlockK
BLOCKK_LAYER = ((90, 115, 115, 62, 115, 97), (8, 4, 5, 5, 5, 4))
BLOCKK_TOP = ((44, 115, 115, 62, 115, 51), (54, 4, 5, 5, 5, 4))

# Acoustic models
ACOUSTIC_PROFILES = {
    483: ((105,) * 5, (10, 20, 20, 20, 20)),
    484: ((95,) * 5, (15, 30, 30, 30, 30)),
    485: ((108,) * 5, (4, 16, 16, 16, 16)),
}
ACOUSTIC_CARRIER = ((75,) * 5, (25, 50, 50, 50, 50))
ACOUSTIC_CROSS = ((575,), (25,))
ACOUSTIC_Z_LAYER = ((277, 298), (25, 0))
ACOUSTIC_WEB_K5 = ((75, 75, 75), (25, 175, 175))
ACOUSTIC_TOP_K5 = ((89, 95, 95, 95, 89), (81, 0, 0, 0, 0))
ACOUSTIC_TOP_K5_BV = ((463,), (77,))
ACOUSTIC_FLANGE_BV = ((115, 115, 115), (25, 115, 115))
ACOUSTIC_FILLER_BV = ((575,), (25,))
ACOUSTIC_WEB_K = ((109, 115, 115, 115, 109), (25, 3, 3, 3, 3))
ACOUSTIC_TOP_K = ((53, 115, 115, 115, 53), (81, 3, 3, 3, 3))

# New bottom layers of the residual sections after 30 and 60 minutes of fire
RESIDUAL_Z53 = Z53_SECOND
RESIDUAL_Z53_P0 = Z_LAYER
RESIDUAL_Z80 = BLOCK_Z80
RESIDUAL_PLATE_LAMELLA = BLOCK_Z80
RESIDUAL_PLATE_CROSS = INTERMEDIATE_CROSS

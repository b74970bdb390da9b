"""Keys and type codes of the catalogue rows.

A key is five text-table rows: model (label row), surface (label row),
layer variant (message row), profile (message row) and height (message row).
"""

from collections import namedtuple

Key = namedtuple("Key", "model surface variant profile height")

MODEL_TOKENS = {
    174: "RippeK5", 175: "RippeK5 r25", 176: "RippeK5 r50", 177: "BlockK",
    178: "BlockK5", 179: "AkustikKklassik", 180: "AkustikK5klassik",
}
ACOUSTIC_MODELS = (179, 180)
VISIBLE, NSI, NO_CHOICE = 12, 13, 181
VARIANT_TOKENS = {
    500: "z0 p0", 501: "z26 p0", 502: "z26 p26", 503: "z26 p26mw", 504: "z26 p53",
    505: "z53 p0", 506: "z53 p26", 507: "z53 p53", 508: "z80 p0", 509: "z80 p26",
    510: "z80 p53", 511: "z0", 512: "z0 ql d", 513: "z26 ql d",
}
# Short names the build-up rules use for the variants of the ribbed and block models
VARIANT_NAMES = {
    500: "z0p0", 501: "z26p0", 502: "z26p26", 503: "z26p26mw", 504: "z26p53",
    505: "z53p0", 506: "z53p26", 507: "z53p53", 508: "z80p0", 509: "z80p26",
    510: "z80p53", 511: "z0", 512: "z0qld", 513: "z26qld",
}
SOFFIT_TOKENS = {480: "a50g Akustik", 481: "a0 Akustik", 482: "a0"}
ACOUSTIC_PROFILE_TOKENS = {483: "625 105 20", 484: "625 95 30", 485: "625 54 8"}
FIRE_CLASSES = ("R-0", "R-30", "R-60", "R-90")
FIRE_SUFFIX = {"R-0": "", "R-30": " R30", "R-60": " R60", "R-90": " R90"}

SURFACE_ORDER = (NSI, VISIBLE, NO_CHOICE)
PROFILE_ORDER = (482, 481, 480, 483, 484, 485)


def height_row(height_mm):
    return 514 + (height_mm - 70) // 20


def height_mm(row):
    return 70 + 20 * (row - 514)


def height_tokens(height):
    return f"{height} bv" if height >= 310 else str(height)


def compose_code(key, fire_class):
    """The type code of a row: model, variant, soffit, height, profile, class."""
    tokens = [MODEL_TOKENS[key.model], VARIANT_TOKENS[key.variant]]
    if key.model not in ACOUSTIC_MODELS:
        tokens.append("NSI" if key.surface == NSI else SOFFIT_TOKENS[key.profile])
    tokens.append(height_tokens(height_mm(key.height)))
    if key.model in ACOUSTIC_MODELS:
        tokens.append(ACOUSTIC_PROFILE_TOKENS[key.profile])
    return " ".join(tokens) + FIRE_SUFFIX[fire_class]


def sort_order(key):
    return (key.model, SURFACE_ORDER.index(key.surface), key.variant,
            PROFILE_ORDER.index(key.profile), key.height)


# The R-0 table as the catalogue lists it: model, variants, soffits, first and
# last height. "NSI" is surface 13 with the closed profile; "three" are the
# closed, low-absorbing and absorbing profiles on the visible surface.
_THREE = ((VISIBLE, 482), (VISIBLE, 481), (VISIBLE, 480))
_NSI_AND_THREE = ((NSI, 482),) + _THREE
_ACOUSTIC = tuple((NO_CHOICE, p) for p in (483, 484, 485))
R0_LISTING = (
    (174, (500,), _NSI_AND_THREE, 150, 450),
    (174, (501, 503, 502), _THREE, 150, 450),
    (174, (504, 505, 506), _THREE, 170, 450),
    (174, (507,), _THREE, 210, 450),
    (174, (508,), _THREE, 190, 450),
    (174, (509,), _THREE, 210, 450),
    (174, (510,), _THREE, 230, 450),
    (175, (500,), _NSI_AND_THREE, 150, 290),
    (175, (501, 503, 502), _THREE, 150, 290),
    (175, (504, 506, 507, 508), _THREE, 210, 290),
    (175, (505,), _THREE, 170, 290),
    (175, (509, 510), _THREE, 230, 290),
    (176, (500,), _NSI_AND_THREE, 190, 290),
    (176, (501,), _THREE, 190, 290),
    (176, (503, 502, 504, 505, 506), _THREE, 210, 290),
    (176, (507, 508, 509), _THREE, 230, 290),
    (177, (500,), ((NSI, 482),), 110, 130),
    (177, (500,), _THREE, 70, 130),
    (178, (500,), _NSI_AND_THREE, 150, 450),
    (178, (501,), _THREE, 150, 450),
    (178, (503, 502, 505), _THREE, 170, 450),
    (178, (504, 506, 508), _THREE, 190, 450),
    (178, (507,), _THREE, 210, 450),
    (178, (509,), _THREE, 230, 450),
    (178, (510,), _THREE, 250, 450),
    (179, (511, 512), _ACOUSTIC, 90, 150),
    (180, (511, 512), _ACOUSTIC, 130, 450),
    (180, (513,), _ACOUSTIC, 150, 450),
)


def r0_keys():
    keys = []
    for model, variants, soffits, first, last in R0_LISTING:
        for variant in variants:
            for surface, profile in soffits:
                for height in range(first, last + 1, 20):
                    keys.append(Key(model, surface, variant, profile, height_row(height)))
    return sorted(keys, key=sort_order)


def highest_fire_class(key):
    """0 R-0 .. 3 R-90: what the element's surface and variant admit."""
    if key.surface == NSI:
        return 2
    return {500: 0, 501: 1, 502: 1, 503: 2, 504: 1, 505: 2, 506: 2, 507: 2,
            508: 3, 509: 3, 510: 3, 511: 0, 512: 1, 513: 2}[key.variant]


#!/usr/bin/env python3
"""Expected values for the section analysis tests, worked out apart from the
program: the gamma method of mechanically jointed beams written from the
mechanics (parts as rigid bodies joined by the rolling-shear stiffness of the
cross layers, the neutral axis as the gamma-weighted centroid, stresses as a
normal part and a bending part, static moments as integrals of the stress
profile over the area below a height).

The program's own conventions enter only where they are choices, not
mechanics: the grade a part takes from its layers, the reference part with
gamma 1 (part 2 from the bottom), the test for turning the section over,
finger-joint factors, rolling shear over the share of the cross layer.

Run: python3 tests/section/gamma_reference.py
"""
import math

# Grade rows: E0,mean, Groll, fm, ft0, fc0, fv, fr (N/mm²).
GRADES = {
    "C24": (11000, 50, 24, 14, 21, 2.0, 1.1),
    "C30": (12000, 50, 30, 18, 23, 2.0, 1.1),
    "GL24h": (11600, 50, 24, 16.5, 24, 2.5, 1.1),
}
ITEM_GRADE = {0: "C24", 1: "C30", 2: "GL24h", 3: "C30"}


class Layer:
    def __init__(self, d, b, item=0, cross=False, share=100, joint_below=0, block_below=False):
        self.d, self.b, self.item, self.cross, self.share = d, b, item, cross, share
        self.joint_below = joint_below  # contact joint width under this layer
        self.block_below = block_below


def part_grade(layers):
    items = [l.item for l in layers]
    if 2 in items:
        return "GL24h"
    if 0 in items:
        return "C24"
    return "C30"


def build_parts(layers, length_mm):
    """Parts bottom to top with their geometry (heights from the bottom of
    the first layer given) and the connections between them."""
    y = 0.0
    parts, current, crosses = [], [], []
    for layer in layers:
        layer.y0, layer.y1 = y, y + layer.d
        y += layer.d
        if layer.cross:
            parts.append(current)
            crosses.append(layer)
            current = []
        else:
            current.append(layer)
    parts.append(current)
    out = []
    for k, ls in enumerate(parts):
        grade = GRADES[part_grade(ls)]
        area = sum(l.b * l.d for l in ls)
        yc = sum(l.b * l.d * (l.y0 + l.y1) / 2 for l in ls) / area
        inertia = sum(l.b * l.d ** 3 / 12 + l.b * l.d * ((l.y0 + l.y1) / 2 - yc) ** 2 for l in ls)
        out.append(dict(layers=ls, grade=grade, E=grade[0], A=area, yc=yc, I=inertia,
                        y0=ls[0].y0, y1=ls[-1].y1))
    for k, part in enumerate(out):
        if k == 1:
            part["gamma"] = 1.0
            continue
        cross = crosses[0] if k == 0 else crosses[1]
        above = layers[layers.index(cross) + 1]
        b = min(cross.joint_below, above.joint_below)
        K = out[0 if k == 0 else 1]["grade"][1] * b * cross.share / 100 / cross.d
        part["K"] = K
        part["gamma"] = 0.0 if length_mm == 0 else 1 / (1 + math.pi ** 2 * part["E"] * part["A"] / (K * length_mm ** 2))
    return out, crosses


def gamma_section(layers, length_mm):
    parts, crosses = build_parts(layers, length_mm)
    weights = [p["gamma"] * p["E"] * p["A"] for p in parts]
    y_na = sum(w * p["yc"] for w, p in zip(weights, parts)) / sum(weights)
    a2 = parts[1]["yc"] - y_na
    if -0.2 < a2 < 0:
        a2 = 0.0
        y_na = parts[1]["yc"]
    ei = sum(p["E"] * p["I"] + p["gamma"] * p["E"] * p["A"] * (p["yc"] - y_na) ** 2 for p in parts)
    h2 = parts[1]["y1"] - parts[1]["y0"]
    outside = a2 < 0 or a2 > h2 / 2 + crosses[0].d
    return dict(parts=parts, crosses=crosses, y_na=y_na, a2=a2, EI=ei, outside=outside)


def mirrored(layers):
    """The section upside down: contact joints move to the other face."""
    rev = list(reversed(layers))
    return [Layer(l.d, l.b, l.item, l.cross, l.share, rev[k - 1].joint_below if k else 0)
            for k, l in enumerate(rev)]


def analyse(layers, length_mm, unit_moment=100.0, unit_shear=100.0):
    """Analysis of the bearing layers; returns the section as analysed
    (turned over when the neutral axis is not in part 2) and its stresses."""
    sec = gamma_section(layers, length_mm)
    turned = False
    if sec["outside"]:
        layers = mirrored(layers)
        sec = gamma_section(layers, length_mm)
        turned = True
    sec["turned"] = turned
    sec["layers"] = layers
    M, Q, EI, yna = unit_moment * 1e6, unit_shear * 1e3, sec["EI"], sec["y_na"]
    for p in sec["parts"]:
        # sigma(y) = -M/EI * E * (gamma*(yc - yNA) + (y - yc)), tension positive
        p["zero"] = p["yc"] - p["gamma"] * (p["yc"] - yna)
        p["sigma"] = lambda y, p=p: -M / EI * p["E"] * (p["gamma"] * (p["yc"] - yna) + (y - p["yc"]))
        p["bottom"], p["top"], p["centroid"] = p["sigma"](p["y0"]), p["sigma"](p["y1"]), p["sigma"](p["yc"])

    def static_moment(height):
        s = 0.0
        for p in sec["parts"]:
            for l in p["layers"]:
                lo, hi = l.y0, min(l.y1, height)
                if hi > lo:
                    s += p["E"] * l.b * (p["zero"] * (hi - lo) - (hi ** 2 - lo ** 2) / 2)
        return s

    sec["joint_tau"] = []
    for k in range(len(layers) - 1):
        above = layers[k + 1]
        sec["joint_tau"].append(Q * static_moment(layers[k].y1) / (EI * above.joint_below))
    for p in sec["parts"]:
        p["tau"] = 0.0
        if p["bottom"] * p["top"] < 0:
            zz = p["zero"]
            layer = next(l for l in layers if zz < l.y1)
            p["S"] = static_moment(zz)
            p["tau"] = Q * p["S"] / (EI * round(layer.b))
    return sec


def fkz(d):
    return 1 - 6 / d


def resistances(sec, finger_bottom=False, finger_top=False, unit_moment=100.0):
    """+MRk, -MRk, QRk of the section as entered."""
    parts = sec["parts"]
    layers = sec["layers"]
    sign = -1.0 if sec["turned"] else 1.0
    # Parts and stresses of the section as entered under a positive moment.
    built = list(reversed(parts)) if sec["turned"] else parts
    def edges(p):
        if sec["turned"]:
            return sign * p["top"], sign * p["bottom"], sign * p["centroid"]
        return p["bottom"], p["top"], p["centroid"]
    bottom_lamella = layers[-1] if sec["turned"] else layers[0]
    top_lamella = layers[0] if sec["turned"] else layers[-1]
    pos, neg, npos, nneg = 0.0, 0.0, 0.0, 0.0
    for k, p in enumerate(built):
        fm, ft, fc = p["grade"][2], p["grade"][3], p["grade"][4]
        b, t, c = edges(p)
        fb_pos = fm * (fkz(bottom_lamella.d) if (k == 0 and finger_bottom) else 1)
        ft_neg = fm * (fkz(top_lamella.d) if (k == len(built) - 1 and finger_top) else 1)
        pos = max(pos, abs(b) / fb_pos, abs(t) / fm)
        neg = max(neg, abs(b) / fm, abs(t) / ft_neg)
        if len(parts) > 1:
            npos = max(npos, abs(c) / (ft if c > 0 else fc))
            nneg = max(nneg, abs(c) / (fc if c > 0 else ft))
    mpos = min(unit_moment / pos, unit_moment / npos if npos else 1e10)
    mneg = -min(unit_moment / neg, unit_moment / nneg if nneg else 1e10)
    return mpos, mneg


def shear_resistance(sec, fr_of_cross, unit_shear=100.0):
    """QRk from the zero-line and joint shear stresses of the section as
    analysed (the factors do not depend on the orientation)."""
    layers, parts = sec["layers"], sec["parts"]
    factors = [p["tau"] / p["grade"][5] for p in parts]
    owner = {}
    for p in parts:
        for l in p["layers"]:
            owner[id(l)] = p
    for k, tau in enumerate(sec["joint_tau"]):
        lo, hi = layers[k], layers[k + 1]
        cross = lo if lo.cross else hi if hi.cross else None
        if cross is not None:
            factors.append(abs(100 / cross.share * tau) / fr_of_cross)
        else:
            factors.append(abs(tau) / owner[id(lo)]["grade"][5])
    return unit_shear / max(factors)


def self_weight(layers):
    return sum(l.d * l.b * 5.09684e-4 * (l.share / 100 if l.cross else 1) for l in layers)


def report(name, sec, finger_bottom=False, finger_top=False):
    print(f"== {name}: turned={sec['turned']} EI={sec['EI']:.9e} a2={sec['a2']:.9f} yNA={sec['y_na']:.9f}")
    for k, p in enumerate(sec["parts"], 1):
        print(f"  part {k}: gamma={p['gamma']:.9f} K={p.get('K', 0):.9f} bottom={p['bottom']:.9f} top={p['top']:.9f}"
              f" centroid={p['centroid']:.9f} tau={p['tau']:.9f}")
    print("  joint tau:", ", ".join(f"{t:.9f}" for t in sec["joint_tau"]))
    mpos, mneg = resistances(sec, finger_bottom, finger_top)
    print(f"  MRk+={mpos:.9f} MRk-={mneg:.9f} QRk={shear_resistance(sec, 1.1):.9f}")


def main():
    w = 625
    one = [Layer(100, w, 0)]
    sec = gamma_section_single(one)
    print("== one layer:", sec)

    three = [Layer(40, w, 0, joint_below=0), Layer(30, w, 0, True, 100, 625), Layer(40, w, 0, joint_below=625)]
    report("40/30/40 l=4m", analyse(three, 4000))

    five = [Layer(30, 600, 1), Layer(20, 625, 0, True, 80, 560), Layer(40, 610, 0, joint_below=580),
            Layer(20, 625, 0, True, 100, 600), Layer(26.5, 620, 0, joint_below=590)]
    report("three parts l=5m", analyse(five, 5000), finger_bottom=True, finger_top=True)
    print("  self weight", self_weight(five))

    turned = [Layer(60, 625, 0), Layer(40, 625, 0, joint_below=600), Layer(30, 625, 0, True, 100, 610),
              Layer(30, 625, 1, joint_below=590)]
    report("turned l=3.2m", analyse(turned, 3200), finger_bottom=True)
    short = gamma_section(turned, 1600)
    print(f"== same section at l=1.6m: a2={short['a2']:.6f}, outside part 2: {short['outside']}")

    # Acoustic: first pass over all layers with layer 1 and the joint above it
    # at 0.747 of their widths, second pass over layers 3..5.
    acoustic = [Layer(25, 625 * 0.747, 3), Layer(20, 625, 0, joint_below=round(625 * 0.747)),
                Layer(40, 625, 0, joint_below=625), Layer(30, 625, 0, True, 100, 625),
                Layer(40, 625, 0, joint_below=625)]
    report("acoustic first pass l=4m", analyse(acoustic, 4000))
    print("  self weight", self_weight(acoustic))
    report("acoustic second pass l=4m", analyse(acoustic[2:], 4000))

    two_cross = acoustic[:2] + [Layer(40, w, 0, joint_below=625), Layer(30, w, 0, True, 100, w),
                                Layer(40, w, 0, joint_below=w), Layer(30, w, 0, True, 50, w),
                                Layer(40, w, 0, joint_below=w)]
    report("acoustic with two cross layers, second pass l=4m", analyse(two_cross[2:], 4000))

    # Three equal parts with a slightly heavier top part: a2 just below 0.
    for top in (40.2, 40.5):
        sym = [Layer(40, w, 0), Layer(30, w, 0, True, 100, w), Layer(40, w, 0, joint_below=w),
               Layer(30, w, 0, True, 100, w), Layer(top, w, 0, joint_below=w)]
        parts, _ = build_parts(sym, 4000)
        weights = [p["gamma"] * p["E"] * p["A"] for p in parts]
        y_na = sum(wt * p["yc"] for wt, p in zip(weights, parts)) / sum(weights)
        print(f"== top layer {top}: a2 before the clamp {parts[1]['yc'] - y_na:.6f}")


def gamma_section_single(layers):
    e = GRADES[part_grade(layers)][0]
    area = sum(l.b * l.d for l in layers)
    y = 0.0
    for l in layers:
        l.y0, l.y1 = y, y + l.d
        y += l.d
    yc = sum(l.b * l.d * (l.y0 + l.y1) / 2 for l in layers) / area
    inertia = sum(l.b * l.d ** 3 / 12 + l.b * l.d * ((l.y0 + l.y1) / 2 - yc) ** 2 for l in layers)
    return dict(z=yc, EI=e * inertia, sigma_bottom=1e8 / (e * inertia) * e * yc, weight=self_weight(layers))


if __name__ == "__main__":
    main()

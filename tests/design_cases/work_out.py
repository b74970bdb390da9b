#!/usr/bin/env python3
"""Expected values of the design cases, worked out apart from the program.

- Elements: the catalogue build-ups of "SARVO Rippe K5" (soffit NSI,
  "_z0_p0"; visible soffit, "_z26_p0", height 230) and "SARVO Block K5"
  (soffit NSI, "_z0_p0", height 190), written out as layers and analysed by
  the gamma-method reference of the section tests
  (tests/section/gamma_reference.py) at each element's design length (span 1
  of a single span: its length; other spans 0.8 L; cantilevers 2 L; all cut
  to whole 100 mm).
- Beam: a direct stiffness solution (Euler-Bernoulli, constant EI) for the
  reactions of each load case, moments and shears by statics from the left
  end; pattern loading as the design rules ask (permanent loads and snow
  always, each imposed load case where it increases the effect).
- Factors: kmod (EN 1995-1-1 Table 3.1, service class 1), gammaM 1.3,
  gammaG 1.35, gammaQ = gammaS = 1.5, psi0 from the category (the same
  under DIN 1052 with the factors of DIN 1055-100); in fire design
  kmod 1.15, gammaM 1.0 and the quasi-permanent psi2; the residual section
  gives the resistances, the element as built (its R-0 layers) the self
  weight.
- Deflection of a single span: 5 q l^4 / (384 EI) with the variant factors of
  EN 1990 / German NA (w_inst, w_fin, w_net,fin; limits l/300, l/200, l/300).
- Vibration (EN 1995-1-1 7.3.3) of a single span: f = pi / (2 l^2) sqrt(EI / m).

Run: python3 tests/design_cases/work_out.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "section"))
import gamma_reference as ref  # noqa: E402

WIDTH_M = 0.625
KMOD = {1: 1.1, 2: 0.9, 3: 0.8, 4: 0.7, 5: 0.6}  # service class 1


def rippe_k5_nsi(lamella4, top=25.0, soffit=38.5):
    """Rippe K5, NSI soffit, no additional layer: soffit board, cross layer,
    glulam rib of three lamellas and the flange lamella (bottom to top)."""
    return [ref.Layer(soffit, 621, 0),
            ref.Layer(20, 621, 0, True, 100, 621),
            ref.Layer(26.5, 215, 2, joint_below=215),
            ref.Layer(lamella4, 215, 2, joint_below=215),
            ref.Layer(20, 335, 2, joint_below=215),
            ref.Layer(top, 392, 2, joint_below=335)]


def block_k5_nsi_190():
    """Block K5, NSI soffit, no additional layer, height 190: soffit board,
    cross layer, the block's solid C24 rib, a glulam cross layer and the
    flange lamella (bottom to top); three parts."""
    return [ref.Layer(38.5, 621, 0),
            ref.Layer(20, 621, 0, True, 100, 621),
            ref.Layer(86.5, 215, 0, joint_below=215),
            ref.Layer(20, 617, 2, True, 100, 215),
            ref.Layer(25, 525, 2, joint_below=525)]


def rippe_k5_z26_visible_230():
    """Rippe K5 with the additional layer, visible soffit, height 230: the
    12 mm soffit board, cross layer, the additional 26,5 mm board, cross
    layer, the glulam rib of 106 and 20 and the flange lamella (bottom to
    top); three parts."""
    return [ref.Layer(12, 625, 0),
            ref.Layer(20, 625, 0, True, 100, 625),
            ref.Layer(26.5, 617, 0, joint_below=617),
            ref.Layer(20, 617, 0, True, 100, 617),
            ref.Layer(106, 215, 2, joint_below=215),
            ref.Layer(20, 335, 2, joint_below=215),
            ref.Layer(25.5, 392, 2, joint_below=335)]


def section(layers, design_length_mm):
    sec = ref.analyse(layers, design_length_mm)
    mpos, mneg = ref.resistances(sec, finger_bottom=True)
    return dict(EI=sec["EI"], MP=mpos * 1e6, MN=mneg * 1e6, V=ref.shear_resistance(sec, 1.1) * 1e3)


def self_weight_line(layers):
    return ref.self_weight(layers) * 9.81 / 1000  # kg/m -> kN/m (= N/mm)


def solve(a, b):
    n = len(b)
    m = [row[:] + [b[i]] for i, row in enumerate(a)]
    for p in range(n):
        piv = max(range(p, n), key=lambda r: abs(m[r][p]))
        m[p], m[piv] = m[piv], m[p]
        for r in range(n):
            if r != p:
                f = m[r][p] / m[p][p]
                for c in range(p, n + 1):
                    m[r][c] -= f * m[p][c]
    return [m[i][n] / m[i][i] for i in range(n)]


class Beam:
    """Continuous beam, loads downward positive; x from the left end."""

    def __init__(self, left, spans, right):
        self.lengths = [left] + list(spans) + [0.0] * (5 - len(spans)) + [right]
        self.starts = []
        x = 0.0
        for l in self.lengths:
            self.starts.append(x)
            x += l
        self.total = x
        self.supports = [left + sum(spans[:s]) for s in range(len(spans) + 1)]
        self.elements = [e for e in range(len(self.lengths)) if self.lengths[e] > 0]

    def reactions(self, lines, points):
        """lines: {element: w}, points: {element: (P, a)}; returns the
        reactions of the supports (upward positive)."""
        nodes = sorted(set([0.0, self.total] + self.supports))
        idx = {x: i for i, x in enumerate(nodes)}
        nd = 2 * len(nodes)
        K = [[0.0] * nd for _ in range(nd)]
        F = [0.0] * nd
        for e in self.elements:
            x0, L = self.starts[e], self.lengths[e]
            i, j = idx[x0], idx[x0 + L]
            dofs = [2 * i, 2 * i + 1, 2 * j, 2 * j + 1]
            k = [[12 / L**3, 6 / L**2, -12 / L**3, 6 / L**2],
                 [6 / L**2, 4 / L, -6 / L**2, 2 / L],
                 [-12 / L**3, -6 / L**2, 12 / L**3, -6 / L**2],
                 [6 / L**2, 2 / L, -6 / L**2, 4 / L]]
            fe = [0.0] * 4
            w = lines.get(e, 0.0)
            fe = [fe[0] - w * L / 2, fe[1] - w * L**2 / 12, fe[2] - w * L / 2, fe[3] + w * L**2 / 12]
            if e in points:
                P, a = points[e]
                b = L - a
                fe = [fe[0] - P * b**2 * (3 * a + b) / L**3, fe[1] - P * a * b**2 / L**2,
                      fe[2] - P * a**2 * (a + 3 * b) / L**3, fe[3] + P * a**2 * b / L**2]
            for r in range(4):
                F[dofs[r]] += fe[r]
                for c in range(4):
                    K[dofs[r]][dofs[c]] += k[r][c]
        fixed = [2 * idx[s] for s in self.supports]
        free = [d for d in range(nd) if d not in fixed]
        d = [0.0] * nd
        sol = solve([[K[r][c] for c in free] for r in free], [F[r] for r in free])
        for r, v in zip(free, sol):
            d[r] = v
        return [sum(K[r][c] * d[c] for c in range(nd)) - F[r] for r in fixed]

    def effects(self, lines, points):
        """Moment and shear functions of one load case (shear just right of x)."""
        R = self.reactions(lines, points)
        forces = [(s, r) for s, r in zip(self.supports, R)]
        for e, (P, a) in points.items():
            forces.append((self.starts[e] + a, -P))
        segs = [(self.starts[e], self.starts[e] + self.lengths[e], w) for e, w in lines.items() if self.lengths[e] > 0]

        def moment(X):
            m = sum(f * (X - x) for x, f in forces if x < X)
            for a, b, w in segs:
                c = min(X, b)
                if c > a:
                    m -= w * (c - a) * (X - (a + c) / 2)
            return m

        def shear(X):
            v = sum(f for x, f in forces if x <= X)
            for a, b, w in segs:
                c = min(X, b)
                if c > a:
                    v -= w * (c - a)
            return v
        return moment, shear, R


def design_length(e, L, span_count):
    if L <= 0:
        return 0
    if e in (0, 6):
        f = 2.0
    elif e == 1 and span_count == 1:
        f = 1.0
    else:
        f = 0.8
    return int(f * L / 100) * 100


def uls(case):
    """Utilisations of bending (+/-) and shear with their governing
    combinations."""
    left, spans, right = case["left"], case["spans"], case["right"]
    beam = Beam(left, spans, right)
    lengths = beam.lengths
    n = len(spans)
    sw = self_weight_line(case.get("weight_layers", case["layers"]))
    per = {e: (case["layers_of"](e) if "layers_of" in case else None) for e in range(7)}
    res = {}
    for e in beam.elements:
        res[e] = section(case["layers"], design_length(e, lengths[e], n))
    wid = WIDTH_M
    dead = case.get("dead", {})
    perm_lines = {e: sw + dead.get(e, 0.0) * wid for e in beam.elements}
    snow = case.get("snow", 0.0) * wid
    snow_lines = {e: snow for e in beam.elements} if snow else {}
    cat = case.get("category_q", 0.0) * wid
    imposed = []
    for e in beam.elements:
        q = (case.get("imposed", {}).get(e, 0.0)) * wid + (cat if 1 <= e <= 5 else 0.0)
        if q:
            imposed.append(({e: q}, {}))
    for e, (P, a) in case.get("point_imposed", {}).items():
        imposed.append(({}, {e: (P * 1000, a)}))
    perm_points = {e: (P * 1000, a) for e, (P, a) in case.get("point_dead", {}).items()}
    g = [beam.effects(perm_lines, {}), beam.effects({}, perm_points)]
    s = beam.effects(snow_lines, {}) if snow else None
    qs = [beam.effects(l, p) for l, p in imposed]
    fire = case.get("fire", False)
    psi0q, psi2q = case.get("psi_q", (0.7, 0.3))
    psi0s, psi2s = case.get("psi_s", (0.5, 0.0))
    cq, cs = case.get("class_q", 3), case.get("class_s", 2)
    if fire:
        combos = [(1, 1.0, 0, 0), (2, 1.0, 0, psi2s), (3, 1.0, psi2q, 0), (4, 1.0, psi2q, psi2s), (5,) + case["fire_combo5"]]
        kmods = {k: 1.15 for k in range(1, 6)}
        gm = 1.0
    else:
        combos = [(1, 1.35, 0, 0), (2, 1.35, 0, 1.5), (3, 1.35, 1.5, 0), (4, 1.35, 1.5 * psi0q, 1.5), (5, 1.35, 1.5, 1.5 * psi0s)]
        kmods = {1: KMOD[5], 2: KMOD[cs], 3: KMOD[cq], 4: KMOD[min(cs, cq)], 5: KMOD[min(cs, cq)]}
        gm = 1.3
    # Points of each element, ends included.
    out = dict(BendingPositive=(0, 0), BendingNegative=(0, 0), Shear=(0, 0))
    for k, gg, gq, gs in combos:
        f = gm / kmods[k]
        for e in beam.elements:
            x0, L = beam.starts[e], lengths[e]
            xs = [x0 + L * i / 2000 for i in range(2001)]
            for X in xs:
                def env(fn_index, X=X):
                    base = sum(gg * c[fn_index](X) for c in g) + (gs * s[fn_index](X) if s else 0.0)
                    vals = [gq * c[fn_index](X) for c in qs]
                    return (base + sum(v for v in vals if v > 0)) * f, (base + sum(v for v in vals if v < 0)) * f
                mx, mn = env(0)
                u = mx / res[e]["MP"]
                if u > out["BendingPositive"][0]:
                    out["BendingPositive"] = (u, k)
                u = mn / res[e]["MN"]
                if u > out["BendingNegative"][0]:
                    out["BendingNegative"] = (u, k)
                # Shear just right of x, and just left of the element's right end.
                Xs = X if X < x0 + L else X - 1e-6
                vx, vn = env(1, Xs)
                u = max(vx, -vn) / res[e]["V"]
                if u > out["Shear"][0]:
                    out["Shear"] = (u, k)
    return out, res, sw


def single_span_serviceability(case, res, sw):
    """Deflection utilisations (EC format) and the EN vibration values of a
    single span with line loads only."""
    L = case["spans"][0]
    EI = res[1]["EI"]
    g = sw + case.get("dead", {}).get(1, 0.0) * WIDTH_M
    q = case.get("category_q", 0.0) * WIDTH_M
    s = case.get("snow", 0.0) * WIDTH_M
    psi0q, psi2q = case.get("psi_q", (0.7, 0.3))
    psi0s, psi2s = case.get("psi_s", (0.5, 0.0))
    kdef = 0.6
    w = lambda load: 5 * load * L**4 / (384 * EI)
    v1 = max(w(g + psi0q * q + s), w(g + q + psi0s * s))
    v2 = max(w((1 + kdef) * g + (psi0q + kdef * psi2q) * q + (1 + kdef * psi2s) * s),
             w((1 + kdef) * g + (1 + kdef * psi2q) * q + (psi0s + kdef * psi2s) * s))
    v3 = w((1 + kdef) * (g + psi2q * q + psi2s * s))
    out = dict(Deflection1=v1 * 300 / L, Deflection2=v2 * 200 / L, Deflection3=v3 * 300 / L, w=(v1, v2, v3))
    m = (g) * 100  # kg/m with g = 10 m/s^2, permanent line loads only
    out["f"] = math.pi / (2 * (L / 1000) ** 2) * math.sqrt(EI / 1e6 / m)
    out["EI"] = EI
    out["m"] = m
    return out


CASES = {
    "one_span_cold": dict(left=0, spans=[4200], right=0, layers=rippe_k5_nsi(20), dead={1: 1.0},
                          category_q=2.0, psi_q=(0.7, 0.3), class_q=3),
    "vibration": dict(left=0, spans=[3800], right=0, layers=rippe_k5_nsi(59.5, 25.5), dead={1: 1.5},
                      category_q=2.0, psi_q=(0.7, 0.3), class_q=3),
    "failing": dict(left=0, spans=[7000], right=0, layers=rippe_k5_nsi(20), dead={1: 2.0},
                    category_q=3.0, psi_q=(0.7, 0.3), class_q=3),
    "fire_r30": dict(left=0, spans=[4200], right=0, layers=rippe_k5_nsi(20, soffit=10.5),
                     weight_layers=rippe_k5_nsi(20), dead={1: 1.0},
                     category_q=2.0, psi_q=(0.7, 0.3), class_q=3, fire=True, fire_combo5=(1.0, 0.3, 0.0)),
    "three_spans": dict(left=0, spans=[4000, 5000, 3500], right=1200, layers=rippe_k5_nsi(99.5, 25.5),
                        dead={0: 1.0, 1: 1.0, 2: 1.0, 3: 1.0, 6: 1.0}, snow=0.8, psi_s=(0.5, 0.0), class_s=2,
                        category_q=3.0, psi_q=(0.7, 0.3), class_q=3,
                        point_dead={2: (2.0, 2500)}, point_imposed={1: (3.0, 2000), 6: (1.5, 1000)}),
    # Under DIN the factors of the combinations are those above. The
    # category is chosen under EN and the project opened under DIN, whose
    # list shows the DIN table: item 1 is A1 (1,0 kN/m², medium term,
    # 0,7 / 0,3), with the light partition surcharge of 0,8 kN/m² as part of
    # the imposed load; snow above 1000 m is medium term with 0,7 / 0,2.
    "din_partitions_snow": dict(left=0, spans=[4200, 4200], right=0, layers=rippe_k5_nsi(20), dead={1: 1.0},
                                snow=1.0, psi_s=(0.7, 0.2), class_s=3,
                                category_q=1.0 + 0.8, psi_q=(0.7, 0.3), class_q=3,
                                point_dead={1: (1.5, 2100)}, point_imposed={2: (1.0, 1000)}),
    "three_part_block": dict(left=0, spans=[4000, 3500], right=0, layers=block_k5_nsi_190(), dead={1: 1.5, 2: 1.5},
                             category_q=2.0, psi_q=(0.7, 0.3), class_q=3),
    "turned_glulam_three_parts": dict(left=0, spans=[4500, 4000], right=1000, layers=rippe_k5_z26_visible_230(),
                                      dead={1: 1.5, 2: 1.5, 6: 1.5}, category_q=2.0, psi_q=(0.7, 0.3), class_q=3),
}


def main():
    only = sys.argv[1:]
    for name, case in CASES.items():
        if only and name not in only:
            continue
        out, res, sw = uls(case)
        print(f"== {name}: self weight {sw:.6f} kN/m")
        for e, r in sorted(res.items()):
            print(f"  element {e}: EI={r['EI']:.6e} MRk+={r['MP'] / 1e6:.4f} kNm MRk-={r['MN'] / 1e6:.4f} kNm VRk={r['V'] / 1e3:.4f} kN")
        for key in ("BendingPositive", "BendingNegative", "Shear"):
            print(f"  {key}: {out[key][0]:.5f} (combination {out[key][1]})")
        if len(case["spans"]) == 1 and not case["left"] and not case["right"]:
            sv = single_span_serviceability(case, res, sw)
            if case.get("fire"):
                print("  Deflection 1..3: 0 (fire design)")
            else:
                print(f"  Deflection1: {sv['Deflection1']:.5f} Deflection2: {sv['Deflection2']:.5f} "
                      f"Deflection3: {sv['Deflection3']:.5f}  w = {sv['w']}")
            print(f"  vibration: f = {sv['f']:.3f} Hz, m = {sv['m']:.2f} kg/m")


if __name__ == "__main__":
    main()

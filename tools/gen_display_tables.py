#!/usr/bin/env python3
"""Writes jobfile/reader/display_tables.cpp: the ink-to-screen colour cube and the calibration
curves of the job-file viewer.

Only a few rows of each table are known (measured values). The tables are completed so
that they pass exactly through every known row and are monotone in between:
- curves: monotone cubic (Fritsch-Carlson) interpolation through the known levels;
- cube: optical density per screen component, summed over the inks, each ink's share
  rising from 0 at no ink to its measured full-density value along a power curve, plus a
  grey-axis term that darkens mixtures of all three inks (fitted to the mid-grey and
  black rows). Every term rises with every ink, so the cube is monotone per axis.

Run from the repository root: python3 tools/gen_display_tables.py
"""
import math
import os

LEVELS = 65
FULL = 64


def pchip(xs, ys, x):
    """Monotone cubic interpolation (Fritsch-Carlson) through the points."""
    n = len(xs)
    h = [xs[i + 1] - xs[i] for i in range(n - 1)]
    d = [(ys[i + 1] - ys[i]) / h[i] for i in range(n - 1)]
    m = [0.0] * n
    m[0], m[-1] = d[0], d[-1]
    for i in range(1, n - 1):
        if d[i - 1] * d[i] <= 0:
            m[i] = 0.0
        else:
            w1, w2 = 2 * h[i] + h[i - 1], h[i] + 2 * h[i - 1]
            m[i] = (w1 + w2) / (w1 / d[i - 1] + w2 / d[i])
    for i in range(n - 1):
        if xs[i] <= x <= xs[i + 1]:
            t = (x - xs[i]) / h[i]
            h00 = 2 * t**3 - 3 * t**2 + 1
            h10 = t**3 - 2 * t**2 + t
            h01 = -2 * t**3 + 3 * t**2
            h11 = t**3 - t**2
            return h00 * ys[i] + h10 * h[i] * m[i] + h01 * ys[i + 1] + h11 * h[i] * m[i + 1]
    raise ValueError(x)


# Known rows: levels 0 to 7, 32 and 64.
CURVE_ANCHORS = {
    "CalW": ([0, 17, 33, 47, 60, 71, 81, 91], 200),
    "CalW2": ([0, 23, 45, 66, 87, 106, 124, 140], 234),
    "CalK_HR": ([0, 7, 14, 21, 28, 34, 41, 48], 180),
    "CalM_HR": ([0, 12, 24, 36, 47, 57, 66, 75], 210),
    "CalY_HR": ([0, 11, 21, 32, 41, 50, 59, 67], 199),
    "CalY": ([0, 11, 21, 32, 41, 50, 59, 67], 199),
    "CalM2": ([0, 6, 12, 18, 24, 31, 37, 43], 182),
    "CalY2": ([0, 9, 18, 27, 35, 43, 51, 59], 193),
    "CalC": ([0, 9, 18, 27, 36, 45, 54, 63], 200),
    "CalM": ([0, 10, 20, 30, 40, 49, 58, 67], 203),
    "CalK3": ([0, 2, 4, 7, 9, 11, 13, 16], 76),
    "CalC3": ([0, 12, 24, 35, 46, 57, 68, 77], 211),
    "CalY3": ([0, 11, 22, 33, 44, 55, 68, 81], 226),
    "CalY4": ([0, 26, 50, 70, 88, 103, 117, 129], 226),
}
CURVE_ORDER = ["CalC", "CalM", "CalY", "CalK2", "CalM2", "CalY2", "CalK_HR", "CalM_HR",
               "CalY_HR", "CalK3", "CalC3", "CalY3", "CalY4", "CalW", "CalW2"]


def curve(name):
    if name == "CalK2":  # known in full: 4 per level, 255 at the top
        return [4 * i for i in range(FULL)] + [255]
    first, mid = CURVE_ANCHORS[name]
    xs = list(range(len(first))) + [32, FULL]
    ys = first + [mid, 255]
    values = [int(math.floor(pchip(xs, ys, i) + 0.5)) for i in range(LEVELS)]
    for x, y in zip(xs, ys):
        assert values[x] == y, (name, x)
    assert all(a <= b for a, b in zip(values, values[1:])), name
    return values


# Colour cube: screen red, green, blue of cyan, magenta, yellow coordinates 0 to 32.
CUBE = 33
FULL_INK = {  # screen colour of each ink alone at full density
    "c": (75, 210, 255),
    "m": (250, 15, 255),
    "y": (255, 255, 42),
}
MID_GREY = 63  # (16, 16, 16)
BLACK_DENSITY = 8.0  # (32, 32, 32): e^-8 of 255 rounds to 0


def density(value):
    return -math.log(value / 255.0)


def cube_model():
    # Per component: full densities of the three inks, the exponent of their rise, and
    # the grey term at mid-grey, chosen so that the mid-grey row is met.
    model = []
    target = density(MID_GREY)
    for comp in range(3):
        full = [density(FULL_INK[ink][comp]) for ink in "cmy"]
        linear_mid = 0.5 * sum(full)
        if linear_mid >= target:  # a slower rise meets mid-grey without a grey term
            exponent = math.log(target / sum(full)) / math.log(0.5)
            grey_mid = 0.0
        else:  # the inks alone are too light there: the grey term makes up the rest
            exponent = 1.0
            grey_mid = target - linear_mid
        model.append((full, exponent, grey_mid))
    return model


def grey_term(grey_mid, g):
    if g <= 16:
        return grey_mid * g / 16.0
    return grey_mid + (BLACK_DENSITY - grey_mid) * (g - 16) / 16.0


def cube():
    model = cube_model()
    table = []
    for c in range(CUBE):
        for m in range(CUBE):
            for y in range(CUBE):
                g = min(c, m, y)
                rgb = []
                for full, exponent, grey_mid in model:
                    d = sum(f * (level / 32.0) ** exponent for f, level in zip(full, (c, m, y)))
                    d += grey_term(grey_mid, g)
                    rgb.append(max(0, min(255, int(math.floor(255.0 * math.exp(-d) + 0.5)))))
                table.append(rgb)
    known = {(0, 0, 0): [255, 255, 255], (32, 0, 0): [75, 210, 255], (0, 32, 0): [250, 15, 255],
             (0, 0, 32): [255, 255, 42], (16, 16, 16): [63, 63, 63], (32, 32, 32): [0, 0, 0]}
    for (c, m, y), rgb in known.items():
        assert table[c * 1089 + m * 33 + y] == rgb, ((c, m, y), table[c * 1089 + m * 33 + y])
    return table


def pow105():
    return [int(math.floor(255.0 * (i / 255.0) ** 1.05)) for i in range(256)]


def rows(values, per_line):
    lines = []
    for i in range(0, len(values), per_line):
        lines.append("    " + ", ".join(str(v) for v in values[i:i + per_line]) + ",")
    return "\n".join(lines)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = [
        "// Generated by tools/gen_display_tables.py; do not edit.",
        "#include \"jobfile/reader/display_tables.h\"",
        "",
        "namespace pym::display {",
        "",
    ]
    for name in CURVE_ORDER:
        out.append(f"const Curve {name} = {{{{")
        out.append(rows(curve(name), 16))
        out.append("}};")
        out.append("")
    out.append("const std::array<std::uint8_t, 256> Pow105Table = {{")
    out.append(rows(pow105(), 16))
    out.append("}};")
    out.append("")
    flat = [v for rgb in cube() for v in rgb]
    out.append("const std::array<std::uint8_t, kCubeEntries * 3> ViewerColorTable = {{")
    out.append(rows(flat, 33))
    out.append("}};")
    out.append("")
    out.append("}  // namespace pym::display")
    out.append("")
    with open(os.path.join(root, "jobfile", "reader", "display_tables.cpp"), "w") as f:
        f.write("\n".join(out))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Golden values of the calculation, computed from its formulas alone.

This is a second, independent computation of everything a calculation run shows or
prints: the soil fractions, d10, d17, d20, d60, the uniformity, the porosity and, for each
of the ten methods, C, phi(n), de and K. It shares no code with the engine and does not
use binary floating point: sums, products and quotients are exact rationals (fractions),
and the powers and logarithms are evaluated in decimal at 60 significant digits. The
inputs are taken as the exact decimal numbers that were typed, so every comparison of the
algorithm (an exact hit on 10 %, a diameter below or at 0.0025 mm) is decided on the typed
values.

Every value is written with 17 significant digits, which identifies a 64-bit double.
The engine's own result differs from the exact one only by the rounding of its 64-bit
arithmetic, far below the 1e-12 that the test allows.

Before writing anything the script checks its results against the five-digit figures of
the worked examples and stops if one disagrees.

Usage (from the repository root):
    python3 tests/calc/golden/compute_golden.py > tests/calc/golden/GoldenCases.inc
"""

import decimal
import sys
from decimal import Decimal
from fractions import Fraction

decimal.getcontext().prec = 60

GRAVITY = Fraction("9.81")  # g, m/s^2
VISCOSITY = Fraction("1.14")  # v, mm^2/s
FINE_FRACTION_DIAMETER = Fraction("0.0025")  # mm
# Size-class boundaries, mm.
CLAY_SILT, SILT_SAND, SAND_GRAVEL, GRAVEL_PLUS3 = (
    Fraction("0.0048"), Fraction("0.072"), Fraction("4.7"), Fraction(75))
# Terzaghi's exponent is the 64-bit quotient of 1 by 3, not one third.
ONE_THIRD_64 = Fraction(1.0 / 3.0)


def to_decimal(x):
    return Decimal(x.numerator) / Decimal(x.denominator)


def power(base, exponent):
    """base ** exponent for base >= 0; 0 to a positive power is 0."""
    if base == 0:
        assert exponent > 0
        return Fraction(0)
    if exponent.denominator == 1:
        return base ** exponent.numerator
    return Fraction(to_decimal(base) ** to_decimal(exponent))


def ln(x):
    return Fraction(to_decimal(x).ln())


# ---------------------------------------------------------------------------------------
# The curve


def diameter_at_fraction(curve, f):
    lower = upper = None
    for fraction, diameter in curve:
        if fraction < f:
            lower = (fraction, diameter)
        if fraction == f:
            return diameter
        if fraction > f:
            upper = (fraction, diameter)
            break
    (f1, d1), (f2, d2) = lower, upper
    return power(d1, (f2 - f) / (f2 - f1)) * power(d2, (f - f1) / (f2 - f1))


def fraction_at_diameter(curve, d):
    if d < curve[0][1]:
        return Fraction(0)
    if d > curve[-1][1]:
        return Fraction(1)
    lower = upper = None
    for fraction, diameter in curve:
        if diameter < d:
            lower = (fraction, diameter)
        if diameter == d:
            return fraction
        if diameter > d:
            upper = (fraction, diameter)
            break
    (f1, d1), (f2, d2) = lower, upper
    return power(f1, (d2 - d) / (d2 - d1)) * power(f2, (d - d1) / (d2 - d1))


def fine_fraction_term(curve):
    """Kozeny's and Zunker's term for the finest fraction, when the first diameter is
    below 0.0025 mm."""
    (f1, d1), (f2, _) = curve[0], curve[1]
    return Fraction(3, 2) * (f2 - f1) / d1 if d1 < FINE_FRACTION_DIAMETER else Fraction(0)


def kruger_diameter(curve):
    total = sum(2 * ((f2 - f1) / (d2 + d1)) for (f1, d1), (f2, d2) in zip(curve, curve[1:]))
    return 1 / total


def kozeny_diameter(curve):
    total = sum((f2 - f1) * (d2 + d1) / (2 * d2 * d1)
                for (f1, d1), (f2, d2) in zip(curve, curve[1:]))
    return 1 / (total + fine_fraction_term(curve))


def zunker_diameter(curve):
    total = Fraction(0)
    for i, ((f1, d1), (f2, d2)) in enumerate(zip(curve, curve[1:])):
        total += (f2 - f1) * (d2 - d1) / (d2 * d1 * ln(d2 / d1))
        # A second point exactly at 0.0025 mm replaces the first interval's term.
        if i == 0 and d2 == FINE_FRACTION_DIAMETER:
            total = 600 * f2
    return 1 / (total + fine_fraction_term(curve))


# ---------------------------------------------------------------------------------------
# One calculation


def calculate(rows, porosity_text="", hazen_text="", uma_text=""):
    curve = [(Fraction(Decimal(p)) / 100, Fraction(Decimal(d))) for p, d in rows]
    r = {}
    r["Clay"] = fraction_at_diameter(curve, CLAY_SILT)
    r["Silt"] = fraction_at_diameter(curve, SILT_SAND) - r["Clay"]
    r["Sand"] = fraction_at_diameter(curve, SAND_GRAVEL) - (r["Silt"] + r["Clay"])
    r["Gravel"] = fraction_at_diameter(curve, GRAVEL_PLUS3) - (r["Sand"] + r["Silt"] + r["Clay"])
    r["Plus3"] = 1 - (r["Gravel"] + r["Sand"] + r["Silt"] + r["Clay"])
    for name, f in (("D10", "0.1"), ("D17", "0.17"), ("D20", "0.2"), ("D60", "0.6")):
        r[name] = diameter_at_fraction(curve, Fraction(f))
    u = r["D60"] / r["D10"]
    r["UniformityRatio"] = u
    if porosity_text:
        n = Fraction(Decimal(porosity_text))
    else:
        n = Fraction("0.255") * (1 + power(Fraction("0.83"), u))
    r["PorosityUsed"] = n

    d10, d17, d20 = r["D10"], r["D17"], r["D20"]
    void_ratio_cubed = n ** 3 / (1 - n) ** 2
    # (C, phi, de) of methods 1..10
    methods = [
        (Fraction("0.06"), 1 + 10 * (n - Fraction("0.26")), d10),
        (Fraction(1), power(n, Fraction("3.287")), d10),
        (Fraction("0.84"), ((n - Fraction("0.13")) / power(1 - n, ONE_THIRD_64)) ** 2, d10),
        (Fraction("0.06") * ln(500 / u) / ln(Fraction(10)), Fraction(1), d10),
        (Fraction("0.375"), void_ratio_cubed, d17),
        (Fraction("0.00435"), n / (1 - n) ** 2, kruger_diameter(curve)),
        (Fraction("0.83"), void_ratio_cubed, kozeny_diameter(curve)),
        (Fraction("0.1235"), (n / (1 - n)) ** 2, zunker_diameter(curve)),
        (Fraction("0.83"), void_ratio_cubed * (Fraction("1.275") - Fraction("1.5") * n) ** 2, d10),
        (Fraction("0.048") * power(d20, Fraction("0.3")), Fraction(1), d20),
    ]
    table = []
    for number, (c, phi, de) in enumerate(methods, start=1):
        if number == 1 and hazen_text:
            de = de / 10
            k = Fraction(Decimal(hazen_text)) * de ** 2
        elif number == 9 and uma_text:
            k = Fraction(Decimal(uma_text)) * de ** 2
        else:
            k = GRAVITY / VISCOSITY * c * phi * de ** 2
        table.append({"C": c, "Phi": phi, "De": de, "K": k})
    r["Methods"] = table
    return r


# ---------------------------------------------------------------------------------------
# The cases

EIGHT_ROW_SAMPLE = [("0", "0.04"), ("4", "0.075"), ("12", "0.15"), ("20", "0.21"),
                    ("45", "0.425"), ("70", "0.85"), ("92", "2"), ("100", "6.3")]
FINE_CURVE = [("0", "0.002"), ("30", "0.0025"), ("100", "0.05")]
# Rows that the C++ test takes from its shared fixtures, by the fixture's name.
FIXTURES = {id(EIGHT_ROW_SAMPLE): "Testing::EightRowSample", id(FINE_CURVE): "Testing::FineCurve"}


def three_points(d1, d2):
    return [("0", d1), ("30", d2), ("100", "0.05")]


# name, rows, porosity, Hazen factor, Uma factor
CASES = [
    ("EightRowSample", EIGHT_ROW_SAMPLE, "", "", ""),
    ("EightRowSampleMeasuredPorosity", EIGHT_ROW_SAMPLE, ".35", "", ""),
    ("EightRowSampleCompactionFactors", EIGHT_ROW_SAMPLE, "", "100", "600"),
    ("EightRowSampleHazenPhiOne", EIGHT_ROW_SAMPLE, "0.26", "", ""),
    ("EightRowSampleTerzaghiPhiZero", EIGHT_ROW_SAMPLE, "0.13", "", ""),
    ("EightRowSampleZeroPorosity", EIGHT_ROW_SAMPLE, "0", "", ""),
    ("FineCurveBothZunkerRules", FINE_CURVE, "", "", ""),
    ("FineCurveSecondPointAboveLimit", three_points("0.002", "0.0026"), "", "", ""),
    ("CurveWithoutFineFractionRules", three_points("0.003", "0.004"), "", "", ""),
    ("WideCurveNegativeBeyer", [("0", "0.0001"), ("10", "0.0002"), ("100", "100")], "", "", ""),
    # The finest-fraction term: first diameter just below, at and just above 0.0025 mm.
    ("FirstDiameterJustBelowFineLimit", three_points("0.0024999", "0.003"), "", "", ""),
    ("FirstDiameterAtFineLimit", three_points("0.0025", "0.003"), "", "", ""),
    ("FirstDiameterJustAboveFineLimit", three_points("0.0025001", "0.003"), "", "", ""),
    # Zunker's reset: second diameter just below, at (FineCurveBothZunkerRules) and just
    # above 0.0025 mm.
    ("SecondDiameterJustBelowFineLimit", three_points("0.002", "0.0024999"), "", "", ""),
    ("SecondDiameterJustAboveFineLimit", three_points("0.002", "0.0025001"), "", "", ""),
]

# The worked examples' figures, five significant digits: case, value path, figure.
FIVE_DIGIT_FIGURES = [
    ("EightRowSample", "D10", "0.12613"), ("EightRowSample", "D17", "0.18511"),
    ("EightRowSample", "D20", "0.21"), ("EightRowSample", "D60", "0.64418"),
    ("EightRowSample", "UniformityRatio", "5.1071"),
    ("EightRowSample", "PorosityUsed", "0.35346"),
    ("EightRowSample", "Sand", "0.96945"), ("EightRowSample", "Gravel", "0.030549"),
    ("EightRowSample", "Clay", "0"), ("EightRowSample", "Silt", "0"),
    ("EightRowSample", "Plus3", "0"),
    ("FineCurveBothZunkerRules", "Clay", "0.31801"),
    ("FineCurveBothZunkerRules", "Silt", "0.68199"),
    ("FineCurveBothZunkerRules", "D10", "0.0021544"),
    ("FineCurveBothZunkerRules", "D60", "0.0090266"),
    ("FineCurveBothZunkerRules", "UniformityRatio", "4.1898"),
    ("FineCurveBothZunkerRules", "PorosityUsed", "0.37181"),
    ("FineCurveBothZunkerRules", "6.De", "0.00625"),
    ("FineCurveBothZunkerRules", "7.De", "0.0019724"),
    ("FineCurveBothZunkerRules", "8.De", "0.0020251"),
    ("FineCurveSecondPointAboveLimit", "7.De", "0.0020028"),
    ("FineCurveSecondPointAboveLimit", "8.De", "0.0022560"),
    ("CurveWithoutFineFractionRules", "6.De", "0.0089573"),
    ("CurveWithoutFineFractionRules", "7.De", "0.0054945"),
    ("CurveWithoutFineFractionRules", "8.De", "0.0066381"),
    ("EightRowSampleMeasuredPorosity", "1.Phi", "1.9"),
    ("EightRowSampleMeasuredPorosity", "1.K", "1.5608E-02"),
    ("EightRowSampleMeasuredPorosity", "7.K", "5.7026E-02"),
    ("EightRowSampleMeasuredPorosity", "4.K", "1.6353E-02"),
    ("EightRowSampleMeasuredPorosity", "10.K", "1.1405E-02"),
    ("EightRowSampleCompactionFactors", "1.De", "0.012613"),
    ("EightRowSampleCompactionFactors", "1.K", "1.5910E-02"),
    ("EightRowSampleCompactionFactors", "9.K", "9.5459"),
    ("EightRowSampleCompactionFactors", "9.De", "0.12613"),
    ("EightRowSampleHazenPhiOne", "1.Phi", "1"),
    ("EightRowSampleTerzaghiPhiZero", "3.Phi", "0"),
    ("EightRowSampleZeroPorosity", "3.Phi", "0.0169"),
    ("EightRowSampleZeroPorosity", "1.Phi", "-1.6"),
] + [("EightRowSampleZeroPorosity", f"{m}.Phi", "0") for m in (2, 5, 6, 7, 8, 9)]

# The eight-row sample's method table: C, phi, de, K of methods 1..10.
EIGHT_ROW_METHOD_FIGURES = [
    ("0.06", "1.9346", "0.12613", "1.5892E-02"),
    ("1", "0.032764", "0.12613", "4.4857E-03"),
    ("0.84", "0.066784", "0.12613", "7.6804E-03"),
    ("0.11945", "1", "0.12613", "1.6353E-02"),
    ("0.375", "0.10564", "0.18511", "1.1681E-02"),
    ("0.00435", "0.84558", "0.31207", "3.0825E-03"),
    ("0.83", "0.10564", "0.28050", "5.9365E-02"),
    ("0.1235", "0.29888", "0.29061", "2.6826E-02"),
    ("0.83", "0.058604", "0.12613", "6.6594E-03"),
    ("0.030054", "1", "0.21", "1.1405E-02"),
]
for number, figures in enumerate(EIGHT_ROW_METHOD_FIGURES, start=1):
    for field, figure in zip(("C", "Phi", "De", "K"), figures):
        FIVE_DIGIT_FIGURES.append(("EightRowSample", f"{number}.{field}", figure))


def value_at(result, path):
    if "." in path and path.split(".")[0].isdigit():
        number, field = path.split(".")
        return result["Methods"][int(number) - 1][field]
    return result[path]


def check_figures(results):
    """Each figure must be the computed value rounded to the figure's last written digit;
    a figure of 0 must be exactly 0."""
    failures = []
    for case, path, figure in FIVE_DIGIT_FIGURES:
        value = to_decimal(value_at(results[case], path))
        expected = Decimal(figure)
        if expected == 0:
            ok = value == 0
        else:
            ok = abs(value - expected) <= Decimal(10) ** expected.as_tuple().exponent / 2
        if not ok:
            failures.append(f"{case} {path}: computed {value:.8g}, figure {figure}")
    return failures


# ---------------------------------------------------------------------------------------
# Output


def g17(x):
    if x == 0:
        return "0.0"
    return f"{to_decimal(x):.16e}".replace("e+", "e")


def rows_text(rows):
    if id(rows) in FIXTURES:
        return FIXTURES[id(rows)]
    return "Testing::Rows{" + ", ".join(f'{{"{p}", "{d}"}}' for p, d in rows) + "}"


def main():
    results = {name: calculate(rows, *texts) for name, rows, *texts in CASES}
    failures = check_figures(results)
    if failures:
        sys.stderr.write("Disagrees with the worked examples:\n  " + "\n  ".join(failures) + "\n")
        return 1

    out = sys.stdout
    out.write("// Generated by compute_golden.py in this folder; do not edit. The initializers of\n")
    out.write("// GoldenCases[] in GoldenValuesTest.cpp: the exact values of the worked examples at\n")
    out.write("// 17 significant digits, computed from the formulas in rational and 60-digit\n")
    out.write("// decimal arithmetic, independently of the engine.\n")
    out.write("// clang-format off\n")
    for name, rows, porosity, hazen, uma in CASES:
        r = results[name]
        out.write(f'{{"{name}",\n  {rows_text(rows)},\n')
        out.write(f'  "{porosity}", "{hazen}", "{uma}",\n')
        out.write("  // Clay, Silt, Sand, Gravel, Plus3\n")
        out.write("  {" + ", ".join(g17(r[k]) for k in ("Clay", "Silt", "Sand")) + ",\n")
        out.write("   " + ", ".join(g17(r[k]) for k in ("Gravel", "Plus3")) + "},\n")
        out.write("  // D10, D17, D20, D60, UniformityRatio, PorosityUsed\n")
        out.write("  {" + ", ".join(g17(r[k]) for k in ("D10", "D17", "D20")) + ",\n")
        out.write("   " + ", ".join(g17(r[k]) for k in ("D60", "UniformityRatio", "PorosityUsed"))
                  + "},\n")
        out.write("  // C, Phi, De, K of methods 1..10\n")
        out.write("  {{\n")
        for m in r["Methods"]:
            out.write("    {" + ", ".join(g17(m[k]) for k in ("C", "Phi", "De", "K")) + "},\n")
        out.write("  }}},\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())

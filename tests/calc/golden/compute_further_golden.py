#!/usr/bin/env python3
"""Golden values of the further methods from the literature, computed from their formulas alone.

A second, independent computation of each further method's K and of the diameters and
porosity values it uses, on the curves of FURTHER_CASES: exact rationals (fractions) for sums,
products and quotients, and 60-digit decimals for powers, logarithms and exponentials, as in
compute_golden.py, whose curve reading (log-linear between the bracketing rows, an exact hit
returned as it is) this script shares. Inputs are the typed decimal numbers.

A method that cannot apply is written as refused (no K); the C++ test checks that the engine
refuses it too.

Usage (from the repository root):
    python3 tests/calc/golden/compute_further_golden.py > tests/calc/golden/FurtherGoldenCases.inc
"""

import os
import sys
from decimal import Decimal
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from compute_golden import (EIGHT_ROW_SAMPLE, FINE_CURVE, calculate,  # noqa: E402
                            diameter_at_fraction, g17, ln, power, to_decimal)

GRAVITY = Fraction("9.81")
VISCOSITY = Fraction("1.14")
SECONDS_PER_DAY = 86400


def exp(x):
    return Fraction(to_decimal(x).exp())


def log2(x):
    return ln(x) / ln(Fraction(2))


def intervals(curve):
    return list(zip(curve, curve[1:]))


def kozeny_carman_de(curve):
    (f1, d1) = curve[0]
    total = Fraction(3, 2) * f1 / d1
    total += sum((fl - fs) * (dl + ds) / (2 * dl * ds) for (fs, ds), (fl, dl) in intervals(curve))
    return 1 / total


def zamarin_de(curve):
    (f1, d1) = curve[0]
    total = Fraction(3, 2) * f1 / d1
    total += sum((fl - fs) * ln(dl / ds) / (dl - ds) for (fs, ds), (fl, dl) in intervals(curve))
    return 1 / total


def carrier_de(curve):
    """D_eff with D in cm (Carrier's exponents 0.404 and 0.595), returned in mm."""
    shares = sum(fl - fs for (fs, _), (fl, _) in intervals(curve))
    total = sum((fl - fs) / (power(dl / 10, Fraction("0.404")) * power(ds / 10, Fraction("0.595")))
                for (fs, ds), (fl, dl) in intervals(curve))
    return 10 * shares / total


def geometric_mean(curve):
    shares = sum(fl - fs for (fs, _), (fl, _) in intervals(curve))
    total = sum((fl - fs) * (ln(dl) + ln(ds)) / 2 for (fs, ds), (fl, dl) in intervals(curve))
    return exp(total / shares)


def folk_ward(d5, d16, d84, d95):
    phi = lambda d: -log2(d)  # noqa: E731
    return (phi(d16) - phi(d84)) / 4 + (phi(d5) - phi(d95)) / Fraction("6.6")


def further(rows, porosity_text=""):
    """[(K or None, [diameters], [parameters])] in the engine's method order."""
    base = calculate(rows, porosity_text)
    curve = [(Fraction(Decimal(p)) / 100, Fraction(Decimal(d))) for p, d in rows]
    n = base["PorosityUsed"]
    e = n / (1 - n)
    water = GRAVITY / VISCOSITY
    d = {x: diameter_at_fraction(curve, Fraction(x, 100)) for x in (5, 10, 16, 50, 84, 95)}
    d10, d50 = d[10], d[50]
    assert d10 == base["D10"]
    void_cube = n ** 3 / (1 - n) ** 2
    e_function = e ** 3 / (1 + e)
    m_per_day = lambda k: k * 100 / SECONDS_PER_DAY  # noqa: E731
    out = []
    # Hazen simplified
    out.append((100 * (d10 / 10) ** 2, [d10], []))
    # Kozeny-Carman (Vukovic & Soro)
    de = kozeny_carman_de(curve)
    out.append((water * Fraction("0.83") * void_cube * de ** 2, [de], [n]))
    # Carrier
    de = carrier_de(curve)
    out.append((water * Fraction(100) / (5 * Fraction(7) ** 2) * e_function * de ** 2, [de], [e]))
    # Zamarin
    de = zamarin_de(curve)
    out.append((water * Fraction("0.865") * void_cube * (Fraction("1.275") - Fraction("1.5") * n) ** 2
                * de ** 2, [de], [n]))
    # Barr
    out.append((water * Fraction(100) / (180 * Fraction("1.35")) * void_cube * d10 ** 2, [d10], [n]))
    # Alyamani & Sen
    bracket = d10 - (d50 - d10) / 4 + Fraction("0.025") * (d50 - d10)
    out.append((m_per_day(1300 * bracket ** 2) if bracket > 0 else None, [d10, d50], []))
    # Chapuis
    out.append((Fraction("2.4622") * power(d10 ** 2 * e_function, Fraction("0.7825")), [d10], [e]))
    # NAVFAC DM7
    k = (power(Fraction(10), Fraction("1.291") * e - Fraction("0.6435"))
         * power(d10, power(Fraction(10), Fraction("0.5504") - Fraction("0.2937") * e)))
    out.append((k, [d10, d[5]], [e]))
    # Krumbein & Monk
    gm = geometric_mean(curve)
    sorting = folk_ward(d[5], d[16], d[84], d[95])
    k = water * 760 * Fraction("9.869233e-13") * 10 ** 8 * exp(-Fraction("1.31") * sorting) * gm ** 2
    out.append((k, [gm, d[5], d[16], d[84], d[95]], [sorting]))
    # Shepherd
    gpd = 3500 * power(d50, Fraction("1.65"))
    out.append((m_per_day(gpd * Fraction("3.785411784e-3") / Fraction("0.3048") ** 2), [d50], []))
    return out


def read_csv_rows(name):
    here = os.path.dirname(os.path.abspath(__file__))
    path = os.path.join(here, "..", "..", "..", "docs", "validation", name)
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            cells = line.strip().split(",")
            if len(cells) != 2 or line.startswith("#"):
                continue
            try:
                Decimal(cells[0]), Decimal(cells[1])
            except ArithmeticError:
                continue
            rows.append((cells[0].strip(), cells[1].strip()))
    return rows


COARSE_CURVE = [("0", "0.6"), ("8", "1.5"), ("25", "4"), ("55", "10"), ("85", "25"),
                ("100", "50")]

FURTHER_CASES = [
    ("EightRowSample", EIGHT_ROW_SAMPLE, ""),
    ("EightRowSampleMeasuredPorosity", EIGHT_ROW_SAMPLE, ".35"),
    ("FineCurve", FINE_CURVE, ""),
    ("CoarseCurve", COARSE_CURVE, ""),
    ("CoarseCurveMeasuredPorosity", COARSE_CURVE, "0.25"),
    ("VsExample1Case1", read_csv_rows("vs-ex1-case1.csv"), ""),
    ("VsExample2Case1AlyamaniSenRefused", read_csv_rows("vs-ex2-case1.csv"), ""),
    ("OdongSample4", read_csv_rows("odong-sample4.csv"), ""),
    # Odong Sample 1 ends at 85.23 % passing 10 mm; the record adds 100 % at 20 mm.
    ("OdongSample1Completed", read_csv_rows("hsxl-odong-sample1-completed.csv"), ""),
]


def rows_text(rows):
    if rows is EIGHT_ROW_SAMPLE:
        return "Testing::EightRowSample"
    if rows is FINE_CURVE:
        return "Testing::FineCurve"
    return "Testing::Rows{" + ", ".join(f'{{"{p}", "{d}"}}' for p, d in rows) + "}"


def values_text(values):
    return "{" + ", ".join(g17(v) for v in values) + "}"


def check(results):
    """Published figures the formulas must meet before anything is written."""
    vs1 = results["VsExample1Case1"]
    hazen_m_per_day = vs1[0][0] * SECONDS_PER_DAY / 100
    assert abs(hazen_m_per_day - Fraction("19.44")) < Fraction("0.005"), float(hazen_m_per_day)
    assert results["VsExample2Case1AlyamaniSenRefused"][5][0] is None


def main():
    results = {name: further(rows, porosity) for name, rows, porosity in FURTHER_CASES}
    check(results)
    print("// Generated by compute_further_golden.py in this folder; do not edit. The initializers")
    print("// of FurtherGoldenCases[] in FurtherMethodsTest.cpp: for each further method K (cm/s;")
    print("// false = refused), its diameters (mm) and its other values, at 17 significant digits.")
    print("// clang-format off")
    for name, rows, porosity in FURTHER_CASES:
        print(f'{{"{name}",')
        print(f"  {rows_text(rows)},")
        print(f'  "{porosity}",')
        print("  {{")
        for k, diameters, parameters in results[name]:
            k_text = f"true, {g17(k)}" if k is not None else "false, 0.0"
            print(f"    {{{k_text}, {values_text(diameters)}, {values_text(parameters)}}},")
        print("  }}},")
    print("// clang-format on")


if __name__ == "__main__":
    main()

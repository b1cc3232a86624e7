#!/usr/bin/env python3
"""Recomputes every number of docs/validation.md from the samples in this folder.

Kolvaro's own formulas are written out here once more, in plain Python, next to the variants
that the literature uses (another water constant, Beyer's and Kruger's constants, Zunker's
middle constant, the finest fraction counted once, Zamarin's method, the USBR worked-value
form, linear interpolation). Each row of the record's explanation tables names the variant
that produced its number, so a reader can repeat or change any of them.

    python3 docs/validation/recompute.py                      # prints the record's tables
    python3 docs/validation/recompute.py --calc build/dev/cli/kolvaro-calc

With --calc, the script first runs kolvaro-calc --format json on the three samples and checks
that its own re-statement of Kolvaro's formulas agrees with the program (relative 1e-12);
the record's Kolvaro column is the program's value. It does the same for the further methods
on their two data sets (the JSON's "furtherMethods").

The last table sets the further methods (calc/FurtherMethods.h) beside HydrogeoSieveXL 2.3.2's
published outputs (hydrogeosievexl-published.csv), removing one cause of difference after
another: the workbook's water, linear-in-d reading with its porosity, its constants.
FurtherValidationRecordTest replays that table's Kolvaro column from the engine, and
ValidationRecordTest from kolvaro-calc --format json.

Units: diameters in mm, K in cm/s, the water constant g/nu with g in m/s^2 and nu in mm^2/s,
as in Kolvaro (K = g/nu * C * phi(n) * de^2). Python 3 standard library only.
"""

import argparse
import csv
import json
import math
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLES = ["vs-ex1-case1", "vs-ex2-case1", "odong-sample4"]
METHODS = ["Hazen", "Slichter", "Terzaghi", "Beyer", "Sauerbrei",
           "Kruger", "Kozeny", "Zunker", "Uma", "USBR"]

GRAVITY = 9.81
NU_KOLVARO = 1.14   # mm^2/s, water at about 15 degC
NU_20C = 1.002      # mm^2/s, water at 20 degC
FINE_LIMIT = 0.0025  # mm, the finest-fraction boundary of Kozeny and Zunker
READING = 0.02      # reading uncertainty of the published bars

# Unit factors from the published units to cm/s.
TO_CM_S = {"m/s": lambda v: v * 100.0, "m/d": lambda v: v * 100.0 / 86400.0}


def read_sample(name):
    """Rows (fraction 0..1, diameter mm) of a sample file: '#' comments and a header skipped."""
    rows = []
    with open(os.path.join(HERE, name + ".csv"), encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            cells = line.split(",")
            try:
                rows.append((float(cells[0]) / 100.0, float(cells[1])))
            except ValueError:
                continue  # the header line
    return rows


def read_published():
    with open(os.path.join(HERE, "published-values.csv"), encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f))


def diameter_at_fraction(curve, fraction, linear=False):
    """Kolvaro's scan: log-diameter interpolation between the bracketing rows (or linear in mm)."""
    lower = None
    for f, d in curve:
        if f < fraction:
            lower = (f, d)
        elif f == fraction:
            return d
        else:
            f1, d1 = lower
            span = f - f1
            if linear:
                return d1 + (d - d1) * (fraction - f1) / span
            return d1 ** ((f - fraction) / span) * d ** ((fraction - f1) / span)
    raise ValueError("fraction outside the curve")


def intervals(curve):
    return list(zip(curve[:-1], curve[1:]))


def kruger_de(curve):
    s = 0.0
    for (f1, d1), (f2, d2) in intervals(curve):
        s += 2.0 * ((f2 - f1) / (d2 + d1))
    return 1.0 / s


def finest_once(curve, term):
    """The sources' rule: the fraction below 0.0025 mm counted once, as 3/2 (f2 - f1)/0.0025, in
    place of that interval's term (the samples put their second row at 0.0025 mm exactly)."""
    (f1, d1), (f2, d2) = curve[0], curve[1]
    s = 1.5 * (f2 - f1) / FINE_LIMIT if d1 < FINE_LIMIT else term(f1, d1, f2, d2)
    for (f1, d1), (f2, d2) in intervals(curve)[1:]:
        s += term(f1, d1, f2, d2)
    return s


def kozeny_term(f1, d1, f2, d2):
    return (f2 - f1) * (d2 + d1) / (2.0 * d2 * d1)


def zunker_term(f1, d1, f2, d2):
    return (f2 - f1) * (d2 - d1) / (d2 * d1 * math.log(d2 / d1))


def zamarin_term(f1, d1, f2, d2):
    return (f2 - f1) * math.log(d2 / d1) / (d2 - d1)


def added_fine_term(curve):
    (f1, d1), (f2, _) = curve[0], curve[1]
    return 1.5 * (f2 - f1) / d1 if d1 < FINE_LIMIT else 0.0


def kozeny_de(curve, finest="added"):
    if finest == "once":
        return 1.0 / finest_once(curve, kozeny_term)
    s = 0.0
    for (f1, d1), (f2, d2) in intervals(curve):
        s += kozeny_term(f1, d1, f2, d2)
    return 1.0 / (s + added_fine_term(curve))


def zunker_de(curve, finest="added"):
    if finest == "once":
        return 1.0 / finest_once(curve, zunker_term)
    s = 0.0
    for i, ((f1, d1), (f2, d2)) in enumerate(intervals(curve)):
        s += zunker_term(f1, d1, f2, d2)
        if i == 0 and d2 == FINE_LIMIT:
            s = 600.0 * f2  # Kolvaro's reset of the first interval's term
    return 1.0 / (s + added_fine_term(curve))


def zamarin_de(curve):
    return 1.0 / finest_once(curve, zamarin_term)


def square(x):
    return x * x


def cube(x):
    return x * x * x


def characteristic(curve, linear=False):
    d10, d17, d20, d60 = (diameter_at_fraction(curve, f, linear) for f in (0.1, 0.17, 0.2, 0.6))
    u = d60 / d10
    n = 0.255 * (1.0 + 0.83 ** u)
    return {"d10": d10, "d17": d17, "d20": d20, "d60": d60, "U": u, "n": n}


def conductivities(curve, nu=NU_KOLVARO, linear=False, beyer=0.06, terzaghi=0.84,
                   kruger=0.00435, zunker=0.1235, finest="added", usbr="kolvaro", uma="kolvaro"):
    """K (cm/s) of the ten methods by Kolvaro's formulas, or with the named changes."""
    c = characteristic(curve, linear)
    n, u, d10, d17, d20 = c["n"], c["U"], c["d10"], c["d17"], c["d20"]
    g = GRAVITY / nu
    table = {
        1: (0.06, 1.0 + 10.0 * (n - 0.26), d10),
        2: (1.0, n ** 3.287, d10),
        3: (terzaghi, square((n - 0.13) / (1.0 - n) ** (1.0 / 3.0)), d10),
        4: (beyer * math.log(500.0 / u) / math.log(10.0), 1.0, d10),
        5: (0.375, cube(n) / square(1.0 - n), d17),
        6: (kruger, n / square(1.0 - n), kruger_de(curve)),
        7: (0.83, cube(n) / square(1.0 - n), kozeny_de(curve, finest)),
        8: (zunker, square(n / (1.0 - n)), zunker_de(curve, finest)),
        9: (0.83, cube(n) / square(1.0 - n) * square(1.275 - 1.5 * n), d10),
        10: (0.048 * d20 ** 0.3, 1.0, d20),
    }
    if uma == "zamarin":
        table[9] = (0.865, table[9][1], zamarin_de(curve))
    k = {i: ((g * cc) * phi) * de * de for i, (cc, phi, de) in table.items()}
    if usbr == "bialas":
        k[10] = 0.36 * d20 ** 2.3
    return k, c, {i: de for i, (_, _, de) in table.items()}


# The variants that explain the ratios outside the reading uncertainty, and a few that show
# what a source did not use, by topic: (sample, method, label, changes to Kolvaro's formulas).
WATER_20C = {"nu": NU_20C}
VARIANTS = {
    "water": [
        ("vs-ex1-case1", 1, "20 degC water", WATER_20C),
        ("vs-ex1-case1", 7, "20 degC water", WATER_20C),
        ("odong-sample4", 1, "20 degC water", WATER_20C),
        ("odong-sample4", 2, "20 degC water", WATER_20C),
        ("odong-sample4", 4, "20 degC water", WATER_20C),
        ("odong-sample4", 10, "20 degC water", WATER_20C),
    ],
    "beyer": [
        ("vs-ex1-case1", 4, "C = 0.052 log(500/U)", {"beyer": 0.052}),
        ("vs-ex2-case1", 4, "C = 0.052 log(500/U)", {"beyer": 0.052}),
        ("odong-sample4", 4, "20 degC water, C = 0.052 log(500/U)",
         {"nu": NU_20C, "beyer": 0.052}),
    ],
    "kruger": [
        ("vs-ex1-case1", 6, "C = 0.0435", {"kruger": 0.0435}),
        ("vs-ex2-case1", 6, "C = 0.0435", {"kruger": 0.0435}),
        ("vs-ex1-case1", 6, "C = 0.0435, 20 degC water", {"kruger": 0.0435, "nu": NU_20C}),
        ("vs-ex2-case1", 6, "C = 0.0435, 20 degC water", {"kruger": 0.0435, "nu": NU_20C}),
    ],
    "zunker": [
        ("vs-ex1-case1", 8, "C = 0.07 (lower end)", {"zunker": 0.07}),
        ("vs-ex1-case1", 8, "C = 0.24 (upper end)", {"zunker": 0.24}),
        ("vs-ex1-case1", 8, "C = 0.155 (middle of 0.07..0.24)", {"zunker": 0.155}),
        ("vs-ex2-case1", 8, "C = 0.155", {"zunker": 0.155}),
    ],
    "finest": [
        ("vs-ex2-case1", 7, "finest fraction once", {"finest": "once"}),
        ("vs-ex2-case1", 8, "finest fraction once", {"finest": "once"}),
        ("vs-ex2-case1", 8, "finest fraction once, C = 0.155",
         {"finest": "once", "zunker": 0.155}),
    ],
    "zamarin": [
        ("vs-ex1-case1", 9, "Zamarin: C 0.865, Zamarin's de", {"uma": "zamarin"}),
        ("vs-ex2-case1", 9, "Zamarin: C 0.865, Zamarin's de (finest once)", {"uma": "zamarin"}),
    ],
    "usbr": [
        ("vs-ex1-case1", 10, "K = 0.36 d20^2.3", {"usbr": "bialas"}),
        ("vs-ex2-case1", 10, "K = 0.36 d20^2.3", {"usbr": "bialas"}),
        ("odong-sample4", 10, "K = 0.36 d20^2.3", {"usbr": "bialas"}),
    ],
    "interpolation": [
        ("vs-ex1-case1", 5, "linear interpolation", {"linear": True}),
        ("vs-ex2-case1", 5, "linear interpolation", {"linear": True}),
        ("odong-sample4", 1, "20 degC water, linear interpolation",
         {"nu": NU_20C, "linear": True}),
        ("odong-sample4", 2, "20 degC water, linear interpolation",
         {"nu": NU_20C, "linear": True}),
        ("odong-sample4", 4, "20 degC water, linear interpolation",
         {"nu": NU_20C, "linear": True}),
        ("odong-sample4", 10, "20 degC water, linear interpolation",
         {"nu": NU_20C, "linear": True}),
    ],
    "terzaghi": [
        ("vs-ex2-case1", 3, "C = 0.61 (lower end of 0.61..1.07)", {"terzaghi": 0.61}),
        ("vs-ex2-case1", 3, "C = 1.07 (upper end)", {"terzaghi": 1.07}),
    ],
}


def published_cm_s(row):
    return TO_CM_S[row["unit"]](float(row["value"]))


def check_against_program(calc, curves):
    for name in SAMPLES:
        out = subprocess.run([calc, "--format", "json", os.path.join(HERE, name + ".csv")],
                             check=True, capture_output=True, text=True).stdout
        result = json.loads(out)
        mine, c, _ = conductivities(curves[name])
        for m in result["methods"]:
            k = m["K"]
            if abs(mine[m["number"]] - k) > 1e-12 * abs(k):
                sys.exit(f"{name} method {m['number']}: script {mine[m['number']]!r}, "
                         f"kolvaro-calc {k!r}")
        for key, json_key in (("d10", "d10"), ("d17", "d17"), ("d20", "d20"), ("d60", "d60"),
                              ("n", "porosity")):
            if abs(c[key] - result[json_key]) > 1e-12 * result[json_key]:
                sys.exit(f"{name} {key}: script {c[key]!r}, kolvaro-calc {result[json_key]!r}")
    print("kolvaro-calc agrees with the script's Kolvaro formulas on all three samples.\n")
    for name, _ in FURTHER_SAMPLES:
        out = subprocess.run([calc, "--format", "json", os.path.join(HERE, name + ".csv")],
                             check=True, capture_output=True, text=True).stdout
        mine = further_conductivities(read_sample(name))
        for m in json.loads(out)["furtherMethods"]:
            k, script = m["K"], mine[m["name"]]
            if (k is None) != (script is None) or (k is not None
                                                   and abs(script - k) > 1e-12 * abs(k)):
                sys.exit(f"{name} {m['name']}: script {script!r}, kolvaro-calc {k!r}")
    print("kolvaro-calc's furtherMethods agree with the script's further formulas on both "
          "data sets.\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--calc", help="path of kolvaro-calc, to check the script against it")
    args = parser.parse_args()

    curves = {name: read_sample(name) for name in SAMPLES}
    if args.calc:
        check_against_program(args.calc, curves)
    published = {(r["sample"], int(r["method_number"])): r for r in read_published()}
    kolvaro = {name: conductivities(curves[name]) for name in SAMPLES}

    print("Characteristic diameters (mm), uniformity, estimated porosity:\n")
    print("| Sample | d10 | d17 | d20 | d60 | U | n | d10 linear | d17 linear | d20 linear |")
    print("|---|---|---|---|---|---|---|---|---|---|")
    for name in SAMPLES:
        c = kolvaro[name][1]
        lin = characteristic(curves[name], linear=True)
        print(f"| {name} | {c['d10']:.5g} | {c['d17']:.5g} | {c['d20']:.5g} | {c['d60']:.5g} "
              f"| {c['U']:.5g} | {c['n']:.5g} | {lin['d10']:.5g} | {lin['d17']:.5g} "
              f"| {lin['d20']:.5g} |")

    print("\nComparison table:\n")
    print("| Sample | No. | Method | Source's method | Published | Unit | Published (cm/s) "
          "| Kolvaro K (cm/s) | Kolvaro / published | Within 2 % |")
    print("|---|---|---|---|---|---|---|---|---|---|")
    for name in SAMPLES:
        for number in range(1, 11):
            row = published.get((name, number))
            if row is None:
                continue
            pub = published_cm_s(row)
            k = kolvaro[name][0][number]
            ratio = k / pub
            within = "yes" if abs(ratio - 1.0) <= READING else "no"
            print(f"| {name} | {number} | {METHODS[number - 1]} | {row['method_in_source']} "
                  f"| {row['value']} | {row['unit']} | {pub:.4E} | {k:.4E} | {ratio:.3f} "
                  f"| {within} |")

    for topic, rows in VARIANTS.items():
        print(f"\nVariants: {topic} (each changes only what its label says)\n")
        print("| Sample | No. | Method | Variant | K (cm/s) | Variant / published |")
        print("|---|---|---|---|---|---|")
        for name, number, label, changes in rows:
            k = conductivities(curves[name], **changes)[0][number]
            pub = published_cm_s(published[(name, number)])
            print(f"| {name} | {number} | {METHODS[number - 1]} | {label} | {k:.4E} "
                  f"| {k / pub:.3f} |")

    print("\nWater constant g/nu and what the published values imply:\n")
    print(f"- Kolvaro: 9.81/{NU_KOLVARO} = {GRAVITY / NU_KOLVARO:.4f}; 20 degC: 9.81/{NU_20C} = "
          f"{GRAVITY / NU_20C:.4f}; ratio {NU_KOLVARO / NU_20C:.4f} "
          f"(a 15 degC constant gives {1 - NU_20C / NU_KOLVARO:.1%} less K)")
    print(f"- USBR: Kolvaro's K = 0.048 d20^0.3 * g/nu * d20^2 = "
          f"{0.048 * GRAVITY / NU_KOLVARO:.4f} d20^2.3; against 0.36 d20^2.3: "
          f"{0.048 * GRAVITY / NU_KOLVARO / 0.36:.4f}")
    for name, number in [("odong-sample4", 1), ("odong-sample4", 2), ("odong-sample4", 4),
                         ("odong-sample4", 10)]:
        pub = published_cm_s(published[(name, number)])
        k = kolvaro[name][0][number]
        print(f"- {name} {METHODS[number - 1]}: published/Kolvaro {pub / k:.4f}, implied nu "
              f"{NU_KOLVARO * k / pub:.4f} mm^2/s")
    c2 = kolvaro["vs-ex2-case1"]
    pub3 = published_cm_s(published[("vs-ex2-case1", 3)])
    c1 = kolvaro["vs-ex1-case1"]
    pub3a = published_cm_s(published[("vs-ex1-case1", 3)])
    print(f"- Terzaghi: C that reproduces the published value: vs-ex1-case1 "
          f"{0.84 * pub3a / c1[0][3]:.3f}, vs-ex2-case1 {0.84 * pub3 / c2[0][3]:.3f}")
    pub2 = published_cm_s(published[("vs-ex2-case1", 2)])
    print(f"- vs-ex2-case1 Slichter: porosity that reproduces the published value "
          f"{(pub2 / c2[0][2]) ** (1 / 3.287) * c2[1]['n']:.4f} (estimated {c2[1]['n']:.4f})")
    for name in ("vs-ex1-case1", "vs-ex2-case1"):
        k6 = conductivities(curves[name], kruger=0.0435)[0][6]
        pub6 = published_cm_s(published[(name, 6)])
        print(f"- {name} Kruger with C 0.0435: published/variant {pub6 / k6:.4f}, implied nu "
              f"{NU_KOLVARO * k6 / pub6:.4f} mm^2/s, implied C with Kolvaro's water "
              f"{0.0435 * pub6 / k6:.4f}")
    for name in ("vs-ex1-case1", "vs-ex2-case1"):
        de = kolvaro[name][2]
        curve = curves[name]
        print(f"- {name} de (mm): Kruger {de[6]:.5g}, Kozeny {de[7]:.5g} "
              f"(once: {kozeny_de(curve, 'once'):.5g}), Zunker {de[8]:.5g} "
              f"(once: {zunker_de(curve, 'once'):.5g}), Zamarin {zamarin_de(curve):.5g}")
        (f1, d1), (f2, d2) = curve[0], curve[1]
        if d1 >= FINE_LIMIT:
            continue
        print(f"  sums 1/de (1/mm): Kozeny {1 / de[7]:.2f} (first interval "
              f"{kozeny_term(f1, d1, f2, d2):.2f}, added term {added_fine_term(curve):.2f}; "
              f"once {1 / kozeny_de(curve, 'once'):.2f}), Zunker {1 / de[8]:.2f} (once "
              f"{1 / zunker_de(curve, 'once'):.2f}), finest once 3/2 (f2 - f1)/0.0025 = "
              f"{1.5 * (f2 - f1) / FINE_LIMIT:.2f}")
    print_further_tables()


# ---------------------------------------------------------------------------------------------
# The further methods from the literature, against HydrogeoSieveXL 2.3.2's published outputs
# (hydrogeosievexl-published.csv: m/d, water at 20 degC).

FURTHER_SAMPLES = [("hsxl-vs-ex1-case1", "V&S Example 1 Case 1"),
                   ("hsxl-odong-sample1-completed", "Odong Sample 1")]
# Kolvaro's name, the workbook's name (None: the workbook has no such method).
FURTHER_METHODS = [("Hazen simplified", "Hazen_1892"), ("Kozeny-Carman", "Kozeny-Carman"),
                   ("Kozeny-Carman (Carrier)", None), ("Zamarin", "Zamarin"), ("Barr", "Barr"),
                   ("Alyamani & Sen", "Alyamani-Sen"), ("Chapuis", None),
                   ("NAVFAC DM7", "Chapuis"), ("Krumbein & Monk", "Krumbein-Monk"),
                   ("Shepherd", "Shepherd")]
FLUID = {"Kozeny-Carman", "Kozeny-Carman (Carrier)", "Zamarin", "Barr", "Krumbein & Monk"}
# The workbook's 20 degC water: g rho/mu = 9.9326e6 1/(m s), i.e. g/nu = 9.9326 in Kolvaro's
# units (m/s^2 over mm^2/s); see ../../docs/validation.md.
WORKBOOK_WATER = 9.9326
M_PER_DAY = 86400.0 / 100.0  # cm/s to m/d


def further_conductivities(curve, water=GRAVITY / NU_KOLVARO, linear=False, porosity=None,
                           barr_cs2=1.35, shepherd_unit=None, last_interval=True):
    """K (cm/s, None when refused) of the further methods by Kolvaro's formulas, or with the
    named changes: the workbook's water, linear-in-d reading, a given porosity, its constants,
    the harmonic sums without the last interval (a row the record added)."""
    def d(f):
        return diameter_at_fraction(curve, f, linear)
    d5, d10, d16, d50, d60, d84, d95 = (d(f) for f in (0.05, 0.1, 0.16, 0.5, 0.6, 0.84, 0.95))
    n = porosity if porosity is not None else 0.255 * (1.0 + 0.83 ** (d60 / d10))
    e = n / (1.0 - n)
    parts = intervals(curve) if last_interval else intervals(curve)[:-1]
    kozeny = 1.0 / sum(kozeny_term(f1, d1, f2, d2) for (f1, d1), (f2, d2) in parts)
    zamarin = 1.0 / sum(zamarin_term(f1, d1, f2, d2) for (f1, d1), (f2, d2) in parts)
    shares = sum(f2 - f1 for (f1, _), (f2, _) in parts)
    carrier = 10.0 * shares / sum((f2 - f1) / ((d2 / 10.0) ** 0.404 * (d1 / 10.0) ** 0.595)
                                  for (f1, d1), (f2, d2) in parts)
    gm = math.exp(sum((f2 - f1) * 0.5 * (math.log(d2) + math.log(d1))
                      for (f1, d1), (f2, d2) in parts) / shares)
    phi = lambda x: -math.log2(x)  # noqa: E731
    sorting = (phi(d16) - phi(d84)) / 4.0 + (phi(d5) - phi(d95)) / 6.6
    cube = n ** 3 / (1.0 - n) ** 2
    bracket = d10 - (d50 - d10) / 4.0 + 0.025 * (d50 - d10)
    gpd = 3.785411784e-3 / 0.3048 ** 2 if shepherd_unit is None else shepherd_unit
    return {
        "Hazen simplified": 100.0 * (d10 / 10.0) ** 2,
        "Kozeny-Carman": water * 0.83 * cube * kozeny ** 2,
        "Kozeny-Carman (Carrier)": water * 100.0 / (5.0 * 49.0) * e ** 3 / (1.0 + e) * carrier ** 2,
        "Zamarin": water * 0.865 * cube * (1.275 - 1.5 * n) ** 2 * zamarin ** 2,
        "Barr": water * 100.0 / (180.0 * barr_cs2) * cube * d10 ** 2,
        "Alyamani & Sen": 1300.0 * bracket ** 2 / M_PER_DAY if bracket > 0 else None,
        "Chapuis": 2.4622 * (d10 ** 2 * e ** 3 / (1.0 + e)) ** 0.7825,
        "NAVFAC DM7": 10 ** (1.291 * e - 0.6435) * d10 ** (10 ** (0.5504 - 0.2937 * e)),
        "Krumbein & Monk": water * 760 * 9.869233e-5 * math.exp(-1.31 * sorting) * gm ** 2,
        "Shepherd": 3500.0 * d50 ** 1.65 * gpd / M_PER_DAY,
    }


def read_workbook():
    with open(os.path.join(HERE, "hydrogeosievexl-published.csv"), encoding="utf-8",
              newline="") as f:
        rows = list(csv.DictReader(f))
    return {(r["dataset"], r["method"]): r for r in rows}


def print_further_tables():
    workbook = read_workbook()
    print("\nFurther methods against HydrogeoSieveXL 2.3.2 (K in m/d; the workbook's values at "
          "20 degC):\n")
    print("<!-- further-table:begin -->")
    print("| Sample | Method | Workbook's method | Published (m/d) | Kolvaro K (cm/s) "
          "| Kolvaro (m/d) | Kolvaro / published | Workbook's water | + linear d, its n "
          "| + its constants | Reason |")
    print("|---|---|---|---|---|---|---|---|---|---|---|")
    for sample, dataset in FURTHER_SAMPLES:
        curve = read_sample(sample)
        n_file = float(workbook[(dataset, "Hazen")]["porosity_used"])
        mine = further_conductivities(curve)
        water = further_conductivities(curve, water=WORKBOOK_WATER)
        lin = further_conductivities(curve, water=WORKBOOK_WATER, linear=True, porosity=n_file)
        last = sample.endswith("-completed")
        full = further_conductivities(curve, water=WORKBOOK_WATER, linear=True, porosity=n_file,
                                      barr_cs2=1.382, shepherd_unit=0.0408,
                                      last_interval=not last)
        for name, theirs in FURTHER_METHODS:
            k = mine[name]
            k_text = f"{k:.4E}" if k is not None else "refused"
            if theirs is None:
                print(f"| {sample} | {name} | — | — | {k_text} | {k * M_PER_DAY:.4g} | — | — | — "
                      f"| — | not in the workbook |")
                continue
            pub = float(workbook[(dataset, theirs)]["K_m_per_day"])
            ratios = [v[name] * M_PER_DAY / pub for v in (mine, water, lin, full)]
            reasons = []
            if name in FLUID:
                reasons.append(f"water: {ratios[0] / ratios[1]:.3f}")
            if abs(ratios[2] / ratios[1] - 1.0) > 0.0005:
                reasons.append(f"log-d reading and its porosity: {ratios[1] / ratios[2]:.3f}")
            if name == "Krumbein & Monk" and last:
                reasons.append("d84 and d95 lie above the workbook's last row (85.23 %), in the "
                               "added row's interval; the workbook's rule there is unknown")
            elif abs(ratios[3] / ratios[2] - 1.0) > 0.0005:
                what = {"Barr": "Cs² 1.35 against the workbook's 1.382",
                        "Shepherd": "exact gpd/ft² against 0.0408 m/d"}.get(
                            name, "the added row's interval in the harmonic sum")
                reasons.append(f"{what}: {ratios[2] / ratios[3]:.3f}")
                if abs(ratios[3] - 1.0) > 0.005:
                    reasons.append("rest not explained")
            if name == "NAVFAC DM7":
                reasons.insert(0, "the workbook's \"Chapuis\" is this equation")
            print(f"| {sample} | {name} | {theirs} | {pub:g} | {k_text} | {k * M_PER_DAY:.4g} "
                  f"| {ratios[0]:.3f} | {ratios[1]:.3f} | {ratios[2]:.3f} | {ratios[3]:.3f} "
                  f"| {'; '.join(reasons) if reasons else 'agrees'} |")
    print("<!-- further-table:end -->")


if __name__ == "__main__":
    main()

"""Prints the 40-digit reference rows of conditions_test.cpp's translated cells.

Random cells and conditions (a fixed seed) are translated with the De Soto formulas in 60-digit
arithmetic (mpmath), and the translated cell's figures are found on its curve written in the
diode voltage Vd, where I and V are explicit:
  I(Vd) = I0·(exp(Vd/a) − 1) − IL + Vd/Rsh,  V(Vd) = Vd + Rs·I(Vd),
so the references share neither the Lambert W forms nor the program's solver. Run it with
/usr/bin/python3 after changing the ranges below and paste its output into the test table.
"""
import random

from mpmath import mp, mpf, exp, log, nstr

mp.dps = 60
K, Q = mpf("1.381e-23"), mpf("1.602e-19")
MATERIALS = {  # kMaterials' numbers
    "silicon": (1.121, -0.0002677, 0.00054),
    "gaas": (1.424, -0.000304, 0.0006),
    "cdte": (1.475, -0.000203, 0.0004),
    "cigs": (1.15, -0.000096, 0.0001),
    "perovskite": (1.6, 0.00022, 0.0002),
}


def log_uniform(rng, low, high):
    return float(10 ** rng.uniform(low, high))


def translate(cell, light, tc, material):
    S, Jph, Rs, Rsh, Jo, n, T = [mpf(x) for x in cell]
    Eg, s, alpha = [mpf(x) for x in material]
    G, TC = mpf(light), mpf(tc)

    def gap(t):
        return Eg * (1 + s * (t - mpf("298.15")))

    Jph2 = Jph * (G / 1000) * (1 + alpha * (TC - T))
    Jo2 = Jo * (TC / T) ** 3 * exp((gap(T) / T - gap(TC) / TC) / (K / Q))
    return [S, Jph2, Rs, Rsh * 1000 / G, Jo2, n, TC]


def bisect(f, lo, hi, steps=400):
    """The root of an increasing f between lo and hi."""
    for _ in range(steps):
        mid = (lo + hi) / 2
        if f(mid) < 0:
            lo = mid
        else:
            hi = mid
    return (lo + hi) / 2


def figures(inputs):
    S, Jph, Rs, Rsh, Jo, n, T = inputs
    IL, I0, a = Jph * S, Jo * S, n * K * T / Q

    def current(vd):
        return I0 * (exp(vd / a) - 1) - IL + vd / Rsh

    def voltage(vd):
        return vd + Rs * current(vd)

    def slope(vd):
        return I0 / a * exp(vd / a) + 1 / Rsh

    def power_slope(vd):  # −d(V·I)/dVd, increasing through the maximum
        return (1 + Rs * slope(vd)) * current(vd) + voltage(vd) * slope(vd)

    hi = mpf(1)
    while current(hi) < 0:
        hi *= 2
    vd_oc = bisect(current, mpf(0), hi)
    vd_sc = bisect(voltage, mpf(0), vd_oc)
    vd_mp = bisect(power_slope, vd_sc, vd_oc)
    Voc, Isc = voltage(vd_oc), current(vd_sc)
    Vmax, Imax = voltage(vd_mp), current(vd_mp)
    Pmax = -Vmax * Imax
    return [Voc, Isc, Pmax, Vmax, Imax, Pmax / abs(Isc * Voc), Pmax / (mpf("0.1") * S),
            Rs + 1 / slope(vd_oc), Rs + 1 / slope(vd_sc)]


def text(x):
    return '"' + nstr(x, 40, min_fixed=0, max_fixed=0) + '"'


rng = random.Random(20)
for row in range(16):
    cell = [log_uniform(rng, -1, 2), log_uniform(rng, -4, -1.3), log_uniform(rng, -4, 0.5),
            log_uniform(rng, 1, 6), log_uniform(rng, -16, -7), rng.uniform(1, 2),
            rng.uniform(250, 350)]
    cell[2] = min(cell[2], 0.2 / (cell[0] * cell[1]))  # no more than 0.2 V lost at Isc
    light = log_uniform(rng, 0, 3.3)
    tc = rng.uniform(200, 400)
    name = list(MATERIALS)[row % len(MATERIALS)]
    material = MATERIALS[name]
    if row % 6 == 5:
        name = "custom"
        material = (rng.uniform(0.5, 2.5), rng.uniform(-0.0008, 0.0004), rng.uniform(-0.001, 0.002))
    translated = translate(cell, light, tc, material)
    print('    {"Row%d", {%s}, %r, %r, {%r, %r, %r},\n     {%s},\n     {%s}},'
          % (row, ", ".join(repr(x) for x in cell), light, tc, *material,
             ",\n      ".join(text(x) for x in translated),
             ",\n      ".join(text(x) for x in figures(translated))))

"""Makes the measurements of one cell under three conditions and their plain joint fit.

The cell (at 1000 W/m² and 298.15 K) is translated after De Soto et al. (2006) with the
program's k and q, its exact curve computed with the Lambert W function and measured with
Gaussian noise of 0.1 % of each curve's Isc. Written: an ivcurves file holding all three
curves with their light and temperature, the same curves as tracer texts (one stating its
conditions in its header, two without), and the plain unweighted least-squares fit of the
reference cell to all three (SciPy, best of a grid of starts), which conditions_fit_test.cpp
holds the program's fit to. Run with Debian's python3-scipy:  /usr/bin/python3 tests/core/conditions_reference.py
"""
import csv
import json
import math
import os

import numpy as np
from scipy.optimize import least_squares
from scipy.special import lambertw

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "measurements")
K_OVER_Q = 1.381e-23 / 1.602e-19

# S cm², Jph A/cm², Rs Ω, Rsh Ω, Jo A/cm², n at 1000 W/m² and 298.15 K
CELL = dict(S=1.0, Jph=0.035, Rs=0.5, Rsh=1000.0, Jo=1e-12, n=1.2, T=298.15)
MATERIAL = dict(Eg=1.121, s=-0.0002677, alpha=0.0005)
# light W/m², temperature K, and how the tracer text states them
CONDITIONS = [(1000.0, 298.15, "cell_1000W_25C.csv", False),
              (500.0, 323.15, "cell_500W_50C.csv", True),
              (200.0, 273.15, "cell_200W_0C.csv", False)]


def band_gap(t):
    return MATERIAL["Eg"] * (1 + MATERIAL["s"] * (t - 298.15))


def translated(il, i0, n, rs, rsh, light, tc, t=298.15):
    g = light / 1000
    il2 = il * g * (1 + MATERIAL["alpha"] * (tc - t))
    i02 = i0 * (tc / t) ** 3 * math.exp((band_gap(t) / t - band_gap(tc) / tc) / K_OVER_Q)
    return il2, i02, n * K_OVER_Q * tc, rs, rsh / g


def current(v, il, i0, a, rs, rsh):
    """I(V) in the load convention (negative while delivering), by Lambert W."""
    gsh = 1 / rsh
    arg = rs * i0 / (a * (rs * gsh + 1)) * np.exp((rs * (il + i0) + v) / (a * (rs * gsh + 1)))
    w = np.real(lambertw(arg))
    i = (il + i0 - v * gsh) / (rs * gsh + 1) - a / rs * w
    return -i


def measured():
    rng = np.random.default_rng(20)
    c = CELL
    curves = []
    for light, tc, _, _ in CONDITIONS:
        p = translated(c["Jph"] * c["S"], c["Jo"] * c["S"], c["n"], c["Rs"], c["Rsh"], light, tc)
        isc = abs(current(0.0, *p))
        lo, hi = 0.0, 2.0
        for _ in range(200):
            mid = (lo + hi) / 2
            lo, hi = (mid, hi) if current(mid, *p) < 0 else (lo, mid)
        v = np.linspace(0, 1.05 * lo, 60)
        i = current(v, *p) + 1e-3 * isc * rng.standard_normal(v.size)
        curves.append((light, tc, v, i))
    return curves


def plain_fit(curves):
    scales = [abs(i[0]) for _, _, _, i in curves]

    def residuals(x):
        il, i0, n, rs, rsh = x[0], math.exp(x[1]), x[2], math.exp(x[3]), math.exp(x[4])
        out = []
        for (light, tc, v, i), s in zip(curves, scales):
            out.append((current(v, *translated(il, i0, n, rs, rsh, light, tc)) - i) / s)
        return np.concatenate(out)

    best = None
    for n0 in (1.0, 1.3, 1.6, 2.0):
        for rs0 in (0.05, 0.5, 5.0):
            x0 = [0.035, math.log(1e-12 * 10 ** (3 * (n0 - 1.2))), n0, math.log(rs0),
                  math.log(1000.0)]
            try:
                r = least_squares(residuals, x0, method="trf", x_scale="jac",
                                  bounds=([0, -700, 0.5, -30, -10], [1, 10, 3, 10, 30]),
                                  xtol=1e-15, ftol=1e-15, gtol=1e-15)
            except ValueError:
                continue
            if np.all(np.isfinite(r.fun)) and (best is None or r.cost < best.cost):
                best = r
    x = best.x
    rms = math.sqrt(np.mean(best.fun ** 2))
    return dict(Jph=x[0] / CELL["S"], Jo=math.exp(x[1]) / CELL["S"], n=x[2], Rs=math.exp(x[3]),
                Rsh=math.exp(x[4]), rms=rms)


def main():
    curves = measured()
    entries = []
    for k, (light, tc, v, i) in enumerate(curves):
        entries.append({"Index": k + 1, "Voltages": [repr(float(x)) for x in v],
                        "Currents": [repr(float(-x)) for x in i], "Temperature": tc,
                        "Irradiance": light})
    with open(os.path.join(HERE, "three_conditions.json"), "w") as f:
        json.dump({"cells_in_series": 1, "IV Curves": entries}, f)
    for (light, tc, v, i), (_, _, name, stated) in zip(curves, CONDITIONS):
        with open(os.path.join(HERE, name), "w") as f:
            if stated:
                f.write("Irradiance (W/m2),%g\nTemperature (C),%g\n" % (light, tc - 273.15))
            f.write("V (V),I (A)\n")
            for x, y in zip(v, i):
                f.write("%r,%r\n" % (float(x), float(y)))
    fit = plain_fit(curves)
    with open(os.path.join(HERE, "three_conditions_plain_fit.csv"), "w", newline="") as f:
        w = csv.writer(f)
        w.writerow(list(fit))
        w.writerow(["%.10g" % fit[k] for k in fit])
    print(fit)


main()

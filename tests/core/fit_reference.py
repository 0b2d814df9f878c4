"""Makes the dense two-diode curves of tests/data/real_curves and the plain fit beside every curve.

The plain fit is unweighted least squares of the single-diode model (the fit's own bounds),
solved by SciPy from a grid of starting points, the best kept. Its RMS and its maximum power are
what fit_real_curves_test.cpp holds the program's fit to. Run it with Debian's python3-scipy
after changing a curve or the list below:  /usr/bin/python3 tests/core/fit_reference.py
"""
import csv
import math
import os

import numpy as np
from scipy.optimize import brentq, least_squares, minimize_scalar
from scipy.special import lambertw

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "real_curves")
VTH = 1.381e-23 * 298.15 / 1.602e-19  # the program's constants, so that n reads the same

# file, cells in series, temperature (K)
CURVES = [
    ("pvlib_ivtools_numdiff.csv", 36),
    ("sdle_poly_si_module.csv", 72),
    ("sdle_perc_module.csv", 72),
    ("sdle_damp_heat_module.csv", 60),
    ("sdle_outdoor_cell.csv", 1),
    ("sdle_field_module_1.csv", 72),
    ("two_diode_module_a.csv", 60),
    ("two_diode_module_b.csv", 60),
    ("two_diode_module_c.csv", 60),
]

# name, IL, I01, I02, Rs, Rsh, seed: 60 cells, n 1 and 2, 298.15 K, 500 points 0..Voc, 0.5 mA
TWO_DIODE = [
    ("two_diode_module_a.csv", 9.3, 2e-10, 4e-6, 0.25, 800, 1),
    ("two_diode_module_b.csv", 9.3, 2e-10, 1e-5, 0.40, 300, 2),
    ("two_diode_module_c.csv", 8.0, 5e-11, 2e-6, 0.15, 2000, 3),
]


def two_diode_curve(IL, I01, I02, Rs, Rsh, seed):
    vt = 60 * 1.380649e-23 * 298.15 / 1.602176634e-19

    def residual(V, I):
        Vd = V + I * Rs
        return IL - I01 * math.expm1(Vd / vt) - I02 * math.expm1(Vd / (2 * vt)) - Vd / Rsh - I

    def current(V):
        return brentq(lambda I: residual(V, I), -2 * IL, 2 * IL, xtol=1e-15, rtol=1e-15)

    Voc = brentq(lambda V: residual(V, 0.0), 0, 100, xtol=1e-13)
    noise = np.random.RandomState(seed).normal(0, 5e-4, 500)
    return [(Voc * k / 499, current(Voc * k / 499) + noise[k]) for k in range(500)]


def read_curve(name):
    """Points in the generator convention, as the files hold them."""
    with open(os.path.join(HERE, name)) as f:
        rows = list(csv.reader(f))
    header = [h.split()[0] for h in rows[0]]
    iv, ii = header.index("V"), header.index("I")
    return np.array([[float(r[iv]), float(r[ii])] for r in rows[1:]])


def log_wexp(x):
    """W(exp(x)) for any x without overflow."""
    if x < 500:
        return lambertw(math.exp(x)).real
    w = x - math.log(x)
    for _ in range(60):
        w -= (w + math.log(w) - x) / (1 + 1 / w)
    return w


def current(p, V):
    IL, I0, a, Rs, Rsh = p
    G = Rs + Rsh
    x = np.log(Rs * I0 * Rsh / (a * G)) + Rsh * (Rs * (IL + I0) + V) / (a * G)
    w = np.array([log_wexp(v) for v in np.atleast_1d(x)])
    return (Rsh * (IL + I0) - V) / G - a / Rs * w


def fit(points, cells):
    V, I = points[:, 0], points[:, 1]
    Isc = abs(I[np.argmin(np.abs(V))])
    Voc = V[np.argmin(np.abs(I))]
    unit = cells * VTH
    scale = Voc / Isc

    def params(x):
        return (x[0] * Isc, math.exp(x[1]) * Isc, x[2] * unit, math.exp(x[3]) * scale,
                math.exp(x[4]) * scale)

    def misses(x):
        return (current(params(x), V) - I) / Isc

    lower = [0, -700, 0.5, math.log(1e-10), math.log(1e-3)]
    upper = [100, math.log(10), 3, math.log(10), math.log(1e8)]
    best = None
    for n in (0.6, 0.8, 1.0, 1.2, 1.5, 2.0, 2.5):
        for rs in (1e-3, 0.02, 0.1):
            for rsh in (30, 300):
                a = n * unit
                I0 = max(Isc - Voc / (rsh * scale), 1e-3 * Isc) / math.expm1(Voc / a)
                x0 = [1.0, math.log(I0 / Isc), n, math.log(rs), math.log(rsh)]
                x0 = np.clip(x0, np.array(lower) + 1e-9, np.array(upper) - 1e-9)
                try:
                    r = least_squares(misses, x0, bounds=(lower, upper), x_scale="jac",
                                      xtol=1e-14, ftol=1e-14, gtol=1e-14, max_nfev=2000)
                except (ValueError, FloatingPointError):
                    continue
                if np.all(np.isfinite(r.fun)) and (best is None or r.cost < best.cost):
                    best = r
    p = params(best.x)
    rms = math.sqrt(np.mean((current(p, V) - I) ** 2))
    voc = brentq(lambda v: current(p, v)[0], 0, 2 * Voc)
    pmp = -minimize_scalar(lambda v: -v * current(p, v)[0], bounds=(0, voc), method="bounded",
                           options={"xatol": 1e-10}).fun
    return p, rms, pmp, p[2] / unit


def main():
    for name, IL, I01, I02, Rs, Rsh, seed in TWO_DIODE:
        with open(os.path.join(HERE, name), "w") as f:
            f.write("V (V),I (A)\n")
            for V, I in two_diode_curve(IL, I01, I02, Rs, Rsh, seed):
                f.write("%r,%r\n" % (V, I))
    with open(os.path.join(HERE, "plain_fit.csv"), "w") as out:
        out.write("file,cells,points,plain_rms_A,plain_pmp_W,measured_pmp_W,plain_n\n")
        for name, cells in CURVES:
            points = read_curve(name)
            p, rms, pmp, n = fit(points, cells)
            measured = float(np.max(points[:, 0] * points[:, 1]))
            out.write("%s,%d,%d,%.6e,%.8e,%.8e,%.4f\n"
                      % (name, cells, len(points), rms, pmp, measured, n))
            print(name, cells, "rms %.3g %%" % (100 * rms / abs(points[0, 1])),
                  "Pmp %+.3f %%" % (100 * (pmp / measured - 1)), "n %.3f" % n)


main()

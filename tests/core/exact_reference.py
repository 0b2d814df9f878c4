"""Prints the 40-digit reference rows of exact_solution_test.cpp's hand-checked cells.

Each cell's curve is solved in 60-digit arithmetic (mpmath) from the implicit equation itself,
so the references do not share the Lambert W forms of the code under test. Run it after
changing the cells below and paste its output into the test table.
"""
from mpmath import mp, mpf, exp, log, findroot, inf, nstr

mp.dps = 60
A300 = 1.381e-23 * 300 / 1.602e-19  # the double the program stores for n 1, T 300

# name, IL, I0, Rs, Rsh, a, area, voltages to probe, currents to probe
CELLS = [
    ("Default", 0.005, 5e-14, 10, 5000, A300, 0.5, [0.6, -50.0, 2.0], [-0.004, 0.01]),
    ("Dark", 0.0, 5e-14, 10, 5000, A300, 0.5, [0.7, 1e-9, -1.0], [1e-3, -1e-6]),
    ("RsZero", 0.035, 1e-12, 0, 1000, 1.2 * A300, 1, [0.55, 0.9], [-0.03]),
    ("TinyRs", 0.035, 1e-12, 1e-200, 1000, 1.2 * A300, 1, [0.55, 0.9], [-0.03]),
    ("Rsh1e12", 0.005, 5e-14, 10, 1e12, A300, 0.5, [0.65, -1e6], [-0.001, -0.005]),
    ("NoShunt", 0.005, 5e-14, 10, float("inf"), A300, 0.5, [0.65, -1e3], [-0.001, -0.00499]),
    ("Linear", 0.005, 0.0, 10, 5000, A300, 0.5, [10.0], [-0.002]),
    ("TinyJo", 0.005, 1e-300, 10, 1e12, A300, 1, [17.0, 40.0], [0.1, -0.004]),
    ("TinyT", 0.005, 5e-14, 10, 5000, 1.381e-23 * 1e-3 / 1.602e-19, 0.5, [0.5, 1e-6], [0.01]),
    ("SeriesLimited", 0.005, 5e-14, 1e4, 5000, A300, 0.5, [0.6, 30.0], [-0.002]),
    # a faint photocurrent against a huge I0: Isc is 1e7 times smaller than I0 + IL
    ("FaintLightHugeI0", 4.02235e-07, 5.80945e+06, 1.20345e-09, 0.00387363, 3.58888e-10, 1, [0.0, 1e-23],
     [-1e-14]),
    # Rs·I0/a of 4e22: the current is V/Rs while the closed form's terms are 4e10
    ("SteepJunction", 3.34519e-06, 3.90888e+10, 0.00134815, 7.05672e+11, 1.29332e-15, 1,
     [2.21752e-14, 1e-3], [1e-11]),
    ("NegativePhotocurrent", -0.005, 5e-14, 10, 5000, A300, 0.5, [-5.0], [0.002]),
]


class Cell:
    def __init__(self, IL, I0, Rs, Rsh, a):
        self.IL, self.I0, self.Rs, self.a = mpf(IL), mpf(I0), mpf(Rs), mpf(a)
        self.G = mpf(0) if Rsh == float("inf") else 1 / mpf(Rsh)

    def model(self, V, I):
        Vd = V - self.Rs * I
        return self.I0 * (exp(Vd / self.a) - 1) - self.IL + self.G * Vd - I

    def g(self, Vd):
        return self.I0 / self.a * exp(Vd / self.a) + self.G

    def current(self, V):
        # bisection on the monotone residual, then Newton's polish
        lo, hi = mpf(-1), mpf(1)
        while self.model(V, lo) < 0:
            lo *= 2
        while self.model(V, hi) > 0:
            hi *= 2
        for _ in range(400):
            mid = (lo + hi) / 2
            if self.model(V, mid) > 0:
                lo = mid
            else:
                hi = mid
        return findroot(lambda I: self.model(V, I), (lo + hi) / 2)

    def voltage(self, I):
        lo, hi = mpf(-1), mpf(1)
        while self.model(lo, I) > 0:
            lo *= 2
        while self.model(hi, I) < 0:
            hi *= 2
        for _ in range(400):
            mid = (lo + hi) / 2
            if self.model(mid, I) < 0:
                lo = mid
            else:
                hi = mid
        return findroot(lambda V: self.model(V, I), (lo + hi) / 2)

    def slope_resistance(self, V, I):
        return self.Rs + 1 / self.g(V - self.Rs * I)

    def h(self, V):
        I = self.current(V)
        g = self.g(V - self.Rs * I)
        return I + V * g / (1 + self.Rs * g)


def s(x):
    return '"' + nstr(x, 40, min_fixed=0, max_fixed=0) + '"'


for name, IL, I0, Rs, Rsh, a, area, vs, cs in CELLS:
    c = Cell(IL, I0, Rs, Rsh, a)
    Isc = c.current(0)
    Voc = c.voltage(0)
    fig = {"Voc": Voc, "Isc": Isc, "Roc": c.slope_resistance(Voc, 0),
           "Rsc": c.slope_resistance(0, Isc)}
    if Voc != 0 and Isc != 0:
        lo, hi = (mpf(0), Voc) if Voc > 0 else (Voc, mpf(0))
        for _ in range(250):
            mid = (lo + hi) / 2
            if c.h(mid) < 0:
                lo = mid
            else:
                hi = mid
        Vm = (lo + hi) / 2
        Im = c.current(Vm)
        fig.update(Pmax=-Vm * Im, Vmax=Vm, Imax=Im)
        fig["FF"] = fig["Pmax"] / abs(Isc * Voc)
        fig["Eta"] = fig["Pmax"] / (mpf("0.1") * area)
    names = ["Voc", "Isc", "Pmax", "Vmax", "Imax", "FF", "Eta", "Roc", "Rsc"]
    figs = ", ".join(s(fig[n]) if n in fig else "kAbsent" for n in names)
    probes_v = ", ".join("{%r, %s}" % (v, s(c.current(v))) for v in vs)
    probes_i = ", ".join("{%r, %s}" % (i, s(c.voltage(i))) for i in cs)
    rsh = "kInf" if Rsh == float("inf") else repr(float(Rsh))
    print('    {"%s", {%r, %r, %r, %s, %r}, %r,\n     {%s},\n     {%s},\n     {%s}},'
          % (name, IL, I0, float(Rs), rsh, a, float(area), figs, probes_v, probes_i))

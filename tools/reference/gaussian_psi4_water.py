#!/usr/bin/env python3
"""Peer SCF and MP2 energies of a water molecule in kalp's contracted basis.

Run by hand where psi4 is installed (Debian: apt-get install psi4); never
part of the build or the tests, which keep the printed numbers
(tests/engine/integrals/gaussian/gaussian_runs_test.cpp).

Oxygen 1s (a = 7.66), 2s (n = 1, a = 2.25), 2p (n = 1, a = 2.27), hydrogens
1s (a = 1.24), three Gaussians each, read from kalp's STO-nG tables and
scaled as the engine scales them: exponent a^2 c_k, coefficient d_k (a
common factor per function does not matter). psi4 multiplies its
coefficients by the norm of each primitive, which goes as
alpha^((2l+3)/4); dividing by that makes the two contractions one function.

    /usr/bin/python3 tools/reference/gaussian_psi4_water.py
"""
import math
import pathlib
import re
import sys

sys.path.insert(0, "/usr/lib/x86_64-linux-gnu")  # where Debian's psi4 keeps its module
import psi4

TABLES = pathlib.Path(__file__).resolve().parents[2] / "engine/integrals/gaussian/generated/sto_ng_table_data.cpp"


def expansion(label, count, first=1):
    text = TABLES.read_text()
    def values(name):
        body = re.search(r"const double %s_%s\[\] = \{(.*?)\};" % (name, label), text, re.S).group(1)
        return [float(v) for v in body.replace("\n", " ").split(",") if v.strip()]
    start = count * (count - 1) // 2 - first * (first - 1) // 2
    c = values("exponents")[start:start + count]
    d = values("coefficients")[start:start + count]
    if label in ("1s", "2s"):
        c = [x * x for x in c]
    return list(zip(c, d))


def psi4_primitives(label, count, a, l):
    """kalp's expansion of `label` over `count` Gaussians for exponent a, as psi4's (alpha, coefficient)."""
    primitives = []
    for c, d in expansion(label, count):
        alpha = a * a * c
        primitives.append((alpha, d / alpha ** ((2 * l + 3) / 4)))
    return primitives


def shell(letter, l, label, a):
    lines = ["%s 3 1.00" % letter]
    lines += ["  %r %r" % primitive for primitive in psi4_primitives(label, 3, a, l)]
    return "\n".join(lines)


water_basis = "\n".join(["spherical", "****", "O 0", shell("S", 0, "1s", 7.66), shell("S", 0, "2s", 2.25),
                         shell("P", 1, "2p", 2.27), "****", "H 0", shell("S", 0, "1s", 1.24), "****", ""])
water_geometry = """
units bohr
no_reorient
no_com
symmetry c1
O  0.0   0.0  0.0
H  1.43  1.11 0.0
H -1.43  1.11 0.0
"""
PSI4_OPTIONS = {"scf_type": "pk", "mp2_type": "conv", "e_convergence": 1e-12, "d_convergence": 1e-10,
                "freeze_core": False, "puream": True}

if __name__ == "__main__":
    psi4.core.be_quiet()
    psi4.geometry(water_geometry)
    psi4.basis_helper(water_basis, name="kalp")
    psi4.set_options(PSI4_OPTIONS)
    energy = psi4.energy("mp2")
    print("SCF", repr(psi4.variable("SCF TOTAL ENERGY")))
    print("MP2 correlation", repr(psi4.variable("MP2 CORRELATION ENERGY")))

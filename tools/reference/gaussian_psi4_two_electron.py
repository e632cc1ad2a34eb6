#!/usr/bin/env python3
"""Peer two-electron integrals over d and f functions on several centres, from psi4.

Run by hand where psi4 is installed (Debian: apt-get install psi4); never
part of the build or the tests, which keep the printed table
(tests/engine/integrals/gaussian/psi4_two_electron_d_f.txt, read by
two_electron_peer_test.cpp beside it).

The basis: a 3d on A, a 4f on B and a 2p on C, three centres off every axis
and plane, each function one Gaussian (the pinned one-Gaussian entries of
the STO-nG tables, so the values never depend on a refit): exponent a^2 c.
psi4 normalises each spherical shell itself, as kalp does.

Mapping psi4's real solid harmonics onto kalp's functions:
- order: psi4 lists a shell m = 0, +1, -1, +2, -2, +3, -3; kalp's angular
  codes go +l, -l, ..., 0 for d and f (D(x2-y2) Dxy Dxz Dyz Dz2, F codes 9..15
  with m = +3 -3 +2 -2 +1 -1 0) and x, y, z for p;
- sign: kalp's functions are the real solid harmonics with positive m the
  cosine and no Condon-Shortley phase (x^2 - y^2, xy, xz, yz, 3z^2 - r^2;
  x^3 - 3xy^2, 3x^2y - y^3, (x^2 - y^2)z, xyz, x(4z^2 - x^2 - y^2),
  y(4z^2 - x^2 - y^2), z(2z^2 - 3x^2 - 3y^2)). The script does not assume
  psi4's signs: it expands each psi4 function in the Cartesian Gaussians of
  the same shell (overlaps with a Cartesian basis times the inverse of the
  Cartesian overlap), checks that it is a multiple of kalp's polynomial
  (it stops otherwise) and takes the sign of that multiple. psi4 1.3.2 has
  kalp's signs throughout (the table's second line lists them).

Each line of the table: i j k l (ij|kl) for i >= j, k >= l, ij >= kl, in
kalp's numbering of the 15 functions (1-5 the d, 6-12 the f, 13-15 the p).

    cd "$(mktemp -d)" && /usr/bin/python3 "$OLDPWD/tools/reference/gaussian_psi4_two_electron.py" \
        > "$OLDPWD/tests/engine/integrals/gaussian/psi4_two_electron_d_f.txt"

With the argument "contracted" the basis is instead a diffuse 3d (a = 0.7)
on A and a 4f (a = 1.35) on B, each contracted over 12 Gaussians, the
expansion of kalp's generated tables (read from
engine/integrals/gaussian/generated/sto_ng_table_data.cpp, so a refit
calls for a new table): kalp's coefficients are those of unnormalised
Gaussians r^l exp(-alpha r^2), psi4's of normalised ones, so each is
divided by alpha^((2l + 3)/4) before psi4 renormalises the shell. The
functions are numbered 1-5 the d, 6-12 the f.

    cd "$(mktemp -d)" && /usr/bin/python3 "$OLDPWD/tools/reference/gaussian_psi4_two_electron.py" contracted \
        > "$OLDPWD/tests/engine/integrals/gaussian/psi4_two_electron_contracted.txt"

(psi4 leaves psi4.out and timer.dat in the current folder.)
"""
import sys

sys.path.insert(0, "/usr/lib/x86_64-linux-gnu")  # where Debian's psi4 keeps its module
import numpy as np
import psi4

sys.path.insert(0, __file__.rsplit("/", 1)[0])
from gaussian_psi4_water import psi4_primitives  # noqa: E402

c2p = 0.1759666885
c3d = 0.1302270363
c4f = 0.1033434062
centres = {"He1": (0.1, -0.2, 0.3), "He2": (1.3, 0.4, -0.9), "He3": (-0.8, 1.1, 0.6)}


# Centres A, B, C, labelled as psi4 wants atoms; each shell's primitives as
# (exponent, coefficient).
if sys.argv[1:] == ["contracted"]:
    shells = [("He1", "D", 2, psi4_primitives("3d", 12, 0.7, 2)), ("He2", "F", 3, psi4_primitives("4f", 12, 1.35, 3))]
else:
    shells = [("He1", "D", 2, [(1.4 ** 2 * c3d, 1.0)]), ("He2", "F", 3, [(1.5 ** 2 * c4f, 1.0)]),
              ("He3", "P", 1, [(1.3 ** 2 * c2p, 1.0)])]

# kalp's polynomials, in its order, as {(px, py, pz): coefficient}.
kalp_polynomials = {
    1: [{(1, 0, 0): 1}, {(0, 1, 0): 1}, {(0, 0, 1): 1}],
    2: [{(2, 0, 0): 1, (0, 2, 0): -1}, {(1, 1, 0): 1}, {(1, 0, 1): 1}, {(0, 1, 1): 1},
        {(0, 0, 2): 2, (2, 0, 0): -1, (0, 2, 0): -1}],
    3: [{(3, 0, 0): 1, (1, 2, 0): -3}, {(2, 1, 0): 3, (0, 3, 0): -1}, {(2, 0, 1): 1, (0, 2, 1): -1},
        {(1, 1, 1): 1}, {(1, 0, 2): 4, (3, 0, 0): -1, (1, 2, 0): -1},
        {(0, 1, 2): 4, (2, 1, 0): -1, (0, 3, 0): -1}, {(0, 0, 3): 2, (2, 0, 1): -3, (0, 2, 1): -3}],
}
psi4_m_order = [0, 1, -1, 2, -2, 3, -3]
kalp_m_order = {1: [1, -1, 0], 2: [2, -2, 1, -1, 0], 3: [3, -3, 2, -2, 1, -1, 0]}


def cartesian_exponents(l):
    # psi4's (libint's) Cartesian order: xx, xy, xz, yy, yz, zz.
    return [(l - i, i - j, j) for i in range(l + 1) for j in range(i + 1)]


def basis_text(kind, chosen):
    lines = [kind, "****"]
    for name, letter, l, primitives in chosen:
        lines += ["%s 0" % name, "%s %d 1.00" % (letter, len(primitives))]
        lines += ["  %r %r" % primitive for primitive in primitives] + ["****"]
    return "\n".join(lines) + "\n"


def build(kind, chosen, label):
    psi4.basis_helper(basis_text(kind, chosen), name=label)
    return psi4.core.BasisSet.build(molecule, "ORBITAL", psi4.core.get_global_option("BASIS"), quiet=True)


def geometry(chosen):
    rows = ["units bohr", "no_reorient", "no_com", "symmetry c1"]
    rows += ["%s %r %r %r" % ((name,) + centres[name]) for name, *_ in chosen]
    return psi4.geometry("\n".join(rows))


def signs(shell):
    """The factor (+1 or -1) that turns each psi4 function into kalp's, in kalp's order."""
    name, letter, l, primitives = shell
    global molecule
    molecule = geometry([shell])
    pure = build("spherical", [shell], "pure_" + letter)
    cartesian = build("cartesian", [shell], "cart_" + letter)
    mints = psi4.core.MintsHelper(pure)
    mixed = np.asarray(mints.ao_overlap(pure, cartesian))
    within = np.asarray(mints.ao_overlap(cartesian, cartesian))
    expansion = mixed @ np.linalg.inv(within)  # row: a psi4 function in Cartesian Gaussians
    monomials = cartesian_exponents(l)
    result = []
    for polynomial, m in zip(kalp_polynomials[l], kalp_m_order[l]):
        row = expansion[psi4_m_order.index(m)]
        wanted = np.array([polynomial.get(e, 0) for e in monomials], dtype=float)
        scale = row @ wanted / (wanted @ wanted)
        if np.max(np.abs(row - scale * wanted)) > 1e-10 * np.max(np.abs(row)):
            sys.exit("psi4's function m = %d of l = %d is not kalp's polynomial" % (m, l))
        result.append(1.0 if scale > 0 else -1.0)
    return result


psi4.core.be_quiet()
psi4.core.set_output_file("psi4.out", False)
order, factor, offset = [], [], 0
for shell in shells:
    l = shell[2]
    order += [offset + psi4_m_order.index(m) for m in kalp_m_order[l]]
    factor += signs(shell)
    offset += 2 * l + 1
molecule = geometry(shells)
basis = build("spherical", shells, "peer")
eri = np.asarray(psi4.core.MintsHelper(basis).ao_eri())
eri = eri[np.ix_(order, order, order, order)]
f = np.array(factor)
eri = eri * f[:, None, None, None] * f[None, :, None, None] * f[None, None, :, None] * f[None, None, None, :]

print("# psi4 %s, tools/reference/gaussian_psi4_two_electron.py%s: i j k l (ij|kl)"
      % (psi4.__version__, "".join(" " + a for a in sys.argv[1:])))
print("# sign of each kalp function against psi4's: %s" % " ".join("%+d" % s for s in factor))
n = len(order)
for i in range(n):
    for j in range(i + 1):
        for k in range(i + 1):
            for l in range(k + 1 if k < i else j + 1):
                print("%d %d %d %d %.17g" % (i + 1, j + 1, k + 1, l + 1, eri[i, j, k, l]))

#!/usr/bin/env python3
"""Peer integrals of functions that share a centre, from psi4.

Run by hand where psi4 is installed (Debian: apt-get install psi4); never
part of the build or the tests, which keep the printed values
(tests/engine/integrals/gaussian/psi4_same_centre.txt, read by
same_centre_peer_test.cpp beside it).

The basis, in kalp's order, one Gaussian per function (the pinned
one-Gaussian entries of the STO-nG tables, exponent a^2 c + b, so the values
never depend on a refit), on two helium nuclei:

  on A (0.1, -0.2, 0.3): 1 1s a = 1.3; 2 1s a = 1.3, b = 0.4 (same n and a,
  another b); 3 n = 1 s, 4 n = 1 pz, 5 n = 1 px, 6 n = 2 dxy, all a = 1.1
  (one exponent, four angular parts);
  on B (1.3, 0.4, -0.9): 7 1s a = 1.24; 8 n = 1 py a = 0.9.

psi4 normalises each shell itself, as kalp does. psi4 orders a shell
m = 0, +1, -1, +2, -2, and psi4 1.3.2 has kalp's signs (see
gaussian_psi4_two_electron.py, which checks them); its dipole integrals
carry the electron's charge, printed here as moments of +r.

Printed: after a line with its letter, the lower triangle of each of S, T,
V, X, Y, Z, a row a line; then after "J" the two-electron integrals, one
line i j k l (ij|kl) for i >= j, k >= l, ij >= kl.

    cd "$(mktemp -d)" && /usr/bin/python3 "$OLDPWD/tools/reference/gaussian_psi4_same_centre.py" \
        > "$OLDPWD/tests/engine/integrals/gaussian/psi4_same_centre.txt"

(psi4 leaves psi4.out and timer.dat in the current folder.)
"""
import sys

sys.path.insert(0, "/usr/lib/x86_64-linux-gnu")  # where Debian's psi4 keeps its module
import numpy as np
import psi4

c1s = 0.520528394134268 ** 2
c2s = 0.31814321994975786 ** 2
c2p = 0.1759666885
c3d = 0.1302270363
# psi4 shells per centre: (letter, exponent).
shells = {
    "He1": [("S", 1.3 ** 2 * c1s), ("S", 1.3 ** 2 * c1s + 0.4), ("S", 1.1 ** 2 * c2s), ("P", 1.1 ** 2 * c2p),
            ("D", 1.1 ** 2 * c3d)],
    "He2": [("S", 1.24 ** 2 * c1s), ("P", 0.9 ** 2 * c2p)],
}
# psi4's index of each kalp function: the S shells one function each, a P
# shell z x y, a D shell m = 0 +1 -1 +2 -2 (dxy is m = -2).
order = [0, 1, 2, 3, 4, 10, 11, 14]

rows = ["units bohr", "no_reorient", "no_com", "symmetry c1", "He1 0.1 -0.2 0.3", "He2 1.3 0.4 -0.9"]
basis = ["spherical", "****"]
for atom, atom_shells in shells.items():
    basis.append("%s 0" % atom)
    for letter, alpha in atom_shells:
        basis += ["%s 1 1.00" % letter, "  %r 1.0" % alpha]
    basis.append("****")
psi4.core.be_quiet()
psi4.core.set_output_file("psi4.out", False)
molecule = psi4.geometry("\n".join(rows))
psi4.basis_helper("\n".join(basis) + "\n", name="same_centre")
wfn = psi4.core.Wavefunction.build(molecule, psi4.core.get_global_option("BASIS"))
mints = psi4.core.MintsHelper(wfn.basisset())
matrices = {"S": np.asarray(mints.ao_overlap()), "T": np.asarray(mints.ao_kinetic()),
            "V": np.asarray(mints.ao_potential())}
for axis, m in zip("XYZ", mints.ao_dipole()):
    matrices[axis] = -np.asarray(m)
print("# psi4 %s, tools/reference/gaussian_psi4_same_centre.py" % psi4.__version__)
n = len(order)
for name, m in matrices.items():
    m = m[np.ix_(order, order)]
    print(name)
    for i in range(n):
        print(" ".join("%.17g" % m[i, j] for j in range(i + 1)))
eri = np.asarray(mints.ao_eri())[np.ix_(order, order, order, order)]
print("J")
for i in range(n):
    for j in range(i + 1):
        for k in range(i + 1):
            for l in range(k + 1 if k < i else j + 1):
                print("%d %d %d %d %.17g" % (i + 1, j + 1, k + 1, l + 1, eri[i, j, k, l]))

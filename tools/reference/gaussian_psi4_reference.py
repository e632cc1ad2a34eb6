#!/usr/bin/env python3
"""Peer values for the Gaussian method's one-electron integrals, from psi4.

Run by hand where psi4 is installed (Debian: apt-get install psi4); never
part of the build or the tests, which keep the printed numbers.

The molecule of tests/engine/integrals/gaussian/gaussian_peer_test.cpp:
oxygen with 1s, 2s, 2p and 3d functions, two hydrogens with 1s functions
(one of them with b = 0.3), each expanded in one Gaussian (the pinned
one-Gaussian entries of the STO-nG tables, so these values never depend on
a refit). A kalp function N (solid harmonic) exp(-alpha r^2) is a psi4
spherical shell function; psi4 normalises it itself. psi4 orders a shell
m = 0, +1, -1, +2, -2 and its dipole integrals carry the electron's charge;
the script prints every matrix in kalp's order (1s 2s px py pz
d(x2-y2) dxy dxz dyz dz2 on O, then the two hydrogens) as moments of +r.

    /usr/bin/python3 tools/reference/gaussian_psi4_reference.py
"""
import sys

sys.path.insert(0, "/usr/lib/x86_64-linux-gnu")  # where Debian's psi4 keeps its module
import numpy as np
import psi4

c1s = 0.520528394134268 ** 2
c2s = 0.31814321994975786 ** 2
c2p = 0.1759666885
c3d = 0.1302270363

geometry = """
units bohr
no_reorient
no_com
symmetry c1
O   0.0  0.0  0.1
H1  1.4  0.2 -0.9
H2 -1.2  0.5 -1.0
"""
exponents = {
    "1s_O": 7.7 ** 2 * c1s, "2s_O": 2.3 ** 2 * c2s, "2p_O": 2.2 ** 2 * c2p, "3d_O": 1.8 ** 2 * c3d,
    "1s_H1": 1.24 ** 2 * c1s, "1s_H2": 1.24 ** 2 * c1s + 0.3,
}
basis = """
spherical
****
O 0
S 1 1.00
  {1s_O!r} 1.0
S 1 1.00
  {2s_O!r} 1.0
P 1 1.00
  {2p_O!r} 1.0
D 1 1.00
  {3d_O!r} 1.0
****
H1 0
S 1 1.00
  {1s_H1!r} 1.0
****
H2 0
S 1 1.00
  {1s_H2!r} 1.0
****
""".format(**exponents)

psi4.core.be_quiet()
molecule = psi4.geometry(geometry)
psi4.basis_helper(basis, name="peer")
wfn = psi4.core.Wavefunction.build(molecule, psi4.core.get_global_option("BASIS"))
mints = psi4.core.MintsHelper(wfn.basisset())

# psi4 index of each kalp function.
order = [0, 1, 3, 4, 2, 8, 9, 6, 7, 5, 10, 11]
matrices = {
    "S": np.asarray(mints.ao_overlap()),
    "T": np.asarray(mints.ao_kinetic()),
    "V": np.asarray(mints.ao_potential()),
}
for axis, m in zip("XYZ", mints.ao_dipole()):
    matrices[axis] = -np.asarray(m)
np.set_printoptions(precision=17)
for name, m in matrices.items():
    m = m[np.ix_(order, order)]
    print(name)
    for i in range(len(order)):
        print("    {" + ", ".join(repr(float(m[i, j])) for j in range(i + 1)) + "},")

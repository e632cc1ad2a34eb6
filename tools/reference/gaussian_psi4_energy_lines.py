#!/usr/bin/env python3
"""Peer energies for every energy line of kalp's reports on two molecules.

Run by hand where psi4 is installed (Debian: apt-get install psi4); never
part of the build or the tests, which keep the printed numbers
(tests/engine/run/molecule_energy_lines_test.cpp).

Both molecules use kalp's Slater functions expanded in three Gaussians each,
read from kalp's STO-nG tables as tools/reference/gaussian_psi4_water.py
explains:

  * water as in that script, closed shell (RHF, MP2);
  * HeH, He at the origin and H at z = 1.5 bohr, He 1s (a = 2.9 and 1.45),
    H 1s (a = 1.24 and 0.6), two alpha electrons and one beta (UHF, MP2).

Printed: the SCF total, the nuclear repulsion, the MP2 correlation and the
MP2 total of each.

    /usr/bin/python3 tools/reference/gaussian_psi4_energy_lines.py
"""
import sys

sys.path.insert(0, "/usr/lib/x86_64-linux-gnu")  # where Debian's psi4 keeps its module
import psi4

sys.path.insert(0, __file__.rsplit("/", 1)[0])
from gaussian_psi4_water import PSI4_OPTIONS, shell, water_basis, water_geometry  # noqa: E402

psi4.core.be_quiet()


def energies(name, geometry, basis, options):
    psi4.core.clean()
    molecule = psi4.geometry(geometry)
    psi4.basis_helper(basis, name=name)
    psi4.set_options(dict(PSI4_OPTIONS, **options))
    psi4.energy("mp2", molecule=molecule)
    print(name)
    print("  SCF total        ", repr(psi4.variable("SCF TOTAL ENERGY")))
    print("  nuclear repulsion", repr(molecule.nuclear_repulsion_energy()))
    print("  MP2 correlation  ", repr(psi4.variable("MP2 CORRELATION ENERGY")))
    print("  MP2 total        ", repr(psi4.variable("MP2 TOTAL ENERGY")))


energies("water", water_geometry, water_basis, {"reference": "rhf"})
heh_basis = "\n".join(["spherical", "****", "He 0", shell("S", 0, "1s", 2.9), shell("S", 0, "1s", 1.45), "****",
                       "H 0", shell("S", 0, "1s", 1.24), shell("S", 0, "1s", 0.6), "****", ""])
energies("heh", """
0 2
units bohr
no_reorient
no_com
symmetry c1
He 0.0 0.0 0.0
H  0.0 0.0 1.5
""", heh_basis, {"reference": "uhf"})

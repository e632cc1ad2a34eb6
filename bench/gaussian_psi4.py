#!/usr/bin/env python3
"""psi4's SCF and MP2 on a molecule and contracted basis that
bench_gaussian_benchmark writes with --psi4-input (geometry, a line
"----", the basis), on the given number of threads, the SCF converged
until its energy changes by at most CONVERGENCE (default 1e-9, kalp's
level; psi4's own default is looser); prints the wall time and CPU time of
the energy call and the energies.

    /usr/bin/python3 bench/gaussian_psi4.py INPUT THREADS [CONVERGENCE]
"""
import os
import sys
import tempfile
import time

geometry, basis = open(sys.argv[1]).read().split("----\n")
scratch = tempfile.TemporaryDirectory(ignore_cleanup_errors=True)
os.chdir(scratch.name)  # psi4 leaves timer.dat and scratch files where it runs

sys.path.insert(0, "/usr/lib/x86_64-linux-gnu")  # where Debian's psi4 keeps its module
import psi4

psi4.core.be_quiet()
psi4.set_num_threads(int(sys.argv[2]))
psi4.set_memory("2 GB")
psi4.geometry(geometry)
psi4.basis_helper(basis, name="kalp")
convergence = float(sys.argv[3]) if len(sys.argv) > 3 else 1e-9
psi4.set_options({"scf_type": "pk", "mp2_type": "conv", "freeze_core": False, "puream": True,
                  "e_convergence": convergence})
start, cpu_start = time.monotonic(), time.process_time()
psi4.energy("mp2")
print("wall %.2f" % (time.monotonic() - start))
print("cpu %.2f" % (time.process_time() - cpu_start))
print("SCF %.10f" % psi4.variable("SCF TOTAL ENERGY"))
print("MP2 %.10f" % psi4.variable("MP2 CORRELATION ENERGY"))

#!/usr/bin/env python3
"""Compares two runs' two-electron integrals as doubles, in full precision.

The files are those bench_gaussian_benchmark --keep-integral-files writes
(water_<functions>_<threads>.values, the values by serial in the machine's
order): how many differ in any bit, the largest absolute difference and the
largest relative one (among values above 1e-6), the sum of the differences
(a bias shared by many integrals moves an energy far more than scattered
roundings) and how many differences fall in each decade.

Usage: bench/integral_values_difference.py A.values B.values
"""
import math
import sys
from array import array


def read(path):
    values = array("d")
    with open(path, "rb") as file:
        values.frombytes(file.read())
    return values


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip().splitlines()[-1])
    a, b = read(sys.argv[1]), read(sys.argv[2])
    if len(a) != len(b):
        sys.exit(f"{len(a)} values against {len(b)}")
    differing = 0
    largest = relative = (0.0, 0)
    total = total_abs = 0.0
    decades = {}
    for serial, (x, y) in enumerate(zip(a, b), start=1):
        if x == y:
            continue
        differing += 1
        d = x - y
        total += d
        total_abs += abs(d)
        largest = max(largest, (abs(d), serial))
        size = max(abs(x), abs(y))
        if size > 1e-6:
            relative = max(relative, (abs(d) / size, serial))
        decade = math.floor(math.log10(abs(d)))
        decades[decade] = decades.get(decade, 0) + 1
    print(f"  {len(a)} two-electron integrals, {differing} not the same bits")
    if not differing:
        return
    for what, (d, s) in (("|difference|", largest), ("relative difference (values above 1e-6)", relative)):
        print(f"  largest {what} {d:.3e} at serial {s} ({a[s - 1]!r} against {b[s - 1]!r})")
    print(f"  sum of the differences {total:.3e}, of their sizes {total_abs:.3e}")
    print("  differences by decade: " + ", ".join(f"1e{k}: {decades[k]}" for k in sorted(decades, reverse=True)))


main()

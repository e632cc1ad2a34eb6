#!/usr/bin/env bash
# Compares two integral files of the same case, value by value: whether the
# bytes are the same, then over the two-electron lines ("4I2,2X,G18.12",
# the value in columns 11-28) the count of values whose digits differ and
# the largest absolute and relative difference, with the indices of the
# line, and over every other number (the one-electron matrices and the
# normalisation constants, written with the digits that read back as the
# same double) the same. The files must hold the same lines in the same
# order, as two engines write them for one case.
# Usage: bench/integral_file_difference.sh A.INT B.INT
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 A.INT B.INT" >&2
  exit 2
fi
if cmp -s "$1" "$2"; then
  echo "  integral files: the same bytes ($(wc -l <"$2") lines)"
  exit 0
fi
LC_ALL=C awk -v b="$2" '
  function abs(x) { return x < 0 ? -x : x }
  # One unit of the 12th significant digit of x.
  function last_digit(x) { return x == 0 ? 0 : 10 ^ (int(log(x) / log(10) + 100) - 100 - 11) }
  # Each difference by its kind: "one" another value; for a two-electron
  # integral "digit", one unit of its last digit, "tiny", both values below
  # 1e-12 (zeros by symmetry that come out as rounding noise), "beyond", any
  # other.
  function note(kind, x, y, where,   d, size) {
    d = abs(x - y)
    count[kind]++
    if (d == 0) return
    size = abs(x) > abs(y) ? abs(x) : abs(y)
    if (kind == "two") kind = d <= 1.5 * last_digit(size) ? "digit" : size < 1e-12 ? "tiny" : "beyond"
    differing[kind]++
    if (d > largest[kind]) { largest[kind] = d; largest_at[kind] = sprintf("%s (%.12g against %.12g)", where, x, y) }
  }
  function report(kind, what) {
    printf "    %d %s", differing[kind], what
    if (differing[kind]) printf ", largest |difference| %.3e at %s", largest[kind], largest_at[kind]
    printf "\n"
  }
  {
    if ((getline other < b) <= 0) { print "  " b " is shorter"; exit 1 }
    sub(/\r$/, ""); sub(/\r$/, "", other)
    if ($0 ~ /^  INTEGRALES BIELECTRONICAS/) { two_electron = 1; next }
    if ($0 ~ /^  ERROR MEDIO:/) two_electron = 0
    if (two_electron) {
      if (substr($0, 1, 8) != substr(other, 1, 8)) { print "  the lines differ in their indices: " $0 " / " other; exit 1 }
      note("two", substr($0, 11, 18) + 0, substr(other, 11, 18) + 0, "line " substr($0, 1, 8))
    } else if ($0 != other) {
      n = split($0, x, " "); m = split(other, y, " ")
      if (n != m) { print "  line " NR " differs in its count of values"; exit 1 }
      for (i = 1; i <= n; ++i)
        if (x[i] != y[i]) note("one", x[i] + 0, y[i] + 0, "line " NR ", value " i)
    }
  }
  END {
    if ((getline other < b) > 0) { print "  " b " is longer"; exit 1 }
    printf "  two-electron integrals: %d values, of which\n", count["two"]
    report("digit", "differ by one in their 12th digit")
    report("tiny", "differ below 1e-12, both values there")
    report("beyond", "differ otherwise")
    printf "  other values:\n"
    report("one", "differ")
  }' "$1"

#!/usr/bin/env bash
# Whether the Gaussian engine of this tree gives the numbers of a baseline
# commit's engine, on the water molecules of bench/gaussian_benchmark.cpp
# (30 and 100 functions, 18 Gaussians), through kalp itself:
#
# 1. kalp of this tree and kalp of the baseline, built with the same flags
#    (bench/baseline_build.sh), run at the same moment on one data file of
#    two cases, each computing the integrals and starting its SCF from zero
#    coefficients: the first runs the SCF as the benchmark does, until the
#    energy changes by at most CONVERGENCE (1e-9); the second until no
#    coefficient of an occupied orbital moves by more than TIGHT (1e-8).
# 2. The two engines' integral files compared value by value
#    (bench/integral_file_difference.sh).
# 3. E(HF), E(MP2) and the SCF's iterations of both engines side by side,
#    with their differences; then this tree's kalp restarted ("LEE") from
#    each engine's integral file to TIGHT: the same SCF on integrals kept
#    to the file's 12 digits.
# 4. This tree's integral file on 1 thread against that on THREADS
#    (KALP_THREADS), byte for byte, and, where qemu-user is installed
#    (apt-get install qemu-user), one written on an emulated processor
#    without AVX2 (qemu-x86_64 -cpu Nehalem), where the kernel takes its
#    SSE2 road, against one written here with AVX2 but with the C library
#    kept to its SSE2 mathematics (GLIBC_TUNABLES: without AVX2 glibc's
#    exp and pow take other code, which moves the last bit of some
#    one-electron values); on SSE2_SIZES only (default 30), as the
#    emulation is slow.
# 5. With FULL_PRECISION=1, the integrals as doubles: the Gaussian benchmark
#    of both trees on THREADS (its baseline built as bench/gaussian_benchmark.sh
#    builds it) keeps them, bench/integral_values_difference.py compares them
#    bit for bit, and bench_two_electron_energy_difference runs one SCF on
#    either set, with the one-electron matrices of this tree's file, and
#    the first-order change between them: when that matches, the integrals
#    make the energies' difference, not where the SCF stops.
#
# What the 100-function case shows: its basis is nearly linearly dependent
# (occupied coefficients up to 11), so its energies follow the integrals'
# last bits. The two engines' integrals differ by up to some 5e-14, and
# that alone puts E(HF) about 1e-9 apart, however long both SCFs run (the
# first-order change of step 5 accounts for it); stopped where the energy
# changes by 1e-9, the SCFs also stop an iteration apart. Restarted from an
# integral file, whose values keep 12 significant digits, the SCF reaches
# the limit of those rounded values, some 5e-8 from the other. At 30
# functions the engines agree to 1e-13.
#
# Usage: bench/gaussian_same_numbers.sh [30|100] [baseline-commit]
#   (both sizes when no size is given; baseline 07e5b42). The engines run
#   side by side, each on half the cores (THREADS), the 1-thread run beside
#   them; the 100-function case takes half an hour to an hour on 8 shared
#   cores.
#   CONVERGENCE=1e-10   the first case's level
#   TIGHT=1e-9          the second case's and the restarts' level
#   SSE2_SIZES="30 100" the emulated run on both sizes (hours at 100)
#   FULL_PRECISION=1    step 5 too (at 100 functions another computation
#                       of the integrals by each engine)
#   BUILD_DIR=build-release  another build of this tree
set -euo pipefail
cd "$(dirname "$0")/.."
sizes=${1:-30 100}
baseline=${2:-07e5b42}
build=${BUILD_DIR:-build}
source bench/machine_load.sh
level=${CONVERGENCE:-1e-9}
tight=${TIGHT:-1e-8}
threads=${THREADS:-$((($(nproc) + 1) / 2))}
sse2_sizes=${SSE2_SIZES:-30}

# The baseline's configuration looks for Qt even when only kalp is built.
scripts/install-packages.sh engine generator
[ -f "$build/CMakeCache.txt" ] || BUILD_DIR=$build scripts/setup.sh kalp >/dev/null
cmake --build "$build" --target kalp bench_gaussian_benchmark bench_two_electron_energy_difference -j "${JOBS:-3}" >/dev/null
kalp=$(realpath "$build/kalp")
baseline_kalp=$(realpath "$(bench/baseline_build.sh "$baseline" "$build/kalp_$baseline" kalp "" "$build")")
if [ "${FULL_PRECISION:-0}" = 1 ]; then
  baseline_bench=$(bench/baseline_build.sh "$baseline" "$build/gaussian_$baseline" bench_gaussian_benchmark \
    bench/gaussian_benchmark.cpp "$build")
fi
echo "this tree $(git rev-parse --short HEAD), baseline $baseline; $threads threads"
machine_load start

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs an engine on a data file in a folder of its own: engine, data file,
# folder[, integral file to start from], with KALP_THREADS and a runner
# (such as the emulator) taken from the environment.
run_kalp() {
  mkdir -p "$3/DATOS" "$3/RESULT"
  cp "$2" "$3/DATOS/WATER.DAT"
  [ -z "${4:-}" ] || cp "$4" "$3/RESULT/WATER.INT"
  (cd "$3" && KALP_THREADS=${KALP_THREADS:-$threads} ${RUNNER:-} "$1" WATER </dev/null >console.txt)
}
# E(HF), E(MP2) and the last iteration of each case of a run, one case a line.
energies() {
  local hf mp2 k=1
  paste <(sed -n 's/.*ENERGIA HARTREE-FOCK = *//p' "$1/console.txt" | tr -d '\r') \
    <(sed -n 's/.*CORRELACION (MP2) = *//p' "$1/console.txt" | tr -d '\r') | while read -r hf mp2; do
    echo "$hf $mp2 $(tr -d '\r' <"$1/RESULT/$k.RES" | sed -n 's/.*C(I,J) ITER\. *\([0-9][0-9]*\) *$/\1/p' | tail -n 1)"
    k=$((k + 1))
  done
}
# Two lines of energies() side by side, with the differences.
compare() {  # label, line of A, line of B
  echo "$2 $3" | awk -v label="$1" '
    function abs(x) { return x < 0 ? -x : x }
    { printf "  %-34s E(HF) %.14f against %.14f, |dE| %.1e;  E(MP2) %.14f against %.14f, |dE| %.1e;  iterations %d against %d\n",
        label, $1, $4, abs($1 - $4), $2, $5, abs($2 - $5), $3, $6 }'
}
same_bytes() {  # label, file, file
  if cmp -s "$2" "$3"; then echo "  $1: the same bytes"; else echo "  $1: DIFFERENT"; fi
}

for size in $sizes; do
  folder=$work/$size
  mkdir -p "$folder"
  echo
  echo "water, $size functions, 18 Gaussians"
  data=$folder/water.dat integrals=$folder/integrals.dat restart=$folder/restart.dat
  "$build/bench_gaussian_benchmark" "$size" --data-case WATER.INT --convergence "$level" >"$integrals"
  cp "$integrals" "$data"
  "$build/bench_gaussian_benchmark" "$size" --data-case WATER.INT --control 2 --convergence "$tight" >>"$data"
  "$build/bench_gaussian_benchmark" "$size" --data-case WATER.INT --read-back --control 2 --convergence "$tight" >"$restart"

  echo "1. both engines on the same data file"
  machine_load "   before"
  KALP_THREADS=1 run_kalp "$kalp" "$integrals" "$folder/one_thread" &
  one_thread=$!
  run_kalp "$baseline_kalp" "$data" "$folder/baseline" &
  baseline_run=$!
  run_kalp "$kalp" "$data" "$folder/kalp"
  wait "$baseline_run"
  echo "2. integral files, this tree against $baseline:"
  bench/integral_file_difference.sh "$folder/kalp/RESULT/WATER.INT" "$folder/baseline/RESULT/WATER.INT"

  echo "3. energies, this tree against $baseline:"
  energies "$folder/kalp" >"$folder/kalp.txt"
  energies "$folder/baseline" >"$folder/baseline.txt"
  compare "SCF to an energy change of $level:" "$(sed -n 1p "$folder/kalp.txt")" "$(sed -n 1p "$folder/baseline.txt")"
  compare "SCF to a coefficient move of $tight:" "$(sed -n 2p "$folder/kalp.txt")" "$(sed -n 2p "$folder/baseline.txt")"
  run_kalp "$kalp" "$restart" "$folder/own_file" "$folder/kalp/RESULT/WATER.INT" &
  own_file=$!
  run_kalp "$kalp" "$restart" "$folder/other_file" "$folder/baseline/RESULT/WATER.INT"
  wait "$own_file"
  energies "$folder/own_file" >"$folder/own_file.txt"
  energies "$folder/other_file" >"$folder/other_file.txt"
  compare "restarted from either file:" "$(cat "$folder/own_file.txt")" "$(cat "$folder/other_file.txt")"
  compare "restarted against not:" "$(cat "$folder/own_file.txt")" "$(sed -n 2p "$folder/kalp.txt")"

  echo "4. this tree's integral file written otherwise:"
  machine_load "   before"
  wait "$one_thread"
  same_bytes "1 thread against $threads" "$folder/one_thread/RESULT/WATER.INT" "$folder/kalp/RESULT/WATER.INT"
  if [[ " $sse2_sizes " != *" $size "* ]]; then
    echo "  SSE2: not run at this size (SSE2_SIZES)"
  elif ! command -v qemu-x86_64 >/dev/null; then
    echo "  SSE2: qemu-user not installed, not run"
  else
    RUNNER="qemu-x86_64 -cpu Nehalem" run_kalp "$kalp" "$integrals" "$folder/sse2" &
    sse2=$!
    GLIBC_TUNABLES=glibc.cpu.hwcaps=-AVX2,-FMA run_kalp "$kalp" "$integrals" "$folder/sse2_library"
    wait "$sse2"
    same_bytes "SSE2 (emulated) against AVX2, both with glibc's SSE2 mathematics" "$folder/sse2/RESULT/WATER.INT" \
      "$folder/sse2_library/RESULT/WATER.INT"
    echo "  SSE2 (emulated) against AVX2 with glibc's own choice:"
    bench/integral_file_difference.sh "$folder/sse2/RESULT/WATER.INT" "$folder/one_thread/RESULT/WATER.INT"
  fi

  [ "${FULL_PRECISION:-0}" = 1 ] || continue
  echo "5. the integrals as doubles, this tree against $baseline:"
  machine_load "   before"
  mkdir -p "$folder/values_kalp" "$folder/values_baseline"
  "$baseline_bench" "$size" --threads "$threads" --keep-integral-files "$folder/values_baseline" >/dev/null &
  baseline_values=$!
  "$build/bench_gaussian_benchmark" "$size" --threads "$threads" --keep-integral-files "$folder/values_kalp" >/dev/null
  wait "$baseline_values"
  values=water_${size}_$threads.values
  bench/integral_values_difference.py "$folder/values_kalp/$values" "$folder/values_baseline/$values"
  cp "$restart" "$folder/values_kalp/restart.dat"
  mv "$folder/values_kalp/water_${size}_$threads.INT" "$folder/values_kalp/WATER.INT"
  "$build/bench_two_electron_energy_difference" "$folder/values_kalp/restart.dat" "$folder/values_kalp/$values" \
    "$folder/values_baseline/$values"
done

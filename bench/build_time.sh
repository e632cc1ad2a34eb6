#!/usr/bin/env bash
# The CPU time (user + sys) of a clean build of the engine, the target kalp,
# at this tree's HEAD and at a baseline commit, with the same flags: the
# README's default build (RelWithDebInfo, -O2 -g), each from `git archive`
# in a scratch folder. The two build at the same moment, each on one job,
# so that the load of a shared machine falls on both alike; RUNS=n builds n
# pairs, cleaning between them, with the load average and the host's steal
# time (bench/machine_load.sh) around each, and gives the minimum, median and maximum
# of the ratio. A launcher times every compile, so the script also prints
# the files whose compile time differs most between the two trees (each
# file's least time over the pairs), those of one tree alone, and
# engine/integrals/gaussian/shell_quartet.cpp.
#
# Usage: bench/build_time.sh [baseline-commit]   (default 07e5b42)
#   RUNS=3 bench/build_time.sh    three pairs
#   BUILD_JOBS=2                  each build on two jobs
#   TOP=20                        that many files in the table (default 12)
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/machine_load.sh
baseline=${1:-07e5b42}
runs=${RUNS:-1}
jobs=${BUILD_JOBS:-1}
# The baseline's configuration looks for Qt even when only kalp is built.
scripts/install-packages.sh engine generator
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for side in baseline head; do
  commit=$baseline
  [ "$side" = head ] && commit=HEAD
  mkdir -p "$work/$side/source"
  git archive "$commit" | tar -x -C "$work/$side/source"
  git rev-parse --short "$commit" >"$work/$side/commit"
  cat >"$work/$side/launcher" <<'EOF'
#!/bin/sh
# Times one compile: user and sys seconds, then the object it makes.
object=
previous=
for argument; do
  [ "$previous" = -o ] && object=$argument
  previous=$argument
done
exec /usr/bin/time -a -o "$(dirname "$0")/compiles.txt" -f "%U %S $object" "$@"
EOF
  chmod +x "$work/$side/launcher"
  cmake -S "$work/$side/source" -B "$work/$side/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g -DNDEBUG" -DCMAKE_CXX_COMPILER_LAUNCHER="$work/$side/launcher" \
    -DBUILD_TESTING=OFF -DKALP_ENGINE_ONLY=ON >/dev/null 2>"$work/$side/configure.txt"
done

build() {  # side, run
  rm -f "$work/$1/compiles.txt"
  cmake --build "$work/$1/build" --target clean >/dev/null
  /usr/bin/time -o "$work/$1/total.txt" -f "%U %S %e" cmake --build "$work/$1/build" --target kalp -j "$jobs" >/dev/null
  mv "$work/$1/compiles.txt" "$work/$1/compiles_$2.txt"
}

: >"$work/ratios.txt"
for run in $(seq "$runs"); do
  echo "pair $run of $runs:"
  machine_load "  before"
  build baseline "$run" &
  baseline_pid=$!
  build head "$run"
  wait "$baseline_pid"
  machine_load "  after"
  read -r bu bs bw <"$work/baseline/total.txt"
  read -r hu hs hw <"$work/head/total.txt"
  awk -v bu="$bu" -v bs="$bs" -v bw="$bw" -v hu="$hu" -v hs="$hs" -v hw="$hw" \
    -v b="$(cat "$work/baseline/commit")" -v h="$(cat "$work/head/commit")" -v ratios="$work/ratios.txt" 'BEGIN {
      printf "  %s: cpu %.1f s (user %.1f + sys %.1f), wall %.1f s\n", b, bu + bs, bu, bs, bw
      printf "  %s: cpu %.1f s (user %.1f + sys %.1f), wall %.1f s; cpu %.3f of the baseline\n",
        h, hu + hs, hu, hs, hw, (hu + hs) / (bu + bs)
      printf "%.4f\n", (hu + hs) / (bu + bs) >> ratios
    }'
done
if [ "$runs" -gt 1 ]; then
  sort -g "$work/ratios.txt" | awk '{ r[++n] = $1 } END {
    printf "over %d pairs: cpu ratio min %.3f, median %.3f, max %.3f\n", n, r[1],
      (n % 2 ? r[(n + 1) / 2] : (r[n / 2] + r[n / 2 + 1]) / 2), r[n] }'
fi

# Each source file's least user + sys over the pairs, side by side.
least() {
  cat "$work/$1"/compiles_*.txt | awk '{
      file = $3; sub(/^CMakeFiles\/[^\/]*\.dir\//, "", file); sub(/\.o$/, "", file)
      t = $1 + $2
      if (!(file in least) || t < least[file]) least[file] = t
    }
    END { for (file in least) printf "%s %.2f\n", file, least[file] }' | sort
}
join -a1 -a2 -e - -o 0,1.2,2.2 <(least baseline) <(least head) >"$work/files.txt"
top=${TOP:-12}
echo "compile cpu per file (least over the pairs), baseline against this tree:"
awk '$2 != "-" && $3 != "-" { printf "%8.2f %8.2f %+8.2f  %s\n", $2, $3, $3 - $2, $1 }' "$work/files.txt" |
  sort -k3,3gr | head -n "$top"
echo "files of one tree alone:"
awk '$2 == "-" || $3 == "-" { printf "%8s %8s  %s\n", $2, $3, $1 }' "$work/files.txt"
awk '{ for (i = 2; i <= 3; ++i) if ($i != "-") total[i] += $i }
  $1 ~ /^engine\/integrals\/gaussian\// { for (i = 2; i <= 3; ++i) if ($i != "-") gaussian[i] += $i }
  $1 == "engine/integrals/gaussian/shell_quartet.cpp" { quartet = sprintf("%8.2f %8.2f", $2, $3) }
  END {
    printf "%8.2f %8.2f  every compile\n", total[2], total[3]
    printf "%8.2f %8.2f  engine/integrals/gaussian/\n", gaussian[2], gaussian[3]
    printf "%s  engine/integrals/gaussian/shell_quartet.cpp\n", quartet
  }' "$work/files.txt"

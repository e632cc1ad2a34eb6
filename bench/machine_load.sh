# Sourced by the benchmark scripts. `machine_load LABEL` prints the load
# average and the share of every CPU's time that the host of this virtual
# machine gave to others (steal, from /proc/stat) since the script's
# previous line of this kind, or since boot on its first:
#   LABEL: load 1.20 3.40 5.60, steal 2.1 % since the last line
# A host that takes half the time halves a run's speed without the load
# average showing it.
machine_load() {
  local cpu user nice system idle iowait irq softirq steal rest
  read -r cpu user nice system idle iowait irq softirq steal rest </proc/stat
  local total=$((user + nice + system + idle + iowait + irq + softirq + steal))
  local since=${machine_load_mark:-since boot}
  local share
  share=$(awk -v s="$((steal - ${machine_load_steal:-0}))" -v t="$((total - ${machine_load_total:-0}))" \
    'BEGIN { printf "%.1f", (t > 0 ? 100 * s / t : 0) }')
  machine_load_steal=$steal machine_load_total=$total machine_load_mark="since the last line"
  echo "$1: load $(cut -d' ' -f1-3 /proc/loadavg), steal $share % $since"
}

#!/usr/bin/env bash
# Soak test outside CI: runs brisvale-world --check for 24 hours of game time
# from many seeds in parallel on all cores and records each run's result and
# peak memory. Usage: scripts/soak.sh [RUNS] [GAME_SECONDS]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-100}"
seconds="${2:-86400}"
out="$root/build/soak"

if [ ! -x /usr/bin/time ]; then
  if [ "$(id -u)" -eq 0 ]; then apt-get install -y -qq time >/dev/null; else sudo apt-get install -y -qq time >/dev/null; fi
fi
cmake --preset native >/dev/null
cmake --build --preset native --target brisvale-world >/dev/null
mkdir -p "$out"
rm -f "$out"/seed-*.txt

start=$(date +%s)
seq 1 "$runs" | xargs -P "$(nproc)" -I{} sh -c \
  '/usr/bin/time -f "peak %M KiB, %e s" -o "$1/seed-$2.time" \
     "$3" --seed "$2" --seconds "$4" --check >"$1/seed-$2.txt" 2>&1; echo "exit $?" >>"$1/seed-$2.time"' \
  _ "$out" {} "$root/build/native/tools/brisvale-world" "$seconds"
end=$(date +%s)

failed=0
for f in "$out"/seed-*.time; do
  if ! grep -q '^exit 0$' "$f"; then
    failed=$((failed + 1))
    seed="${f##*/seed-}"
    echo "failed: seed ${seed%.time}: $(grep -m1 '^broken' "${f%.time}.txt" || tail -1 "${f%.time}.txt")"
  fi
done
peaks=$(grep -ho 'peak [0-9]*' "$out"/seed-*.time | cut -d' ' -f2 | sort -n)
echo "runs $runs of $seconds game seconds, wall time $((end - start)) s, failed $failed"
echo "peak memory: least $(echo "$peaks" | head -1) KiB, most $(echo "$peaks" | tail -1) KiB"
others=$(grep -ho "besides the hero [0-9]* to [0-9]*" "$out"/seed-*.txt | awk "{print \$4, \$6}")
echo "animals besides the hero over all runs: least $(echo "$others" | cut -d" " -f1 | sort -n | head -1), most $(echo "$others" | cut -d" " -f2 | sort -n | tail -1)"
[ "$failed" -eq 0 ]

#!/bin/sh
# Runs every benchmark and prints one table: each figure beside its goal. The full output
# of each benchmark is kept in BUILD/bench/<name>.log.
#
#   run_all.sh BUILD [pipeline_bench options]
set -e
build=$1
shift
results=$(mktemp)
trap 'rm -f "$results"' EXIT
for bench in pipeline_bench responsiveness_bench; do
    echo "== $bench"
    # From a settled disk: not the write-back of the previous benchmark's gigabyte.
    sync
    if [ "$bench" = pipeline_bench ]; then
        "$build/bench/$bench" "$@" | tee "$build/bench/$bench.log"
    else
        "$build/bench/$bench" | tee "$build/bench/$bench.log"
    fi
    grep '^RESULT|' "$build/bench/$bench.log" >> "$results" || true
done
echo
echo "== Figures and goals (this machine: $(nproc) processors)"
awk -F'|' '
    { what[NR] = $2; figure[NR] = $3; goal[NR] = $4; met[NR] = $5
      if (length($2) > w1) w1 = length($2); if (length($3) > w2) w2 = length($3) }
    END {
        printf "%-*s  %-*s  %-10s  %s\n", w1, "measure", w2, "figure", "goal", "met"
        for (i = 1; i <= NR; i++)
            printf "%-*s  %-*s  %-10s  %s\n", w1, what[i], w2, figure[i], goal[i], met[i]
    }' "$results"

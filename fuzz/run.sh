#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for FUZZ_SECONDS
# (60 by default) from its seed corpus under fuzz/corpus, side by side; any
# crash fails the run, with the crashing input kept in the build folder.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=tools/need_packages.sh
source "$here/tools/need_packages.sh"
need_packages clang cmake make libncurses-dev libgtest-dev
dir="${FUZZ_BUILD_DIR:-$here/build-fuzz}"
seconds="${FUZZ_SECONDS:-60}"
# Optimised, with the board check and the library's assertions kept.
CC=clang CXX=clang++ cmake -S "$here" -B "$dir" -DGOGAME_FUZZ=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" >/dev/null
cmake --build "$dir" -j"$(nproc)" --target fuzz_all
# Runs one target; its status goes into its own file.
run_target() {
    local target="$1" name="${1##*/fuzz_}" work status
    work="$(mktemp -d)"
    echo "fuzz: $name for ${seconds}s"
    set +e
    "$target" "$work" "$here/fuzz/corpus/$name" -max_total_time="$seconds" -timeout=20 \
        -rss_limit_mb=2048 -artifact_prefix="$dir/crash-$name-" -print_final_stats=1 \
        >"$dir/fuzz-$name.log" 2>&1
    status=$?
    set -e
    rm -rf "$work"
    echo "$status" >"$dir/fuzz-$name.status"
}
# The targets run side by side, one a core (at most 8, for memory).
slots="$(nproc)"
[ "$slots" -gt 8 ] && slots=8
rm -f "$dir"/fuzz-*.status
for target in "$dir"/fuzz/fuzz_*; do
    [ -x "$target" ] || continue
    while [ "$(jobs -rp | wc -l)" -ge "$slots" ]; do wait -n || true; done
    run_target "$target" &
done
wait
failed=0
for target in "$dir"/fuzz/fuzz_*; do
    [ -x "$target" ] || continue
    name="${target##*/fuzz_}"
    if [ "$(cat "$dir/fuzz-$name.status" 2>/dev/null)" != "0" ]; then
        tail -40 "$dir/fuzz-$name.log" >&2
        echo "fuzz: $name failed; the input is kept as $dir/crash-$name-*" >&2
        failed=1
    else
        echo "fuzz: $name $(grep -E '^stat::number_of_executed_units' "$dir/fuzz-$name.log" || true)"
    fi
done
exit "$failed"

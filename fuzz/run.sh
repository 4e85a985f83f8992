#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for FUZZ_SECONDS
# (60 by default) from its seed corpus under fuzz/corpus; any crash stops the
# run with the crashing input kept in the build folder.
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
for target in "$dir"/fuzz/fuzz_*; do
    [ -x "$target" ] || continue
    name="${target##*/fuzz_}"
    work="$(mktemp -d)"
    echo "fuzz: $name for ${seconds}s"
    set +e
    "$target" "$work" "$here/fuzz/corpus/$name" -max_total_time="$seconds" -timeout=20 \
        -rss_limit_mb=2048 -artifact_prefix="$dir/crash-$name-" -print_final_stats=1 \
        >"$dir/fuzz-$name.log" 2>&1
    status=$?
    set -e
    rm -rf "$work"
    if [ "$status" -ne 0 ]; then
        tail -40 "$dir/fuzz-$name.log" >&2
        echo "fuzz: $name failed; the input is kept as $dir/crash-$name-*" >&2
        exit 1
    fi
    grep -E '^stat::number_of_executed_units' "$dir/fuzz-$name.log" || true
done

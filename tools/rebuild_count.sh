#!/usr/bin/env bash
# Counts the objects of the front ends (records, display, play, console, gtp,
# batch) that a change to a header rebuilds, in a Ninja build folder: first
# from the dependencies Ninja recorded (ninja -t deps), then by a real build
# after touching the header.
#   tools/rebuild_count.sh BUILD_DIR src/movegen/movegen_state.h ...
set -euo pipefail
dir="$1"
shift
here="$(cd "$(dirname "$0")/.." && pwd)"
front='CMakeFiles/gogame_(records|display|play|console|gtp|batch)\.dir/'
ninja -C "$dir" >/dev/null
total=$(ninja -C "$dir" -t targets all | grep -Ec "^${front}.*\\.o:")
for header in "$@"; do
    path="$(cd "$here" && realpath "$header")"
    deps=$(ninja -C "$dir" -t deps | awk -v h="$path" -v re="^${front}" '
        /^[^ ].*: #deps/ { obj = $1; sub(":$", "", obj); next }
        { gsub(/^ +/, ""); if ($0 == h && obj ~ re) hit[obj] = 1 }
        END { n = 0; for (o in hit) n++; print n }')
    touch "$path"
    built=$(ninja -C "$dir" | grep -Ec "Building CXX object ${front}")
    echo "$header: $deps of $total front-end objects by ninja -t deps, $built rebuilt"
done

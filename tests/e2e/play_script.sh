#!/usr/bin/env bash
# ./play.sh is never silent: the first build says that it is building, in
# Release, and how long that usually takes, and shows its progress; a
# rebuild shows its progress; an existing build of another type is told,
# with the command that makes it Release; a failed build shows the build's
# messages and play.sh stops with its status; the one-time import of the
# professional games says what it does.  A stand-in cmake (on PATH) plays
# the build, so no compiler runs; its gogame and gamtool only say what they
# were asked.
set -u
src="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
    echo "$1" >&2
    [ -f "$work/err" ] && cat "$work/err" >&2
    exit 1
}
mkdir -p "$work/clone" "$work/bin"
cp -r "$src/play.sh" "$src/tools" "$src/data" "$work/clone/"
cat >"$work/bin/cmake" <<'EOF'
#!/usr/bin/env bash
# Configures by writing the cache's build type; builds by writing two
# programs, with cmake's progress lines when they are new or BUILD_AGAIN is
# set; BUILD_FAILS makes the build fail.
if [ "$1" = "-S" ]; then
    build="$4"
    mkdir -p "$build"
    echo "CMAKE_BUILD_TYPE:STRING=${5#-DCMAKE_BUILD_TYPE=}" >"$build/CMakeCache.txt"
    exit 0
fi
build="$2"
if [ -n "${BUILD_FAILS:-}" ]; then
    echo "[ 50%] Building CXX object CMakeFiles/gogame.dir/src/main.cpp.o"
    echo "main.cpp:1:1: error: the stand-in compiler refuses"
    exit 2
fi
if [ ! -x "$build/gogame" ] || [ -n "${BUILD_AGAIN:-}" ]; then
    for p in "  2" " 30" " 61" " 97"; do
        echo "[$p%] Building CXX object CMakeFiles/gogame_board.dir/src/board/part$p.cpp.o"
    done
    echo "[100%] Linking CXX executable gogame"
    printf '#!/bin/sh\necho "gogame $*"\n' >"$build/gogame"
    cat >"$build/gamtool" <<'TOOL'
#!/bin/sh
case "$1" in
list) printf '0\nName\n----\n' ;;
import) echo "$2/a.sgf: imported as $4/A.GAM, 10 moves"; echo "1 imported, 0 refused" ;;
esac
TOOL
    chmod +x "$build/gogame" "$build/gamtool"
fi
echo "[100%] Built target gogame"
EOF
chmod +x "$work/bin/cmake"
cd "$work/clone" || exit 1
pro_installed=""
if dpkg-query -W -f='${Status}' goban-original-games 2>/dev/null | grep -q "install ok installed"; then
    pro_installed=yes
else
    # Never an apt-get from a test: the import is tried only with the package.
    mkdir -p play/pro && printf '0\n\n\n' >play/pro/GAME.LST
fi
run() { PATH="$work/bin:$PATH" ./play.sh "$@" >"$work/out" 2>"$work/err" </dev/null; }

# The first run: building, in Release, how long, the progress, then the game.
run --version || fail "the first run ended with status $?"
grep -q "^play.sh: building the game in $work/clone/build for its first run (Release); this usually takes about [0-9]* seconds with [0-9]* cores" "$work/err" ||
    fail "the first build does not say that it is building and how long it takes"
grep -q "^play.sh: building \.\.\. *[0-9]*%" "$work/err" || fail "the first build shows no progress"
grep -qx "CMAKE_BUILD_TYPE:STRING=Release" build/CMakeCache.txt || fail "the first build is not Release"
grep -q "not Release" "$work/err" && fail "a Release build is told to be another"
grep -qx "gogame --version" "$work/out" || fail "the game did not start: $(cat "$work/out")"
if [ -n "$pro_installed" ]; then
    grep -q "^play.sh: importing the professional games of goban-original-games from .* into $work/clone/play/pro" "$work/err" ||
        fail "the import of the professional games says nothing"
    grep -q "^play.sh: professional games in" "$work/err" || fail "the import's result is not told"
fi

# Up to date: nothing built, nothing imported, nothing to tell.
run || fail "the second run ended with status $?"
[ -s "$work/err" ] && fail "an up-to-date start says something"

# A rebuild shows its progress.
BUILD_AGAIN=yes run || fail "the rebuild ended with status $?"
grep -q "^play.sh: building \.\.\. *[0-9]*%" "$work/err" || fail "the rebuild shows no progress"

# A build/ of another type is told, with the command that makes it Release.
for type in RelWithDebInfo Debug ""; do
    echo "CMAKE_BUILD_TYPE:STRING=$type" >build/CMakeCache.txt
    run || fail "a $type build/ ended with status $?"
    grep -qF "play.sh: $work/clone/build is a ${type:-typeless} build, not Release as play.sh makes it" "$work/err" ||
        fail "a ${type:-typeless} build/ is not told"
    grep -qF "cmake -S '$work/clone' -B '$work/clone/build' -DCMAKE_BUILD_TYPE=Release" "$work/err" ||
        fail "no command to make build/ Release"
    grep -q "^gogame" "$work/out" || fail "the game did not start from a $type build"
done

# A failed build shows the compiler's message and stops with its status.
BUILD_FAILS=yes run
status=$?
[ "$status" -eq 2 ] || fail "a failed build gave status $status"
grep -q "^play.sh: the build failed:" "$work/err" || fail "a failed build is not told"
grep -q "error: the stand-in compiler refuses" "$work/err" || fail "the build's message is not shown"
[ -s "$work/out" ] && fail "the game started after a failed build"
echo ok

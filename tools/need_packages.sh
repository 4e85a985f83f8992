# Sourced by play.sh and test.sh: makes sure the Debian packages the build
# needs are present.  As root it installs what is missing; otherwise it prints
# the one apt-get line to run and stops.
need_packages() {
    local missing=()
    local p
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing ${missing[*]} ..." >&2
        DEBIAN_FRONTEND=noninteractive apt-get update -qq >&2 &&
            DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >&2
    else
        echo "Missing packages. Run as root (or with sudo):" >&2
        echo "  apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
}

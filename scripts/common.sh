# Sourced by the other scripts: moves to the project's root and defines what they share.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
project_root=$PWD

install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian system: see scripts/packages.txt for what must be installed." >&2
        return
    fi

    local package missing=() sudo=()
    for package in $(grep -v '^#' scripts/packages.txt); do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    install_missing_packages
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"}
}

# Runs a command on a screen like a user's desktop: larger than the gallery's window, with a compositor.
on_desktop() {
    SCREEN=${SCREEN:-1920x1080} COMPOSITOR=1 "$project_root/scripts/with-display" "$@"
}

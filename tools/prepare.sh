# What ./play and ./check both do before they build. Sourced from the project's root.

install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: install the equivalents of packages.txt yourself." >&2
        return
    fi
    local package missing=() as_root=()
    for package in $(grep -v '^#' packages.txt); do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# configure PRESET FOLDER. A folder that is already configured keeps its settings.
configure() {
    [[ -f $2/build.ninja ]] || cmake --preset "$1"
}

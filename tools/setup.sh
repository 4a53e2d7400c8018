# Set-up shared by ./play and ./check. Sourced with the project's root as the working folder.

# By architecture, since a machine with 32-bit games has some libraries twice.
is_installed() {
    local states
    states=$(dpkg-query -W -f='${Architecture} ${db:Status-Status}\n' "$1" 2>/dev/null) &&
        grep -qxE "(all|$(dpkg --print-architecture)) installed" <<<"$states"
}

# install_packages SECTION...: installs what is missing of those sections of packages.txt.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is no Debian system: packages.txt lists what has to be installed." >&2
        return
    fi
    local section package missing=() as_root=()
    for section; do
        for package in $(sed -n "/^\[$section\]/,/^\[/{/^[a-z]/p}" packages.txt); do
            is_installed "$package" || missing+=("$package")
        done
    done
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# build PRESET [TARGET...]: builds into build/PRESET. It configures every time, because the tests exist
# only once their packages do, and ./play may have been here before those were installed.
build() {
    local preset=$1
    shift
    cmake --preset "$preset" >/dev/null
    cmake --build "build/$preset" --parallel "$(nproc)" ${1:+--target "$@"}
}

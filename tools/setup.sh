# Shared by ./play, ./test and the tools: installs what is missing and builds. Source it from the project's root.

# install_packages GROUP...: installs the missing packages of those groups of packages.txt.
install_packages() {
    local wanted installed missing
    wanted=$(awk -v groups=" $* " '
        /^\[/ { take = index(groups, " " substr($0, 2, length($0) - 2) " "); next }
        take && NF && !/^#/' packages.txt | sort -u)
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: make sure the libraries in packages.txt are installed." >&2
        return
    fi
    installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' $wanted 2>/dev/null |
        awk '$1 == "installed" { print $2 }' | sort -u) || true
    missing=$(comm -23 <(echo "$wanted") <(echo "$installed"))
    [ -n "$missing" ] || return 0

    echo "Installing:" $missing
    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
}

# build_folder PRESET: where that preset builds.
build_folder() {
    if [ "$1" = default ]; then echo build; else echo "build-$1"; fi
}

# build PRESET [TARGET...]: configures on first use, then builds the targets (all of them when none is named).
build() {
    local preset=$1
    shift
    [ -f "$(build_folder "$preset")/build.ninja" ] || cmake --preset "$preset"
    cmake --build --preset "$preset" ${1:+--target} "$@"
}

# shellcheck shell=bash
# Shared by ./play, ./test and .ci/run, which source it from the project's root.

packages_for() {
    awk -v wanted=" $* " '
        /^\[/ { chosen = index(wanted, " " substr($0, 2, length($0) - 2) " "); next }
        chosen && !/^#/ { for (i = 1; i <= NF; i++) print $i }' tools/setup/packages.txt
}

is_debian_12() {
    [[ $(. /etc/os-release 2>/dev/null && echo "${ID:-} ${VERSION_ID:-}") == "debian 12" ]]
}

# Installs what is missing from the named groups of packages.txt.
install_packages() {
    local missing=() package
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian 12. The build needs what these Debian packages provide:" >&2
        packages_for "$@" | xargs >&2
        return
    fi
    for package in $(packages_for "$@"); do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | sort -u) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0
    if ! is_debian_12; then
        echo "This is not Debian 12, so nothing is installed. Missing: ${missing[*]}" >&2
        return
    fi

    local as_root=(env)
    ((EUID == 0)) || as_root=(sudo env)
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" DEBIAN_FRONTEND=noninteractive apt-get install -qq --yes \
        --no-install-recommends "${missing[@]}" >/dev/null
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    [[ -f $folder/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build "$folder" ${1:+--target "$@"}
}

# run_tests FOLDER [CTEST OPTION...]
run_tests() {
    ctest --parallel "$(nproc)" --output-on-failure --no-tests=error --test-dir "$@"
}

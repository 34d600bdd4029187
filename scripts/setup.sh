# Sourced by ./play and ./test: installs whatever the build needs and this machine lacks.

packages=(
    # Building, and the checks that CI runs
    ccache clang-19 clang-format-19 clang-tidy-19 cmake git libclang-rt-19-dev llvm-19 mold ninja-build pkg-config
    # The game
    libbox2d-dev libegl-dev libegl-mesa0 libfmt-dev libfreetype-dev libgl1-mesa-dri libgles-dev libopenal-dev
    libpng-dev libpugixml-dev libsdl2-dev libssl-dev nlohmann-json3-dev zlib1g-dev
    # Naming the functions of a crash report's raw addresses, at the next launch
    libdw-dev
    # The online service: embedded on SQLite, shared over HTTP and WebSocket on PostgreSQL
    libboost-dev libdeflate-dev libjemalloc-dev libpq-dev libsqlite3-dev libzstd-dev openssl postgresql-15 python3
    # Baking art and sound
    abcmidi libfluidsynth-dev librsvg2-dev timgm6mb-soundfont
    # Tests, one of which clicks in a real window on a virtual display, one asks the shared server's nodes over HTTP,
    # and one makes a locale for a database whose messages are in German
    curl libgmock-dev libgtest-dev locales xdotool xvfb
    # serve.sh names the program that holds a node's port with ss
    iproute2
    # Measuring: profiles, pictures of the window, the mix that playtest records, and the saves that pgbench.sh packs
    imagemagick linux-perf sox zstd
)
command -v npm >/dev/null || packages+=(npm)

is_debian_12() {
    grep -qx 'ID=debian' /etc/os-release 2>/dev/null && grep -qx 'VERSION_ID="12"' /etc/os-release
}

install_system_packages() {
    if ! is_debian_12; then
        echo "This is not Debian 12, so nothing is installed for you. The build needs your system's form of:"
        echo "${packages[*]}" | fold -sw 100 | sed 's/^/    /'
        return
    fi

    local package missing=() as_root=()
    for package in "${packages[@]}"; do
        [[ $(dpkg-query -Wf '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)) && ! command -v sudo >/dev/null; then
        echo "Installing these needs root, and this machine has no sudo: run this as root once, or install them:" >&2
        echo "${missing[*]}" | fold -sw 100 | sed 's/^/    /' >&2
        return 1
    fi
    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

install_fonts_and_icons() {
    cmp -s package-lock.json node_modules/.installed-lock && return
    echo "Installing the fonts and icons"
    npm ci --ignore-scripts --no-audit --no-fund
    cp package-lock.json node_modules/.installed-lock
}

# Usage: build PRESET
build() {
    install_system_packages
    install_fonts_and_icons
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1"
    ln -sfn "build/$1/compile_commands.json" compile_commands.json
    cmake --build --preset "$1"
}

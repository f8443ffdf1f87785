# shellcheck shell=bash
# What ./play, ./test and the checks share. Source it from the project's root.
# Every step looks before it acts, so a second run installs nothing and says nothing.

readonly BUILD_PACKAGES=(
    g++ cmake ninja-build pkgconf ccache mold ca-certificates
    qt6-base-dev qt6-declarative-dev qt6-svg-dev qt6-websockets-dev qt6-qpa-plugins
    qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
    qml6-module-qtquick qml6-module-qtquick-layouts qml6-module-qtquick-shapes qml6-module-qtquick-window
    libgl1-mesa-dri fonts-dejavu-core libsdl2-mixer-dev nlohmann-json3-dev
)
# shellcheck disable=SC2034 # Read by the scripts that source this one.
readonly TEST_PACKAGES=(libgtest-dev libgmock-dev openssl dbus-daemon)
# shellcheck disable=SC2034 # The benchmark's real windows open on a virtual X display.
readonly BENCHMARK_PACKAGES=(xvfb)

fail() {
    echo "tavolux: $*" >&2
    exit 1
}

announce() {
    echo "==> $*" >&2
}

have() {
    command -v "$1" >/dev/null
}

# Runs a command while no other run in this checkout is installing or building.
exclusively() {
    mkdir -p build
    (
        flock --nonblock 9 || { announce "Waiting for another build to finish" && flock 9; }
        "$@"
    ) 9>build/.lock
}

apt_get() {
    local command=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 "$@")
    if ((EUID == 0)); then "${command[@]}"; else sudo "${command[@]}"; fi
}

install_packages() {
    have apt-get || fail "the set-up needs Debian; README.md tells how to build by hand"
    local package missing=()
    for package in "$@"; do
        dpkg-query --show --showformat '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    ((EUID == 0)) || have sudo || fail "there is no sudo; as root, run: apt-get install ${missing[*]}"
    announce "Installing ${missing[*]}"
    # One unreachable source fails the update, though the others may have all that is needed.
    apt_get update || true
    apt_get install --yes --no-install-recommends "${missing[@]}" || fail "cannot install ${missing[*]}"
}

install_node_modules() {
    local stamp=node_modules/.installed-lock.json
    cmp --silent package-lock.json "$stamp" && return
    announce "Installing the npm packages"
    npm ci --no-audit --no-fund || fail "cannot install the npm packages"
    cp package-lock.json "$stamp"
}

# Installs what a build needs, and the Debian packages named.
set_up() {
    local packages=("${BUILD_PACKAGES[@]}" "$@")
    # A Node.js from elsewhere is left alone: Debian's would conflict with it.
    have node || packages+=(nodejs)
    have npm || packages+=(npm)
    exclusively install_packages "${packages[@]}"
    exclusively install_node_modules
}

run_cmake() {
    local preset=$1 folder=build/$1
    [[ $preset == release ]] && folder=build
    if [[ ! $folder/build.ninja -nt CMakePresets.json ]]; then
        announce "Configuring the $preset build"
        cmake --preset "$preset" >/dev/null
    fi
    cmake --build --preset "$@" | sed --unbuffered '/Re-checking globbed directories/d; /no work to do/d'
}

# build PRESET [options for cmake --build]
build() {
    exclusively run_cmake "$@"
}

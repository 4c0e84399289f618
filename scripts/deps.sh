# Shared by the play and test commands: installs the Debian packages the build needs.
TTS_PACKAGES="cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libpugixml-dev
libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core"

# Installs those of the named packages (default: the build's) that are missing.
tts_install_missing() {
    local wanted="${*:-$TTS_PACKAGES}"
    local missing=()
    local package
    for package in $wanted; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq && apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
    else
        echo "Missing packages. Run this once, then try again:"
        echo "  sudo apt-get install ${missing[*]}"
        return 1
    fi
}

tts_build() {
    local dir="$1"
    shift
    cmake -S "$TTS_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null &&
        cmake --build "$dir"
}

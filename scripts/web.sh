# Shared by the play and test commands: builds the browser version into build-web/ with Debian's
# Emscripten, pugixml built from Debian's source package, and the app icon drawn by tts-icon.
TTS_WEB_PACKAGES="emscripten node-acorn nodejs npm chromium dpkg-dev"

tts_web_install_missing() {
    local wanted="$TTS_WEB_PACKAGES"
    # A Node.js from another source than Debian's brings its own npm, which Debian's npm would
    # clash with.
    if command -v npm >/dev/null 2>&1; then
        wanted="${wanted/nodejs npm /}"
    fi
    tts_install_missing $wanted
}

# pugixml's source, from Debian's source package (apt needs a deb-src entry for it).
tts_web_pugixml_source() {
    local deps="$1"
    local found
    found=$(ls -d "$deps"/pugixml-*/ 2>/dev/null | head -n 1 || true)
    if [ -n "$found" ] && [ -f "$found/src/pugixml.cpp" ]; then
        echo "${found%/}"
        return 0
    fi
    mkdir -p "$deps"
    if ! (cd "$deps" && apt-get source -qq pugixml >/dev/null 2>&1); then
        if [ "$(id -u)" -eq 0 ] && ! grep -rqs "^Types: deb-src" /etc/apt/sources.list.d/ &&
            ! grep -qs "^deb-src" /etc/apt/sources.list; then
            cat >/etc/apt/sources.list.d/tts-deb-src.sources <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
            apt-get update -qq
        fi
        (cd "$deps" && apt-get source -qq pugixml >/dev/null 2>&1) || {
            echo "pugixml's source package could not be fetched: add a deb-src line to apt's sources" >&2
            return 1
        }
    fi
    found=$(ls -d "$deps"/pugixml-*/ | head -n 1)
    echo "${found%/}"
}

tts_web_build() {
    local native="$1"
    local web="$2"
    tts_web_install_missing
    export NODE_PATH=/usr/share/nodejs
    local pugixml
    pugixml=$(tts_web_pugixml_source "$web/_deps")
    emcmake cmake -S "$TTS_ROOT" -B "$web" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTTS_PUGIXML_SOURCE="$pugixml" >/dev/null
    cmake --build "$web"
    "$native/bin/tts-icon" 192 "$web/icon-192.png"
    "$native/bin/tts-icon" 512 "$web/icon-512.png"
    # The browser tests' driver, pinned by the lock file; it drives Debian's Chromium and never
    # downloads a browser of its own.
    if [ ! -d "$web/web-test/node_modules/puppeteer-core" ] ||
        ! cmp -s "$TTS_ROOT/tests/web/package-lock.json" "$web/web-test/package-lock.json"; then
        mkdir -p "$web/web-test"
        cp "$TTS_ROOT/tests/web/package.json" "$TTS_ROOT/tests/web/package-lock.json" "$web/web-test/"
        (cd "$web/web-test" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error >/dev/null)
    fi
}

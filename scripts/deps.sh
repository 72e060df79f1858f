# Debian packages the game and its tests need. Sourced by play.sh and test.sh.
# As root the missing ones are installed; otherwise the one line to run is printed.
LOOM_PACKAGES=(g++ cmake make pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev fonts-dejavu-core
  libopenal-dev nlohmann-json3-dev libcli11-dev)
LOOM_TEST_PACKAGES=(ninja-build libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth
  libegl1 libegl-mesa0 libgl1-mesa-dri  # EGL and Mesa's software GL: windows on SDL's off-screen video driver
  openbox xdotool x11-utils x11-xserver-utils x11-apps imagemagick)  # the window's test on a virtual X display
# clang with its runtime libraries (libFuzzer and the sanitizers) for the fuzz harnesses.
LOOM_FUZZ_PACKAGES=(clang libclang-rt-dev)

ensure_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
  else
    echo "Missing packages. Install them with:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
}
# The browser version (scripts/web.sh) and its test in a headless browser.
LOOM_WEB_PACKAGES=(emscripten ninja-build nlohmann-json3-dev libcli11-dev fonts-dejavu-core python3-fonttools pngquant zopfli)
LOOM_BROWSER_TEST_PACKAGES=(chromium)

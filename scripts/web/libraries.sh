# The browser build's C libraries: SDL2, FreeType, SDL2_ttf and SDL2_image, built from Debian's
# source packages with the browser compiler into a per-machine cache outside the work tree, once.
# Sourced by the web scripts; defines ensure_web_libraries, which sets LOOM_WEB_PREFIX.
#
# Cache folder: $LOOM_WEB_CACHE, else /var/cache/loomshine-web for root, else
# ${XDG_CACHE_HOME:-~/.cache}/loomshine-web. Each set of libraries sits in a folder named after a
# fingerprint of this file, the recorded configure results and the compiler version, so a change to
# any of them builds a new set.

LOOM_WEB_SCRIPTS=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

web_cache_dir() {
  if [ -n "${LOOM_WEB_CACHE:-}" ]; then
    echo "$LOOM_WEB_CACHE"
  elif [ "$(id -u)" -eq 0 ]; then
    echo /var/cache/loomshine-web
  else
    echo "${XDG_CACHE_HOME:-$HOME/.cache}/loomshine-web"
  fi
}

# Downloads the named Debian source packages into the current folder and unpacks their
# upstream archives, through a private source list so that the machine's apt setup is untouched.
fetch_debian_sources() {
  local apt_dir=$1
  shift
  local codename
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  mkdir -p "$apt_dir/lists/partial"
  echo "deb-src http://deb.debian.org/debian $codename main" >"$apt_dir/sources.list"
  local apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
    -o "Dir::State::Lists=$apt_dir/lists" -o APT::Sandbox::User=root)
  apt-get "${apt_opts[@]}" update -qq
  apt-get "${apt_opts[@]}" source -qq --download-only "$@"
  local archive
  for archive in *.orig.tar.*; do
    case $archive in *.asc | *-ft2demos.* | *-ft2docs.*) continue ;; esac
    tar xf "$archive"
  done
}

# emcmake configure, build and install of one library into the prefix.
build_web_library() {
  local source=$1 prefix=$2 jobs=$3
  shift 3
  emcmake cmake -S "$source" -B "$source/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$source/configure.log" 2>&1 || { tail -30 "$source/configure.log"; return 1; }
  cmake --build "$source/build" -j"$jobs" >"$source/build.log" 2>&1 || { tail -30 "$source/build.log"; return 1; }
  cmake --install "$source/build" >/dev/null
}

# The recorded results of SDL2's configure checks (see that file), as a cmake option, when they
# were recorded with this compiler and this SDL2 source; nothing otherwise, and the checks run.
sdl2_configure_results() {
  local source=$1 results="$LOOM_WEB_SCRIPTS/sdl2-configure-results.cmake"
  grep -qxF "# emcc: $(emcc --version | head -1)" "$results" && grep -qxF "# source: $(basename "$source")" "$results" &&
    echo "-C$results"
}

build_web_libraries() {
  local prefix=$1 jobs=$2 work
  work=$(mktemp -d "$(dirname "$prefix")/build.XXXXXX")
  (
    set -e
    cd "$work"
    fetch_debian_sources "$work/apt" libsdl2 freetype libsdl2-ttf libsdl2-image
    # Installed paths are written into the libraries' package files, so they go to their final
    # folder at once; the stamp written last marks the set complete.
    rm -rf "$prefix"
    local p="$prefix"
    echo "  SDL2"
    local sdl2=("$work"/SDL2-*) recorded
    recorded=$(sdl2_configure_results "${sdl2[0]}") || echo "  (its configure checks were recorded for another compiler or source: they run, which takes minutes)"
    build_web_library "${sdl2[0]}" "$p" "$jobs" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_THREADS=OFF \
      -DSDL_PTHREADS=OFF -DSDL_TEST=OFF ${recorded:+"$recorded"}
    echo "  FreeType (TrueType only)"
    # The game's one font is TrueType, so FreeType registers only what it needs: the TrueType
    # driver, the font tables, the glyph names, the automatic hinter and the two renderers. The
    # other formats' drivers (CFF, Type 1, CID, Type 42, PFR, PCF, BDF, Windows FNT), their
    # hinter and the distance-field and SVG renderers were 306 kB of the wasm (88 kB brotli). A
    # TrueType font was always opened by the TrueType driver, so it draws the same without them.
    local freetype=("$work"/freetype-*)
    printf 'FT_USE_MODULE( %s )\n' "FT_Module_Class, autofit_module_class" "FT_Driver_ClassRec, tt_driver_class" \
      "FT_Module_Class, psnames_module_class" "FT_Module_Class, sfnt_module_class" \
      "FT_Renderer_Class, ft_smooth_renderer_class" "FT_Renderer_Class, ft_raster1_renderer_class" \
      >"${freetype[0]}/include/freetype/config/ftmodule.h"
    build_web_library "${freetype[0]}" "$p" "$jobs" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
      -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
    echo "  SDL2_ttf"
    build_web_library "$work"/SDL2_ttf-* "$p" "$jobs" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF \
      -DSDL2TTF_HARFBUZZ=OFF
    echo "  SDL2_image (PNG only)"
    local unused=() format
    for format in AVIF BMP GIF JPG JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV; do
      unused+=("-DSDL2IMAGE_$format=OFF")
    done
    build_web_library "$work"/SDL2_image-* "$p" "$jobs" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
      -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON "${unused[@]}"
    # The browser's own audio library stands behind OpenAL; a package file lets the build find it.
    mkdir -p "$p/lib/pkgconfig"
    printf 'Name: openal\nDescription: OpenAL on the browser audio API\nVersion: 1.1\nLibs: -lopenal\nCflags:\n' \
      >"$p/lib/pkgconfig/openal.pc"
    ls "$work"/*.dsc | xargs -n1 basename >"$p/sources.txt"
    touch "$p/complete"
  )
  local status=$?
  rm -rf "$work"
  return $status
}

# Sets LOOM_WEB_PREFIX to the cached libraries, building them first when they are missing.
ensure_web_libraries() {
  local jobs=$1 cache fingerprint
  cache=$(web_cache_dir)
  fingerprint=$( (emcc --version | head -1; cat "$LOOM_WEB_SCRIPTS"/libraries.sh "$LOOM_WEB_SCRIPTS"/sdl2-configure-results.cmake) |
    sha256sum | cut -c1-16)
  LOOM_WEB_PREFIX="$cache/libs-$fingerprint"
  mkdir -p "$cache"
  # One build at a time per machine; a second caller waits and then finds the finished set.
  exec 9>"$cache/lock"
  flock 9
  if [ ! -f "$LOOM_WEB_PREFIX/complete" ]; then
    echo "Building the browser libraries once into $LOOM_WEB_PREFIX"
    local start=$SECONDS
    build_web_libraries "$LOOM_WEB_PREFIX" "$jobs" || { flock -u 9; return 1; }
    echo "Browser libraries built in $((SECONDS - start)) s"
  fi
  flock -u 9
  export LOOM_WEB_PREFIX
}

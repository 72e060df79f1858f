/*
 * Turns RGBA8 pixels into PNG bytes or files and reads images back, with SDL_image doing the
 * coding. Encoding wraps the caller's pixels in a surface and saves it through a stream that grows
 * a byte vector, so a file is written only once the whole picture is encoded. Reading goes the
 * other way: load, convert to RGBA8, then copy into tightly packed rows.
 */
#include "platform/backend/sdl/png.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>

#include "platform/file_write.h"

namespace eng {

namespace {

// An SDL stream that appends what is written to a byte vector.
SDL_RWops* vectorWriter(std::vector<std::uint8_t>& out) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  // The stream keeps only a pointer, so the vector must outlive it.
  rw->hidden.unknown.data1 = &out;
  rw->size = [](SDL_RWops* self) -> Sint64 {
    return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1)->size());
  };
  // Bytes can only be appended: seeking and reading both report failure.
  rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
    auto& bytes = *static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1);
    const auto* p = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), p, p + size * count);
    // SDL counts objects here, not bytes; a smaller number would mean a failed write.
    return count;
  };
  rw->close = [](SDL_RWops* self) -> int {
    SDL_FreeRW(self);
    return 0;
  };
  return rw;
}

}  // namespace

bool encodePng(int width, int height, std::span<const std::uint8_t> rgba, std::vector<std::uint8_t>& out,
               std::string& reason) {
  // Sizes below one are refused before the cast could turn them into huge ones. A 2 x 3 picture
  // must bring exactly 24 bytes.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
    reason = "pixel buffer does not match " + std::to_string(width) + " x " + std::to_string(height);
    return false;
  }
  // SDL only reads from the surface here, so lending it the const buffer is safe.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(rgba.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_RWops* writer = surface ? vectorWriter(out) : nullptr;
  // The 1 makes SDL_image close the stream, which frees it through the close callback above.
  const bool ok = writer && IMG_SavePNG_RW(surface, writer, 1) == 0;
  if (!ok) reason = SDL_GetError();
  SDL_FreeSurface(surface);
  return ok;
}

bool writePng(const std::string& path, int width, int height, std::span<const std::uint8_t> rgba) {
  std::vector<std::uint8_t> encoded;
  std::string reason;
  const bool ok = encodePng(width, height, rgba, encoded, reason) && writeWholeFile(path, encoded, false, reason);
  if (!ok) std::fprintf(stderr, "Error: cannot write %s: %s\n", path.c_str(), reason.c_str());
  return ok;
}

bool surfacePixels(SDL_Surface* surface, RgbaImage& out) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return false;
  out.width = rgba->w;
  out.height = rgba->h;
  out.pixels.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    // The surface's pitch may exceed width * 4, so rows are copied one at a time. At width 3, row
    // 2 lands at byte 24 whatever the pitch.
    std::memcpy(out.pixels.data() + static_cast<std::size_t>(y) * rgba->w * 4,
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return true;
}

bool readPng(const std::string& path, RgbaImage& out) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return false;
  const bool ok = surfacePixels(loaded, out);
  SDL_FreeSurface(loaded);
  return ok;
}

}  // namespace eng

#pragma once
// PNG files of RGBA8 pixels (row 0 = top): screenshots and their checks.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/backend/backend.h"

struct SDL_Surface;

namespace eng {

// Writes `rgba` (width * height * 4 bytes) to `path`. False (with a message on stderr) on failure.
// The PNG file's bytes of `rgba` appended to `out`; false, with `reason`, on failure.
bool encodePng(int width, int height, std::span<const std::uint8_t> rgba, std::vector<std::uint8_t>& out,
               std::string& reason);
bool writePng(const std::string& path, int width, int height, std::span<const std::uint8_t> rgba);
// The pixels of a surface of any format as RGBA8; false when it cannot be converted.
bool surfacePixels(SDL_Surface* surface, RgbaImage& out);
// Reads any image SDL_image understands, converted to RGBA8. False on failure.
bool readPng(const std::string& path, RgbaImage& out);

}  // namespace eng

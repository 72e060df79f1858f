#pragma once
// PNG files of RGBA8 pixels (row 0 = top): screenshots and their checks.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace eng {

struct RgbaImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4
};

// Writes `rgba` (width * height * 4 bytes) to `path`. False (with a message on stderr) on failure.
bool writePng(const std::string& path, int width, int height, std::span<const std::uint8_t> rgba);
// Reads any image SDL_image understands, converted to RGBA8. False on failure.
bool readPng(const std::string& path, RgbaImage& out);

}  // namespace eng

/*
 * Round-trips an RGBA image through a PNG file and checks that failed writes and reads return
 * false.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "platform/backend/sdl/png.h"
#include "support/temp_file.h"

namespace eng {
namespace {

TEST(Png, WriteThenReadGivesTheSamePixels) {
  const int w = 37, h = 11;  // odd width: rows are not padded
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
  // Adding i / 13 stops the bytes repeating every 256, so shifted data would show up in the
  // comparison.
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * 7 + i / 13);
  const TempFile file("png_roundtrip.png");
  const auto& path = file.path;
  ASSERT_TRUE(writePng(path.string(), w, h, pixels));
  RgbaImage back;
  ASSERT_TRUE(readPng(path.string(), back));
  EXPECT_EQ(back.width, w);
  EXPECT_EQ(back.height, h);
  EXPECT_EQ(back.pixels, pixels);
}

TEST(Png, FailuresAreReportedNotThrown) {
  std::vector<std::uint8_t> pixels(4 * 4 * 4);
  EXPECT_FALSE(writePng("/nonexistent-dir/x.png", 4, 4, pixels));
  // 5 x 4 pixels need 80 bytes but the buffer holds 64, so the size mismatch must be refused.
  EXPECT_FALSE(writePng("/tmp/loom_bad_size.png", 5, 4, pixels));
  RgbaImage image;
  EXPECT_FALSE(readPng("/nonexistent-dir/x.png", image));
}

}  // namespace
}  // namespace eng

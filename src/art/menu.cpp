/*
 * Draws the menu pictures in code, with no image files read here. Each function makes its own
 * Image, paints shapes from back to front and returns it by value, so later shapes cover earlier
 * ones and the order of calls matters. Most pictures go through a Pen at 100 design units to the
 * height, while full-area fills and the level digits work in pixels. A Pen shadow falls under what
 * is already drawn, so it comes after the shapes that should cast it.
 */
#include "art/menu.h"

#include <cmath>
#include <string>
#include <vector>

#include "art/pen.h"
#include "art/ui.h"

namespace art {

namespace {

const Rgba kWhite = hex(0xFFFFFF);

// Strokes of the digits 0-9 in a 10 x 16 box, y down; each digit is one or two polylines.
const std::vector<std::vector<P>>& digitStrokes(int d) {
  // Static, so the table is built on the first call and the returned reference stays valid. A
  // closed shape such as 0 repeats its first point at the end.
  static const std::vector<std::vector<P>> glyphs[10] = {
      {{{5, 1}, {8.2f, 2.6f}, {9, 8}, {8.2f, 13.4f}, {5, 15}, {1.8f, 13.4f}, {1, 8}, {1.8f, 2.6f}, {5, 1}}},
      {{{2.5f, 4}, {6, 1}, {6, 15}}, {{3, 15}, {9, 15}}},
      {{{1.5f, 4}, {3, 1.6f}, {6, 1}, {8.5f, 3}, {8.5f, 5.5f}, {1.2f, 15}, {9, 15}}},
      {{{1.5f, 2.5f}, {5, 1}, {8.3f, 3}, {8, 6.3f}, {4.5f, 7.8f}, {8.6f, 9.8f}, {8.4f, 13.4f}, {5, 15}, {1.3f, 13.6f}}},
      {{{7, 15}, {7, 1}, {1, 11}, {9.3f, 11}}},
      {{{8.5f, 1}, {2, 1}, {1.5f, 7}, {5, 6}, {8.5f, 8}, {8.8f, 12}, {6, 15}, {1.5f, 14}}},
      {{{8, 2}, {5, 1}, {2, 3.5f}, {1, 9}, {2, 14}, {5, 15}, {8.3f, 13.5f}, {8.6f, 10}, {6, 7.8f}, {3, 8.2f}, {1.2f, 10}}},
      {{{1, 1}, {9, 1}, {4, 15}}},
      {{{5, 7.6f}, {2, 5.8f}, {2, 2.5f}, {5, 1}, {8, 2.5f}, {8, 5.8f}, {5, 7.6f}, {1.5f, 9.8f}, {1.6f, 13.5f}, {5, 15},
        {8.4f, 13.5f}, {8.5f, 9.8f}, {5, 7.6f}}},
      {{{8.8f, 6}, {7, 8.2f}, {4, 8.5f}, {1.4f, 6.5f}, {1.6f, 2.8f}, {5, 1}, {8, 2.6f}, {9, 7}, {8, 12.5f}, {5, 15},
        {2, 14}}},
  };
  // Keeps the index in 0..9 for every int: negatives give the glyph of 0, larger values their last
  // digit, so 12 gives 2.
  return glyphs[d < 0 ? 0 : d % 10];
}

// Draws `number` centred at (cx, cy) with digits `height` pixels tall.
void drawNumber(Image& img, int number, float cx, float cy, float height, float width, Rgba ink, Rgba outline) {
  const std::string text = std::to_string(number);
  const float scale = height / 16, advance = 11.5f * scale;
  // A digit advances 11.5 units but its box is 10 wide, so the last one leaves an empty 1.5; half
  // of that is added back to centre the number. With height 16, cx 100 and "12", left is 100 -
  // 11.5 + 0.75 = 89.25 and the boxes end at 110.75, equally far from 100.
  const float left = cx - advance * static_cast<float>(text.size()) * 0.5f + 0.75f * scale;
  // The first pass outlines all digits and the second inks them, so no outline covers a
  // neighbour's ink.
  for (int pass = 0; pass < 2; ++pass)
    for (std::size_t i = 0; i < text.size(); ++i) {
      for (const auto& stroke : digitStrokes(text[i] - '0')) {
        std::vector<P> pts;
        for (P q : stroke) pts.push_back({left + advance * static_cast<float>(i) + q.x * scale, cy - height / 2 + q.y * scale});
        strokePolyline(img, pts, pass == 0 ? width * 1.9f : width, pass == 0 ? outline : ink);
      }
    }
}

}  // namespace

Image menuBackdrop(int w, int h, std::uint32_t top, std::uint32_t bottom) {
  Image img(w, h);
  fillRect(img, 0, 0, static_cast<float>(w), static_cast<float>(h),
           Paint::linear({0, 0}, {0, static_cast<float>(h)}, hex(top), hex(bottom)));
  const float cell = w / 6.0f;
  // The gradient must be complete before this, because each row reads its pixels back and tints
  // them. A row touches only its own pixels, which lets forRows share rows among threads.
  forRows(0, h, [&](int y) {
    for (int x = 0; x < w; ++x) {
      // Diamond lattice like a woven kilim, strongest in the middle of the screen.
      const float u = std::fabs(std::fmod(x + y * 0.5f, cell) - cell / 2) + std::fabs(std::fmod(y, cell) - cell / 2);
      // Full strength within 1.5 pixels of the diamond's edge, gone at 3.5. For w = 540 a cell is
      // 90 pixels and the edge lies where u is 37.8.
      const float line = 1 - smoothstep(1.5f, 3.5f, std::fabs(u - cell * 0.42f));
      const float weave = 0.5f + 0.5f * fastSin(x * 1.7f) * fastSin(y * 1.3f);
      std::uint8_t* p = img.px(x, y);
      const float k = 0.07f * line + 0.015f * weave;
      // Mixes each colour channel towards 153 (255 * 0.6) by k, at most about 0.085, so 255 drops
      // to about 246. A mix of two values in 0..255 stays in range for the cast; alpha is left
      // alone.
      for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>(p[c] * (1 - k) + 255 * k * 0.6f);
    }
  });
  // The glow's centre lies just above the top edge: at 540 x 960 it is at y = -48 with radius 486,
  // so it fades out about 438 pixels down.
  fillRect(img, 0, 0, static_cast<float>(w), static_cast<float>(h),
           Paint::radial({w * 0.5f, -h * 0.05f}, w * 0.9f, hex(0xFFFFFF, 0.45f), hex(0xFFFFFF, 0)));
  return img;
}

Image ribbon(std::uint32_t colour, int w, int h) {
  Image img(w, h);
  const Pen pen{img, h / 100.0f};
  // The picture's width in design units: 720 x 150 gives 480. Horizontal positions are shares of
  // W, so the ribbon stretches with its aspect while heights stay fixed.
  const float W = w * 100.0f / h;
  const Rgba c = hex(colour), dark = darken(c, 0.35f);
  // The tails run in to 0.16 W and the face starts at 0.1 W, so the face, drawn later, hides their
  // inner ends.
  pen.poly({{0, 30}, {W * 0.16f, 30}, {W * 0.16f, 88}, {0, 88}, {W * 0.06f, 59}}, darken(c, 0.15f));
  pen.poly({{W, 30}, {W * 0.84f, 30}, {W * 0.84f, 88}, {W, 88}, {W * 0.94f, 59}}, darken(c, 0.15f));
  pen.poly({{W * 0.1f, 76}, {W * 0.16f, 88}, {W * 0.16f, 76}}, dark);
  pen.poly({{W * 0.9f, 76}, {W * 0.84f, 88}, {W * 0.84f, 76}}, dark);
  pen.rect(W * 0.1f, 8, W * 0.8f, 68, 10, pen.linear(0, 8, 0, 76, lighten(c, 0.15f), darken(c, 0.08f)));
  // The frame takes its width from kRibbonFaceShare, but the face is a fixed 0.8 W; the share must
  // stay below 0.8 for the frame to lie on the face.
  strokeRoundRect(img, pen.at(W * (1 - kRibbonFaceShare) / 2, 14).x, pen.at(0, 14).y, pen.at(W * kRibbonFaceShare, 0).x,
                  pen.at(0, 56).y, 8 * pen.s,
                  2.5f * pen.s, hex(0xFFFFFF, 0.45f));
  pen.shadow(0, 4, 4, 0.3f);
  return img;
}

Image levelTitle(int level, std::uint32_t colour, int w, int h) {
  Image img = ribbon(colour, w, h);
  // The centre at 0.42 h matches the face, which spans 8 to 76 units. Digit size follows h alone,
  // so w must leave room for long numbers. Drawn after the ribbon's shadow, the digits cast none.
  drawNumber(img, level, w * 0.5f, h * 0.42f, h * 0.46f, h * 0.085f, kWhite, darken(hex(colour), 0.45f));
  return img;
}

Image roundPlayButton(int size) {
  Image img(size, size);
  const Pen pen{img, size / 100.0f};
  // The darker disc sits 4 units lower, so it shows as a thick lower edge under the bright one.
  pen.circle(50, 53, 44, hex(0x23844A));
  pen.circle(50, 49, 44, pen.linear(0, 5, 0, 93, hex(0x6EE08F), hex(0x2FA35A)));
  pen.ellipse(50, 26, 28, 12, kWhite, 0.25f);
  pen.poly({{40, 30}, {72, 49}, {40, 68}}, kWhite, 5);
  pen.shadow(0, 3, 3, 0.35f);
  return img;
}

Image padlockBadge(int size) {
  Image img(size, size);
  const Pen pen{img, size / 100.0f};
  pen.circle(50, 50, 46, hex(0x1C2333, 0.82f));
  pen.ring(50, 50, 44, 4, hex(0xFFD35C, 0.9f));
  // The padlock is 0.66 of the size, so a left margin of 0.17 centres it; the smaller top margin
  // lifts it slightly. At 140 the casts cut these to 92, 23 and 21 pixels.
  blendOver(img, icon(Icon::Padlock, static_cast<int>(size * 0.66f)), static_cast<int>(size * 0.17f),
            static_cast<int>(size * 0.15f));
  return img;
}

namespace {

// A round badge face: a disc shaded from `top` to `bottom` in a white rim; `sign` draws on it.
template <class Sign>
Image roundBadge(int size, std::uint32_t top, std::uint32_t bottom, Sign sign) {
  Image img(size, size);
  const Pen pen{img, size / 100.0f};
  pen.circle(50, 50, 44, pen.linear(0, 6, 0, 94, hex(top), hex(bottom)));
  pen.ring(50, 50, 42, 6.5f, kWhite);
  // Runs after the face and rim so that the sign lies on top, and before the shadow. The Pen
  // refers to this function's local image, so `sign` must not keep it.
  sign(pen);
  pen.shadow(0, 3, 3, 0.35f);
  return img;
}

}  // namespace

Image tickBadge(int size) {
  return roundBadge(size, 0x4CCB7E, 0x23844A, [](const Pen& pen) { pen.path({{29, 52}, {44, 67}, {72, 36}}, 12, kWhite); });
}

Image alertBadge(int size) {
  return roundBadge(size, 0xF0463C, 0xB81D1D, [](const Pen& pen) {
    pen.rect(43, 22, 14, 38, 6, kWhite);
    pen.circle(50, 73, 8, kWhite);
  });
}

Image notePlate(int w, int h) {
  Image img(w, h);
  fillRoundRect(img, 0, 0, static_cast<float>(w), static_cast<float>(h), h * 0.3f, hex(0x2A211C, 0.9f));
  return img;
}

Image switchTrack(bool on, int w, int h) {
  Image img(w, h);
  // Lit green all along when on, grey when off.
  const Rgba c = on ? hex(0x3CB371) : hex(0x9AA0A8);
  // The dark layer spans 2 to h and the face 0 to h - 4, leaving a 4-pixel lip below. Each radius
  // is half its layer's height, which makes the ends full semicircles.
  fillRoundRect(img, 0, 2, static_cast<float>(w), h - 2.0f, h * 0.5f - 1, darken(c, 0.3f));
  fillRoundRect(img, 0, 0, static_cast<float>(w), h - 4.0f, h * 0.5f - 2,
                Paint::linear({0, 0}, {0, static_cast<float>(h)}, darken(c, 0.12f), lighten(c, 0.12f)));
  return img;
}

Image switchKnob(int size) {
  Image img(size, size);
  const Pen pen{img, size / 100.0f};
  // Radius 40 leaves a margin of 10 units, enough for the shadow's offset of 4 plus its blur of 5.
  pen.circle(50, 50, 40, pen.linear(0, 10, 0, 90, hex(0xFFFFFF), hex(0xE4E7EC)));
  pen.shadow(0, 4, 5, 0.35f);
  return img;
}

Image arrowButton(bool left, std::uint32_t colour, int size) {
  Image img = button(colour, size, size);
  const Pen pen{img, size / 100.0f};
  // Mirrors the chevron about x = 50: the tip is at 62 pointing right and at 38 pointing left.
  const float d = left ? -1 : 1;
  pen.path({{50 - d * 10, 26}, {50 + d * 12, 46}, {50 - d * 10, 66}}, 12, kWhite);
  return img;
}

Image menuIcon(MenuIcon which, int size) {
  Image img(size, size);
  const Pen pen{img, size / 100.0f};
  switch (which) {
    case MenuIcon::Back:
      pen.path({{46, 22}, {20, 48}, {46, 74}}, 13, kWhite);
      pen.line(24, 48, 82, 48, 13, kWhite);
      break;
    case MenuIcon::Gift:
      pen.rect(14, 38, 72, 20, 5, kWhite);
      pen.rect(20, 56, 60, 34, 5, kWhite);
      pen.rect(45, 38, 10, 52, 0, hex(0xE0574F));
      pen.ellipse(38, 28, 13, 9, Paint(kWhite));
      pen.ellipse(62, 28, 13, 9, Paint(kWhite));
      break;
    case MenuIcon::Notice:
      pen.poly({{50, 10}, {84, 22}, {80, 58}, {50, 90}, {20, 58}, {16, 22}}, kWhite, 6);
      pen.circle(50, 34, 6, hex(0x3E8EDE));
      pen.rect(45, 45, 10, 28, 4, hex(0x3E8EDE));
      break;
    case MenuIcon::Close:
      pen.line(26, 26, 74, 74, 14, kWhite);
      pen.line(74, 26, 26, 74, 14, kWhite);
      break;
    case MenuIcon::Collection:  // two framed pictures, one behind the other
      // The rear frame is fainter and drawn first, so the front one overlaps it.
      pen.rect(30, 12, 52, 64, 6, kWhite, 0.55f);
      pen.rect(16, 26, 54, 64, 6, kWhite);
      pen.rect(24, 34, 38, 48, 3, hex(0x8E5BC4));
      pen.poly({{28, 76}, {40, 58}, {48, 68}, {54, 62}, {60, 76}}, kWhite, 1);
      break;
    case MenuIcon::Rate:
      blendOver(img, star(true, size), 0, 0);
      break;
  }
  // Rate is a ready-made star picture blended in at full size; only the icons drawn with the pen
  // above get this shadow.
  if (which != MenuIcon::Rate) pen.shadow(0, 3, 2, 0.3f);
  return img;
}

}  // namespace art

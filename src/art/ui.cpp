/*
 * Draws each interface picture into a fresh image and returns it, painting from back to front so
 * that later shapes cover earlier ones. Icons and stars are laid out on a 100-unit grid that Pen
 * scales to the requested size, while buttons and bars take their proportions from the height.
 * Shapes with holes are filled from combined distance fields, since painting over cannot remove
 * what is already there.
 */
#include "art/ui.h"

#include <cmath>

#include "art/pen.h"
#include "art/rows.h"

namespace art {

namespace {

const Rgba kWhite = hex(0xFFFFFF);

// Greys a colour down to its lightness, for locked buttons.
Rgba grey(Rgba c) {
  // The weights add up to 1, so white keeps its full lightness. Mixing half way to a fixed grey
  // then pulls all locked buttons towards a similar tone.
  const float l = c.r * 0.3f + c.g * 0.59f + c.b * 0.11f;
  return mix({l, l, l, c.a}, hex(0x9AA0A8), 0.5f);
}

}  // namespace

Image button(std::uint32_t colour, int w, int h, ButtonLook look) {
  Image img(w, h);
  Rgba c = hex(colour);
  // Must come before the fills, because the edge, face and gradient shades are all derived from c.
  if (look == ButtonLook::Greyed) c = grey(c);
  const float edge = h * 0.09f, r = h * 0.3f, m = h * 0.04f;
  // A pressed face drops by 80% of the edge. At h = 130 the edge is 11.7 pixels and the face moves
  // 9.4, leaving about 2.3 of the edge in view. The picture keeps its size, so swapping looks does
  // not shift the button.
  const float top = look == ButtonLook::Pressed ? edge * 0.8f : 0;
  fillRoundRect(img, m, m + edge, w - 2 * m, h - 2 * m - edge, r, darken(c, 0.35f));
  fillRoundRect(img, m, m + top, w - 2 * m, h - 2 * m - edge, r,
                Paint::linear({0, m + top}, {0, h - edge - m + top}, lighten(c, 0.18f), darken(c, 0.06f)));
  fillRoundRect(img, m + h * 0.1f, m + top + h * 0.07f, w - 2 * m - h * 0.2f, h * 0.22f, h * 0.11f, kWhite,
                look == ButtonLook::Pressed ? 0.12f : 0.22f);
  return img;
}

Image icon(Icon which, int size) {
  Image img(size, size);
  const Pen pen{img, size / 100.0f};
  const Rgba w = kWhite;
  switch (which) {
    case Icon::Gear:
    {
      // Eight tips are 45 degrees apart, so the extra 22.5 puts a gap rather than a tooth at the
      // top.
      const auto teeth = starPoints(pen.at(50, 50), 42 * pen.s, 30 * pen.s, 8, -90 + 22.5f);
      const P c = pen.at(50, 50);
      fillShape(img, 0, 0, size, size,
                [&](float x, float y) {
                  // Negative distances are inside: min joins the teeth to the disc, and
                  // subtracting 3 units grows the teeth and rounds their tips. The max with a
                  // negated circle below cuts the hole. These fields work in pixels, so each
                  // design length needs pen.s.
                  const float body = std::min(sdPolygon(x, y, teeth) - 3 * pen.s, sdCircle(x, y, c.x, c.y, 32 * pen.s));
                  return std::max(body, -sdCircle(x, y, c.x, c.y, 13 * pen.s));
                },
                w);
      break;
    }
    case Icon::Skip:
      pen.poly({{16, 24}, {50, 50}, {16, 76}}, w, 5);
      pen.poly({{48, 24}, {82, 50}, {48, 76}}, w, 5);
      pen.rect(80, 24, 8, 52, 3, w);
      break;
    case Icon::Next:
      pen.rect(14, 40, 46, 20, 6, w);
      pen.poly({{52, 20}, {88, 50}, {52, 80}}, w, 5);
      break;
    case Icon::Home:
    {
      const std::vector<P> roof{pen.at(50, 14), pen.at(88, 48), pen.at(12, 48)};
      fillShape(img, 0, 0, size, size,
                [&](float x, float y) {
                  const float house = std::min(sdPolygon(x, y, roof) - 4 * pen.s,
                                               sdRoundRect(x, y, 22 * pen.s, 40 * pen.s, 56 * pen.s, 46 * pen.s, 6 * pen.s));
                  // The door reaches down to 100, past the walls' foot at 86, so it is cut open at
                  // the bottom and its lower rounded corners do not show.
                  return std::max(house, -sdRoundRect(x, y, 42 * pen.s, 60 * pen.s, 16 * pen.s, 40 * pen.s, 3 * pen.s));
                },
                w);
      break;
    }
    case Icon::Sound:
      pen.rect(12, 38, 20, 26, 4, w);
      pen.poly({{26, 40}, {52, 18}, {52, 84}, {26, 62}}, w, 3);
      for (int k = 0; k < 2; ++k) {
        const float r = 16.0f + k * 14;
        std::vector<P> arc;
        // Nine points 0.22 radians apart make an arc of about 50 degrees either side of the
        // horizontal, at radius 16 and then 30.
        for (int i = -4; i <= 4; ++i) arc.push_back(pen.at(54 + std::cos(i * 0.22f) * r, 51 + std::sin(i * 0.22f) * r));
        strokePolyline(img, arc, 7 * pen.s, w);
      }
      break;
    case Icon::Music:
      pen.ellipse(30, 74, 15, 11, w);
      pen.ellipse(72, 64, 15, 11, w);
      pen.rect(38, 22, 8, 54, 3, w);
      pen.rect(80, 12, 8, 54, 3, w);
      pen.poly({{38, 22}, {88, 12}, {88, 28}, {38, 38}}, w, 2);
      break;
    case Icon::Vibration:
      pen.rect(34, 14, 32, 72, 8, w);
      pen.rect(40, 24, 20, 48, 3, hex(0x000000, 0.25f));
      for (int s = -1; s <= 1; s += 2) {
        pen.path({{50 + s * 24.0f, 30}, {50 + s * 32.0f, 40}, {50 + s * 24.0f, 50}, {50 + s * 32.0f, 60}, {50 + s * 24.0f, 70}},
                 5, w);
      }
      break;
    case Icon::Padlock:
      // The shackle is a full ring; the body, painted next from y = 40, hides its lower half.
      pen.ring(50, 40, 20, 10, hex(0xC9D1D9));
      pen.rect(20, 40, 60, 48, 10, pen.linear(0, 40, 0, 88, hex(0xFFD35C), hex(0xD6961C)));
      pen.circle(50, 60, 8, hex(0x7A4B0C));
      pen.rect(46, 62, 8, 16, 3, hex(0x7A4B0C));
      pen.rect(26, 44, 48, 8, 4, kWhite, 0.35f);
      break;
    case Icon::Play:
      pen.poly({{30, 18}, {84, 50}, {30, 82}}, w, 8);
      break;
    case Icon::Share:  // an arrow rising out of an open tray
      pen.path({{22, 52}, {22, 84}, {78, 84}, {78, 52}}, 10, w);
      pen.line(50, 62, 50, 22, 10, w);
      pen.poly({{50, 8}, {70, 32}, {30, 32}}, w, 3);
      break;
  }
  // Runs after the switch so that the shadow belongs to the finished glyph, whichever was drawn.
  pen.shadow(0, 3, 2, 0.3f);
  return img;
}

Image star(bool filled, int size) {
  Image img(size, size);
  const Pen pen{img, size / 100.0f};
  const auto pts = starPoints(pen.at(50, 53), 44 * pen.s, 21 * pen.s, 5);
  if (filled) {
    fillPolygon(img, pts, hex(0xD9860F), 5 * pen.s);
    // Centred 2 units higher than the dark star behind it, which leaves a thicker rim below. The
    // empty star keeps both layers on one centre for an even rim.
    fillPolygon(img, starPoints(pen.at(50, 51), 40 * pen.s, 19 * pen.s, 5),
                pen.linear(0, 15, 0, 85, hex(0xFFE36E), hex(0xFFB020)), 4 * pen.s);
    pen.ellipse(40, 38, 10, 6, kWhite, 0.55f);
  } else {
    fillPolygon(img, pts, hex(0x5B6470), 5 * pen.s);
    fillPolygon(img, starPoints(pen.at(50, 53), 36 * pen.s, 17 * pen.s, 5), hex(0x8D96A3), 3 * pen.s);
  }
  pen.shadow(0, 3, 2, 0.3f);
  return img;
}

Image progressFrame(int w, int h) {
  Image img(w, h);
  fillRoundRect(img, 0, 0, w, h, h * 0.5f, hex(0x2B3A55));
  // The inset is 0.12h per side, and the radius is half the trough's height, so its ends stay
  // round. At 760 x 64 the trough is about 744 x 48, the default size of progressFill().
  fillRoundRect(img, h * 0.12f, h * 0.12f, w - h * 0.24f, h * 0.76f, h * 0.38f,
                Paint::linear({0, 0}, {0, static_cast<float>(h)}, hex(0x17213A), hex(0x33425F)));
  return img;
}

Image progressFill(int w, int h) {
  Image img(w, h);
  fillRoundRect(img, 0, 0, w, h, h * 0.5f, Paint::linear({0, 0}, {0, static_cast<float>(h)}, hex(0x9BF06A), hex(0x3DB83A)));
  fillRoundRect(img, h * 0.3f, h * 0.12f, w - h * 0.6f, h * 0.26f, h * 0.13f, kWhite, 0.4f);
  return img;
}

Image panel(int w, int h) {
  Image img(w, h);
  // Fixed pixels, unlike the bars and buttons, so a larger panel keeps the same margin and
  // corners.
  const float m = 14, r = 56;
  // The card's own shadow, from its distance field rather than a blur: the card is a plain shape.
  forRows(0, h, [&](int y) {
    for (int x = 0; x < w; ++x) {
      const float d = sdRoundRect(x + 0.5f, y + 0.5f, m, m + 8, w - 2 * m, h - 2 * m - 8, r);
      // Writes alpha directly, so it has to precede the card fills. Alpha is 89 from 14 pixels
      // inside the outline, about 44 on it and 0 from 14 pixels outside, so the shadow fades out
      // just as it reaches the side and bottom borders.
      img.px(x, y)[3] = static_cast<std::uint8_t>(0.35f * (1 - smoothstep(-m, m, d)) * 255);
    }
  });
  // Same size as the face painted next but 10 pixels lower, so only a lip along the bottom remains
  // visible.
  fillRoundRect(img, m, m + 10, w - 2 * m, h - 2 * m - 10, r, hex(0xC9A06A));
  fillRoundRect(img, m, m, w - 2 * m, h - 2 * m - 10, r, Paint::linear({0, 0}, {0, static_cast<float>(h)}, hex(0xFFF8EC), hex(0xF6E7CF)));
  strokeRoundRect(img, m + 14, m + 14, w - 2 * m - 28, h - 2 * m - 38, r - 12, 4, hex(0xE7CFA8));
  return img;
}

Image dimPixel() {
  Image img(1, 1);
  fill(img, hex(0x0B0F1A, 0.62f));
  return img;
}

Image loadingFrame(int w, int h) {
  Image img(w, h);
  // The same inset scheme as the progress bar: at 700 x 56 the trough comes to about 684 x 40,
  // matching loadingFill().
  fillRoundRect(img, 0, 0, w, h, h * 0.5f, hex(0xFFFFFF, 0.9f));
  fillRoundRect(img, h * 0.14f, h * 0.14f, w - h * 0.28f, h * 0.72f, h * 0.36f, hex(0x24324D));
  return img;
}

Image loadingFill(int w, int h) {
  Image img(w, h);
  fillRoundRect(img, 0, 0, w, h, h * 0.5f, Paint::linear({0, 0}, {static_cast<float>(w), 0}, hex(0xFFB347), hex(0xFF6F61)));
  for (int y = 0; y < h; ++y)  // candy stripes
    for (int x = 0; x < w; ++x) {
      // x - y is constant along a stripe, which makes it slant at 45 degrees. The pattern repeats
      // every 1.1h, or 44 pixels at h = 40.
      const float u = (x + (h - y)) / (h * 1.1f);
      // The second factor brings the stripe back to 0 before the fraction wraps, so there is no
      // hard edge between repeats.
      const float stripe = smoothstep(0.45f, 0.55f, u - std::floor(u)) * (1 - smoothstep(0.95f, 1.0f, u - std::floor(u)));
      std::uint8_t* p = img.px(x, y);
      // Moves each colour channel up to 20% towards white, for instance 100 to 131. Alpha is left
      // alone, so the bar's rounded ends survive.
      for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>(p[c] + (255 - p[c]) * 0.2f * stripe);
    }
  fillRoundRect(img, h * 0.3f, h * 0.12f, w - h * 0.6f, h * 0.24f, h * 0.12f, kWhite, 0.35f);
  return img;
}

}  // namespace art

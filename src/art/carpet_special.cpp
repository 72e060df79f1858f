// Special carpets: round mandala, runner, star, an oval rug with a landscape, and a
// patchwork hide.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "art/carpet.h"
#include "art/carpet_designs.h"
#include "art/carpet_kit.h"
#include "art/noise.h"
#include "art/rows.h"

namespace art {

namespace {

using kit::Rect;

// One full turn in radians; a shift of half a step in a ring of n items is therefore kTau / (2 *
// n), which is how the phases in mandala() are worked out.
constexpr float kTau = 6.2831853f;

// Spreads n dots evenly over a circle of radius r, the first at `phase` radians. Rows count
// downwards, so growing angles run clockwise on the picture.
void ringOfDots(Image& img, P c, float r, int n, float dot, Rgba colour, float phase = 0) {
  for (int k = 0; k < n; ++k) {
    const float a = phase + k * kTau / n;
    fillCircle(img, c.x + std::cos(a) * r, c.y + std::sin(a) * r, dot, colour);
  }
}

void mandala(Image& img) {
  const Rgba indigo = hex(0x283169), turquoise = hex(0x2EA6A0), saffron = hex(0xF4A62A), magenta = hex(0xC2306B),
             ivory = hex(0xFBF1DE);
  const P c{img.w * 0.5f, img.h * 0.5f};
  const float R = std::min(img.w, img.h) * 0.5f - 3;
  // The layers go from the largest to the smallest, and later ones cover the middle of earlier
  // ones, so changing the order would hide rings. The lambda gives the outline as a radius for an
  // angle.
  kit::fillPolar(img, c, R, [&](float a) { return kit::lobed(a, R, 64, 0.03f); }, indigo);
  ringOfDots(img, c, R * 0.94f, 64, R * 0.018f, ivory);
  kit::fillPolar(img, c, R, [&](float a) { return kit::lobed(a, R * 0.9f, 24, 0.16f); }, turquoise);
  // Twenty-four lobes stand kTau / 24 apart, so a phase of kTau / 48 is half a step and sets these
  // lobes between the turquoise ones. The ivory layer does the same for sixteen lobes with kTau /
  // 32.
  kit::fillPolar(img, c, R, [&](float a) { return kit::lobed(a, R * 0.8f, 24, 0.16f, kTau / 48); }, saffron);
  kit::fillPolar(img, c, R, [&](float a) { return kit::lobed(a, R * 0.74f, 16, 0.45f); }, magenta);
  kit::fillPolar(img, c, R, [&](float a) { return kit::lobed(a, R * 0.6f, 16, 0.4f, kTau / 32); }, ivory);
  ringOfDots(img, c, R * 0.66f, 16, R * 0.022f, saffron, kTau / 32);
  fillCircle(img, c.x, c.y, R * 0.46f, indigo);
  fillPolygon(img, starPoints(c, R * 0.44f, R * 0.3f, 12), turquoise);
  fillPolygon(img, starPoints(c, R * 0.36f, R * 0.22f, 12, -75), saffron);
  ringOfDots(img, c, R * 0.39f, 24, R * 0.012f, ivory);
  kit::rosette(img, c, R * 0.24f, 8, magenta, saffron);
  fillCircle(img, c.x, c.y, R * 0.05f, indigo);
  kit::weave(img, {0, 0, static_cast<float>(img.w), static_cast<float>(img.h)}, 20);
}

void runner(Image& img) {
  const Rgba madder = hex(0xA6322F), indigo = hex(0x23305A), ivory = hex(0xF3E7CE), saffron = hex(0xE3A53B);
  const float fr = static_cast<float>(carpetFringe(img.h));
  // The body takes 56% of the width, centred, and gives up fr rows at either end to the fringe. A
  // picture 1000 wide gets a body 560 wide starting at x = 220.
  const float bw = img.w * 0.56f;
  const Rect body{(img.w - bw) / 2, fr, bw, img.h - 2 * fr};
  kit::fringe(img, body, ivory, 21);
  fillRect(img, body.x, body.y, body.w, body.h, indigo);
  // The border is 13% of the body's width, and the teeth use its outer half. For a body 560 wide,
  // b is 72.8 and the tooth strips are 36.4 wide.
  const float b = body.w * 0.13f;
  kit::teeth(img, {body.x, body.y, b * 0.5f, body.h}, b * 0.5f, true, true, saffron);
  kit::teeth(img, {body.x + body.w - b * 0.5f, body.y, b * 0.5f, body.h}, b * 0.5f, false, true, saffron);
  const Rect field = body.inset(b);
  // The ivory rectangle is four pixels larger on every side, so the madder one painted over it
  // leaves an ivory line of that width.
  fillRect(img, field.x - 4, field.y - 4, field.w + 8, field.h + 8, ivory);
  fillRect(img, field.x, field.y, field.w, field.h, madder);
  for (int k = 0; k < 4; ++k) {
    // The centres lie at 1/8, 3/8, 5/8 and 7/8 of the field's height, half a step from its ends.
    // Odd and even medallions swap their colours.
    const P c{field.cx(), field.y + field.h * (k + 0.5f) / 4};
    const float r = field.w * 0.42f;
    fillPolygon(img, regularPolygon(c, r, 8, 22.5f), indigo);
    fillPolygon(img, regularPolygon(c, r * 0.88f, 8, 22.5f), ivory);
    fillPolygon(img, regularPolygon(c, r * 0.8f, 8, 22.5f), k % 2 ? saffron : indigo);
    kit::nordicStar(img, c, r * 0.7f, k % 2 ? madder : ivory);
    kit::diamond(img, c, r * 0.12f, r * 0.12f, k % 2 ? indigo : saffron);
    // An eighth of the height is half the distance between medallions, so the small diamond lands
    // midway. The fourth is left out because it would sit on the field's end: 7/8 + 1/8 = 1.
    if (k < 3) kit::steppedDiamond(img, {c.x, c.y + field.h / 8}, field.w * 0.1f, 2, saffron);
  }
  kit::weave(img, body, 21);
}

void star(Image& img) {
  const Rgba navy = hex(0x1C2A52), gold = hex(0xE8B64C), ivory = hex(0xF7ECD6), red = hex(0xB0303A);
  const P c{img.w * 0.5f, img.h * 0.5f};
  const float R = std::min(img.w, img.h) * 0.5f - 4;
  // The gold and navy stars share the same proportion of inner to outer radius, 0.7, so the gold
  // left showing follows the star's outline at an even proportion.
  fillPolygon(img, starPoints(c, R, R * 0.7f, 8, -90), gold, 6);
  fillPolygon(img, starPoints(c, R * 0.95f, R * 0.665f, 8, -90), navy, 4);
  fillPolygon(img, starPoints(c, R * 0.78f, R * 0.55f, 8, -90), ivory, 3);
  fillPolygon(img, starPoints(c, R * 0.74f, R * 0.52f, 8, -90), red, 3);
  for (int k = 0; k < 8; ++k) {
    // Starts at -90 degrees like the stars above, so that the ornaments line up with their points.
    // The diamonds' centres at 0.82 R lie on navy, between the ivory tips at 0.78 R and the navy
    // tips at 0.95 R.
    const float a = -kTau / 4 + k * kTau / 8;
    kit::diamond(img, {c.x + std::cos(a) * R * 0.82f, c.y + std::sin(a) * R * 0.82f}, R * 0.035f, R * 0.035f, gold);
    // Turns radians into degrees, because starPoints takes its angle in degrees while std::cos and
    // std::sin take radians.
    fillPolygon(img, starPoints({c.x + std::cos(a) * R * 0.6f, c.y + std::sin(a) * R * 0.6f}, R * 0.07f, R * 0.03f, 4,
                                a * 57.29578f),
                ivory);
  }
  // The disc stays inside the red star, whose notches are at 0.52 R, so red remains visible all
  // round it.
  fillCircle(img, c.x, c.y, R * 0.48f, navy);
  fillPolygon(img, starPoints(c, R * 0.46f, R * 0.32f, 16), gold);
  fillCircle(img, c.x, c.y, R * 0.32f, navy);
  kit::rosette(img, c, R * 0.28f, 8, ivory, red);
  fillPolygon(img, starPoints(c, R * 0.1f, R * 0.05f, 8), gold);
  kit::weave(img, {0, 0, static_cast<float>(img.w), static_cast<float>(img.h)}, 22);
}

// An oval rug with a landscape in its middle: sky, sun and clouds over hills, a cottage, trees
// and a winding river, framed by a wreath of flowers.
void sceneRug(Image& img) {
  const Rgba green = hex(0x3C6E47), leaf = hex(0x6FA35A), cream = hex(0xF6EEDB), rose = hex(0xE07A7A),
             sky = hex(0x8FCDE8), sun = hex(0xF7C548), hill = hex(0x7DB65E), far = hex(0x9CC98A),
             roof = hex(0xC44536), wall = hex(0xF3E3C3), river = hex(0x4D9DE0), gold = hex(0xE3B04B);
  const P c{img.w * 0.5f, img.h * 0.5f};
  const float rx = img.w * 0.5f - 3, ry = img.h * 0.5f - 3;
  const float ring = std::min(rx, ry) * 0.14f, irx = rx - ring, iry = ry - ring;
  // Bounding box of the oval inside the wreath. The scenery is placed by fractions of this box, so
  // it scales with the picture.
  const Rect f{c.x - irx, c.y - iry, 2 * irx, 2 * iry};
  const float horizon = f.y + f.h * 0.4f;
  kit::shade(img, {0, 0, static_cast<float>(img.w), static_cast<float>(img.h)}, [&](float x, float y) {
    const float u = (x - f.x) / f.w;
    // The far ridge runs 2% to 10% of the height above the horizon, and the near one 0% to 10%
    // below it. They cannot cross, which the order of the tests below relies on.
    const float farHill = horizon - f.h * (0.06f + 0.04f * std::sin(u * 7 + 1));
    const float nearHill = horizon + f.h * (0.05f + 0.05f * std::sin(u * 4.5f + 2.5f));
    const float riverMid = f.x + f.w * (0.5f + 0.22f * std::sin((y - horizon) / f.h * 6));
    // The river widens towards the viewer: half its width is 1.5% of f.w at the horizon and 9.9%
    // at the bottom of the box, 0.6 of its height further down.
    const float riverHalf = f.w * 0.015f + (y - horizon) / f.h * f.w * 0.14f;
    if (y < farHill) return mix(sky, cream, clamp01((y - f.y) / (farHill - f.y)) * 0.6f);
    if (y < nearHill) return far;
    // The river starts a little below the near ridge, which leaves a strip of hill above it and
    // keeps it away from the rows where riverHalf would turn negative.
    if (y > nearHill + f.h * 0.04f && std::fabs(x - riverMid) < riverHalf) return river;
    return mix(hill, green, clamp01((y - nearHill) / f.h) * 0.8f);
  });
  const P sc{f.x + f.w * 0.7f, f.y + f.h * 0.16f};
  for (int k = 0; k < 12; ++k) {
    const float a = k * kTau / 12;
    strokeLine(img, {sc.x + std::cos(a) * f.w * 0.1f, sc.y + std::sin(a) * f.w * 0.1f},
               {sc.x + std::cos(a) * f.w * 0.14f, sc.y + std::sin(a) * f.w * 0.14f}, 6, sun);
  }
  fillCircle(img, sc.x, sc.y, f.w * 0.08f, sun);
  for (int k = 0; k < 2; ++k) {
    const P cc{f.x + f.w * (0.3f + k * 0.22f), f.y + f.h * (0.12f + k * 0.1f)};
    fillEllipse(img, cc.x, cc.y, f.w * 0.1f, f.w * 0.035f, cream);
    fillCircle(img, cc.x - f.w * 0.03f, cc.y - f.w * 0.02f, f.w * 0.045f, cream);
    fillCircle(img, cc.x + f.w * 0.03f, cc.y - f.w * 0.03f, f.w * 0.05f, cream);
  }
  const P hc{f.x + f.w * 0.32f, horizon + f.h * 0.02f};
  const float hs = f.w * 0.2f;
  // The wall spans -0.5 to +0.1 hs around hc.y. The eaves at -0.48 hs overlap its top slightly so
  // that no gap shows, and the door ends level with its foot.
  fillRect(img, hc.x - hs / 2, hc.y - hs * 0.5f, hs, hs * 0.6f, wall);
  const P rf[3] = {{hc.x - hs * 0.62f, hc.y - hs * 0.48f}, {hc.x + hs * 0.62f, hc.y - hs * 0.48f},
                   {hc.x, hc.y - hs * 0.98f}};
  fillPolygon(img, rf, roof);
  fillRect(img, hc.x - hs * 0.1f, hc.y - hs * 0.2f, hs * 0.2f, hs * 0.3f, roof);
  fillRect(img, hc.x + hs * 0.2f, hc.y - hs * 0.38f, hs * 0.16f, hs * 0.14f, sky);
  for (int k = 0; k < 4; ++k) {
    // The trees stand at 0.14, 0.36, 0.66 and 0.88 of the width; the extra 0.08 from the third on
    // widens the middle gap.
    const P t{f.x + f.w * (0.14f + k * 0.22f + (k > 1 ? 0.08f : 0)), horizon + f.h * (0.14f + (k % 2) * 0.06f)};
    fillRect(img, t.x - 6, t.y - f.w * 0.02f, 12, f.w * 0.08f, hex(0x7A4E2D));
    fillCircle(img, t.x, t.y - f.w * 0.06f, f.w * 0.07f, green);
    fillCircle(img, t.x - f.w * 0.02f, t.y - f.w * 0.08f, f.w * 0.04f, leaf);
  }
  Rng rng(23);
  for (int k = 0; k < 60; ++k) {
    // Braced initialisers are evaluated from left to right, so x is drawn before y and the fixed
    // seed puts the flowers in the same places on every run.
    const P p{f.x + rng.range(0.1f, 0.9f) * f.w, horizon + f.h * rng.range(0.3f, 0.9f)};
    fillCircle(img, p.x, p.y, rng.range(4, 8), k % 3 ? rose : sun);
  }
  // The wreath: a green ring between two gold lines, flowers and leaves around it.
  auto band = [&](float outer, float inner, const Paint& paint) {
    fillShape(img, 0, 0, static_cast<float>(img.w), static_cast<float>(img.h),
              [&](float x, float y) {
                // The larger of the outer distance and the negated inner one is negative only
                // between the two ellipses. Both parameters of band() are insets from the rug's
                // edge.
                return std::max(sdEllipse(x, y, c.x, c.y, rx - outer, ry - outer),
                                -sdEllipse(x, y, c.x, c.y, rx - inner, ry - inner));
              },
              paint, 1, 2);
  };
  // Gold fills the whole ring first; green then covers 8% to 92% of its width and leaves the two
  // gold lines.
  band(0, ring, gold);
  band(ring * 0.08f, ring * 0.92f, green);
  const int flowers = 36;
  for (int k = 0; k < flowers; ++k) {
    const float a = k * kTau / flowers;
    const P p{c.x + std::cos(a) * (rx - ring * 0.5f), c.y + std::sin(a) * (ry - ring * 0.5f)};
    if (k % 2) kit::rosette(img, p, ring * 0.32f, 5, rose, cream);
    else fillEllipse(img, p.x, p.y, ring * 0.2f, ring * 0.12f, leaf);
  }
  kit::weave(img, {0, 0, static_cast<float>(img.w), static_cast<float>(img.h)}, 23);
  // The scene was painted into the corners as well, so the cut comes last. It uses the same
  // ellipse as the wreath's outer edge.
  kit::clipTo(img, [&](float x, float y) { return sdEllipse(x, y, c.x, c.y, rx, ry); });
}

// A patchwork hide: squares of hide in warm tones, some spotted, stitched together and cut to
// the outline of a hide with four legs, a neck and a tail, with a darker suede rim.
void patchworkHide(Image& img) {
  const Rgba tones[] = {hex(0xF1E4CC), hex(0xC8995E), hex(0x8A5A33), hex(0xE2C08F), hex(0x5E3B24), hex(0xB07A48)};
  const Rgba spot = hex(0x3A2416), rim = hex(0x4A2E1C), stitch = hex(0xF7EBD4);
  const P c{img.w * 0.5f, img.h * 0.5f};
  const float rx = img.w * 0.4f, ry = img.h * 0.43f;
  auto bump = [](float a, float at, float width) {
    float d = std::fabs(a - at);
    // Takes the shorter way round the circle, so a bump at pi also acts on angles near -pi: for
    // -3.1 the plain difference is about 6.24, the wrapped one about 0.04.
    d = std::min(d, kTau - d);
    return std::exp(-d * d / (width * width));
  };
  // The outline in polar form, tabulated by angle: an ellipse with legs towards the four
  // corners, a neck at the top and a tail at the bottom, a little waist at the sides.
  constexpr int kSteps = 1024;
  // One entry more than there are steps, so that table[i + 1] exists for the last step. The first
  // and last entries stand for the same direction.
  std::vector<float> table(kSteps + 1);
  for (int i = 0; i <= kSteps; ++i) {
    const float a = -3.14159265f + kTau * i / kSteps, ca = std::cos(a), sa = std::sin(a);
    float k = 1;
    for (float leg : {-2.19f, -0.95f, 0.95f, 2.19f}) k += 0.5f * bump(a, leg, 0.13f);
    // Negative angles point up, since y grows downwards: -1.5708 is the neck and +1.5708 the tail.
    k += 0.1f * bump(a, -1.5708f, 0.25f) + 0.06f * bump(a, 1.5708f, 0.1f);
    k -= 0.1f * (bump(a, 0, 0.45f) + bump(a, 3.14159f, 0.45f));
    // The root is the inverse of the ellipse's radius in this direction. At a = 0 it gives rx, and
    // the waist makes k about 0.9, so a picture 1000 wide has a radius near 360 there.
    table[i] = k / std::sqrt(ca * ca / (rx * rx) + sa * sa / (ry * ry));
  }
  auto radius = [&](float a) {
    // Wraps the angle into one turn starting at -pi and scales it to table steps; an angle of 0
    // becomes 512.
    const float u = (a + 3.14159265f - kTau * std::floor((a + 3.14159265f) / kTau)) / kTau * kSteps;
    // Rounding may bring u up to kSteps itself; the clamp then keeps i + 1 inside the table.
    const int i = std::clamp(static_cast<int>(u), 0, kSteps - 1);
    return table[i] + (table[i + 1] - table[i]) * (u - i);
  };
  auto outline = [&](float grow) {
    // `grow` is copied because it ends when outline() returns; the rest is held by reference and
    // must outlive the result. The value is negative inside, measured along the ray from the
    // centre and not to the nearest edge.
    return [&, grow](float x, float y) {
      const float dx = x - c.x, dy = y - c.y;
      return std::sqrt(dx * dx + dy * dy) - (radius(std::atan2(dy, dx)) + grow);
    };
  };
  const float cell = img.w / 6.5f;
  const NoiseGrid spots(img.w, img.h, 2, cell * 0.5f, 2, 241);
  // One sample a pixel is enough: the seams run along the axes and the spots have soft edges.
  // The patches are laid out from the centre so that both sides match.
  forRows(0, img.h, [&](int py) {
    // The added half puts the picture's centre in the middle of patch 0. With a cell of 100
    // pixels, that patch reaches 50 pixels either way.
    const float v = (py + 0.5f - c.y) / cell + 0.5f;
    // Patches above the centre have negative numbers, so this needs floor: a plain cast would
    // round -0.5 to 0 and merge two patches.
    const int j = static_cast<int>(std::floor(v));
    const float ly = v - j;
    for (int px = 0; px < img.w; ++px) {
      const float u = (px + 0.5f - c.x) / cell + 0.5f;
      const int i = static_cast<int>(std::floor(u));
      const float lx = u - i;
      // The factor must match the number of tones, and the index relies on hash2 staying below 1.
      // A different last argument below keeps the choice of spotted patches apart from the choice
      // of tone.
      Rgba t = tones[static_cast<int>(hash2(i, j, 240) * 6)];
      if (hash2(i, j, 242) < 0.3f) t = mix(t, spot, smoothstep(0.556f, 0.564f, spots.at(px, py)));
      // Distance in pixels to the nearest edge of the patch. Both neighbours darken 1.5 pixels,
      // which makes a seam three wide.
      const float seam = std::min(std::min(lx, 1 - lx), std::min(ly, 1 - ly)) * cell;
      if (seam < 1.5f) t = darken(t, 0.35f);
      else if (seam > 5 && seam < 7.5f && static_cast<int>((lx + ly) * cell / 6) % 2) t = mix(t, stitch, 0.8f);
      std::uint8_t* p = img.px(px, py);
      p[0] = static_cast<std::uint8_t>(t.r * 255 + 0.5f), p[1] = static_cast<std::uint8_t>(t.g * 255 + 0.5f);
      p[2] = static_cast<std::uint8_t>(t.b * 255 + 0.5f), p[3] = 255;
    }
  });
  fillShape(img, 0, 0, static_cast<float>(img.w), static_cast<float>(img.h),
            [&](float x, float y) { return std::max(outline(0)(x, y), -outline(-img.w * 0.035f)(x, y)); }, rim, 1, 4);
  for (int k = 0; k < 120; ++k) {  // stitches along the rim
    const float a = k * kTau / 120;
    // About the middle of the rim, which is 3.5% of the picture's width.
    const float r = radius(a) - img.w * 0.017f;
    fillCircle(img, c.x + std::cos(a) * r, c.y + std::sin(a) * r, 2.5f, stitch);
  }
  kit::weave(img, {0, 0, static_cast<float>(img.w), static_cast<float>(img.h)}, 24, 0.6f);
  kit::clipTo(img, outline(0));
}

}  // namespace

void drawSpecialCarpet(int design, Image& img) {
  using Design = void (*)(Image&);
  static constexpr Design designs[] = {mandala, runner, star, sceneRug, patchworkHide};
  // Stops the build when the table and the declared number of special designs differ.
  static_assert(std::size(designs) == kSpecialDesigns);
  // `design` must lie between kFirstSpecialDesign and the last special one, as the index is used
  // unchecked. The order of the table fixes which number draws which carpet.
  designs[design - kFirstSpecialDesign](img);
}

}  // namespace art

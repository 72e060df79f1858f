// A generated hide: patches in tones of the design's ground colour, from its light colour to its
// dark one, stitched together, some spotted, cut to a hide's outline with a suede rim. The
// patches are laid out from the middle and mirrored, so that both sides of the hide match.
#include <cmath>
#include <vector>

#include "art/generated_look.h"
#include "art/noise.h"
#include "art/rows.h"
#include "art/steady_math.h"

namespace art::generated {

namespace {

// A smooth bump of height 1 at `at`, `width` wide on each side, over angles in turns.
float bump(float turns, float at, float width) {
  float d = std::fabs(turns - at);
  d = std::min(d, 1 - d) / width;
  return d >= 1 ? 0 : (1 - d * d) * (1 - d * d);
}

// The hide's outline in polar form round the picture's middle, tabulated by angle: an ellipse
// with legs towards the four corners, a neck at the top, a tail at the bottom, a waist at the sides.
struct HideOutline {
  static constexpr int kSteps = 512;
  P c;
  std::vector<float> radii;

  HideOutline(const CarpetDesign& d, int w, int h) : c{w * 0.5f, h * 0.5f} {
    const float rx = w * 0.4f, ry = h * 0.43f;
    for (int i = 0; i <= kSteps; ++i) {
      const float t = -0.5f + static_cast<float>(i) / kSteps, ca = steady::cosTurns(t), sa = steady::sinTurns(t);
      float k = 1;
      for (float leg : {-0.3486f, -0.1512f, 0.1512f, 0.3486f}) k += d.legs * bump(t, leg, 0.036f);
      k += 0.1f * bump(t, -0.25f, 0.07f) + 0.06f * bump(t, 0.25f, 0.03f);
      k -= 0.07f * (bump(t, 0, 0.09f) + bump(t, 0.5f, 0.09f) + bump(t, -0.5f, 0.09f));
      radii.push_back(k / std::sqrt(ca * ca / (rx * rx) + sa * sa / (ry * ry)));
    }
  }
  float radius(float turns) const {
    const float u = (turns + 0.5f) * kSteps;
    const int i = std::clamp(static_cast<int>(u), 0, kSteps - 1);
    return radii[i] + (radii[i + 1] - radii[i]) * (u - i);
  }
  // Negative inside, in pixels (near enough: the legs bend it).
  float operator()(float x, float y) const {
    const float dx = x - c.x, dy = y - c.y;
    return std::sqrt(dx * dx + dy * dy) - radius(steady::angleTurns(dy, dx));
  }
};

}  // namespace

Image patchworkHide(const CarpetDesign& d, int w, int h) {
  Image img(w, h);
  const Look k(d, static_cast<float>(w));
  const HideOutline outline(d, w, h);
  const Rgba light = k[kLight], ground = k[kField], dark = k[kDark];
  const Rgba tones[] = {light,          mix(light, ground, 0.3f), mix(light, ground, 0.62f),
                        ground,         mix(ground, dark, 0.4f),  mix(light, k[kGold], 0.45f)};
  const Rgba spot = mix(dark, ground, 0.2f), stitch = mix(light, hex(0xFFFFFF), 0.3f);
  const float cell = w / d.patches, seamWidth = std::max(1.0f, w * 0.0017f);
  const float stitchFrom = seamWidth * 3.5f, stitchTo = seamWidth * 5;
  const NoiseGrid spots(w, h, 2, cell * 0.5f, 2, d.seed ^ 0x5b07u);
  // One sample a pixel is enough: the seams run along the axes and the spots have soft edges.
  forRows(0, h, [&](int py) {
    const float v = std::fabs(py + 0.5f - outline.c.y) / cell + 0.5f;
    const int j = static_cast<int>(v);
    const float ly = v - j;
    const float offset = d.bricks && j % 2 ? 0 : 0.5f;  // bricks: every other row straddles the middle
    for (int px = 0; px < w; ++px) {
      const float u = std::fabs(px + 0.5f - outline.c.x) / cell + offset;
      const int i = static_cast<int>(u);
      const float lx = u - i;
      Rgba t = tones[static_cast<int>(hash2(i, j, d.seed) * 6)];
      if (hash2(i, j, d.seed + 1) < 0.3f) t = mix(t, spot, smoothstep(0.556f, 0.564f, spots.at(px, py)));
      const float seam = std::min(std::min(lx, 1 - lx), std::min(ly, 1 - ly)) * cell;
      if (seam < seamWidth) t = darken(t, 0.35f);
      else if (seam > stitchFrom && seam < stitchTo && static_cast<int>((lx + ly) * cell / 6) % 2) t = mix(t, stitch, 0.8f);
      std::uint8_t* p = img.px(px, py);
      p[0] = static_cast<std::uint8_t>(t.r * 255 + 0.5f), p[1] = static_cast<std::uint8_t>(t.g * 255 + 0.5f);
      p[2] = static_cast<std::uint8_t>(t.b * 255 + 0.5f), p[3] = 255;
    }
  });
  const float rim = w * 0.035f;
  fillShape(img, 0, 0, static_cast<float>(w), static_cast<float>(h),
            [&](float x, float y) {
              const float dist = outline(x, y);
              return std::max(dist, -(dist + rim));
            },
            mix(dark, hex(0x2A1A10), 0.5f), 1, 4);
  constexpr int kStitches = 120;
  for (int i = 0; i < kStitches; ++i) {  // stitches along the rim
    const float turns = -0.5f + static_cast<float>(i) / kStitches;
    const float r = outline.radius(turns) - rim * 0.5f;
    const float x = outline.c.x + steady::cosTurns(turns) * r, y = outline.c.y + steady::sinTurns(turns) * r;
    fillCircle(img, x, y, std::max(1.0f, w * 0.0028f), stitch);
  }
  kit::weave(img, {0, 0, static_cast<float>(w), static_cast<float>(h)}, d.seed * 7919u + 1, 0.6f);
  kit::clipTo(img, outline);
  return img;
}

}  // namespace art::generated

// Spray gun, wiper, air blower with its airflow, and scrap picker.
#include <cmath>

#include "art/noise.h"
#include "art/pen.h"
#include "art/tools.h"

namespace art {

namespace {

const Rgba kGrey = hex(0x3B4048), kSteel = hex(0xC9D1D9), kSteelDark = hex(0x7D8894), kWhite = hex(0xFFFFFF),
           kYellow = hex(0xFFC53D), kYellowDark = hex(0xD08A12), kBlue = hex(0x3D8BFD), kBlueDark = hex(0x1F5FC4),
           kOrange = hex(0xFF8A3D), kOrangeDark = hex(0xC75412);

}  // namespace

// Design coordinates of the hose coupling of the resting spray gun and of the blower's cord
// grommet at the foot of its handle.
constexpr float kGunSocketX = 206, kGunSocketY = 212;
constexpr float kBlowerSocketX = 242, kBlowerSocketY = 232;
// Design point between the scrap picker's jaw cups.
constexpr float kJawsX = 100, kJawsY = 314;

// The spray gun's design width, and the room its spraying look adds on the left for the jet.
constexpr float kGunWidth = 260, kJetRoom = 160;

PixelOffset sprayGunSocket(int size) { return offsetFromCentre(kGunSocketX, kGunSocketY, kGunWidth, 240, size); }

float sprayGunPivotX(bool spraying) { return spraying ? (kJetRoom + kGunWidth / 2) / (kJetRoom + kGunWidth) : 0.5f; }
PixelOffset airBlowerSocket(int size) { return offsetFromCentre(kBlowerSocketX, kBlowerSocketY, 300, 240, size); }
PixelOffset scrapPickerJaws(int size) { return offsetFromCentre(kJawsX, kJawsY, 200, 340, size); }

Image sprayGun(bool spraying, int size) {
  Image img = canvasFor(spraying ? kJetRoom + kGunWidth : kGunWidth, 240, size);
  const Pen pen{img, size / 240.0f};
  const float ox = spraying ? kJetRoom : 0;
  if (spraying) {
    pen.poly({{ox + 40, 70}, {10, 20}, {0, 60}, {4, 110}, {10, 140}}, pen.linear(ox + 40, 0, 0, 0, hex(0xBFE6FF, 0.85f), hex(0x7CC4F5, 0.15f)));
    Rng rng(7);
    for (int i = 0; i < 26; ++i) {
      const float t = rng.range(0.1f, 1), spread = rng.range(-1, 1);
      const float x = ox + 40 - t * (ox + 30), y = 80 + spread * t * 55;
      pen.circle(x, y, rng.range(2.5f, 6), hex(0xE6F6FF, 0.9f));
    }
    for (int i = -2; i <= 2; ++i) pen.line(ox + 30, 80, 20, 80.0f + i * 26, 2.5f, kWhite, 0.55f);
  }
  pen.rect(ox + 30, 66, 50, 28, 8, pen.linear(0, 66, 0, 94, kSteel, kSteelDark));  // nozzle
  pen.rect(ox + 24, 70, 12, 20, 4, kGrey);
  pen.rect(ox + 70, 48, 150, 60, 26, pen.linear(0, 48, 0, 108, hex(0xFFDA6B), kYellowDark));  // barrel
  pen.rect(ox + 84, 56, 120, 14, 7, kWhite, 0.35f);
  pen.poly({{ox + 150, 96}, {ox + 206, 96}, {ox + 226, 200}, {ox + 184, 206}}, pen.linear(ox + 150, 0, ox + 226, 0, hex(0xFFD14F), kYellowDark), 14);
  pen.poly({{ox + 120, 104}, {ox + 146, 104}, {ox + 150, 162}, {ox + 134, 164}}, spraying ? kGrey : hex(0x5A616C), 6);  // trigger
  pen.rect(ox + 186, 196, 40, 26, 8, hex(0x2E9E5B));  // hose coupling
  pen.rect(ox + 190, 200, 32, 6, 3, kWhite, 0.3f);
  pen.circle(ox + kGunSocketX, kGunSocketY, 7, hex(0x1B1E22));  // where the hose goes in
  pen.shadow();
  return img;
}

Image wiper(bool working, int size) {
  Image img = canvasFor(300, 300, size);
  const Pen pen{img, size / 300.0f};
  pen.rect(136, 14, 28, 190, 14, pen.linear(136, 0, 164, 0, hex(0xE2B27A), hex(0x9A6232)));  // handle
  pen.rect(132, 10, 36, 30, 12, kBlueDark);                                                  // grip cap
  pen.rect(126, 190, 48, 34, 10, kBlueDark);                                                 // socket
  pen.rect(28, 214, 244, 40, 14, pen.linear(0, 214, 0, 254, hex(0x6EA8FF), kBlueDark));       // holder
  pen.rect(40, 220, 220, 8, 4, kWhite, 0.35f);
  pen.rect(22, 250, 256, 20, 6, pen.linear(0, 250, 0, 270, hex(0x3A3F46), hex(0x15171A)));   // rubber blade
  if (working) {
    pen.rect(24, 270, 252, 10, 5, hex(0x8FD0FF), 0.55f);
    Rng rng(3);
    for (int i = 0; i < 9; ++i) {
      const float x = rng.range(30, 270), r = rng.range(3, 7);
      pen.circle(x, 282 + r, r, hex(0xBFE6FF, 0.9f));
      pen.circle(x - r * 0.3f, 280 + r * 0.7f, r * 0.3f, kWhite);
    }
  }
  pen.shadow();
  return img;
}

Image airBlower(bool working, int size) {
  Image img = canvasFor(300, 240, size);
  const Pen pen{img, size / 240.0f};
  pen.poly({{20, 92}, {120, 74}, {120, 130}, {20, 118}}, pen.linear(0, 74, 0, 130, hex(0x5A616C), hex(0x22262B)), 6);  // nozzle
  pen.rect(14, 88, 14, 34, 5, kGrey);
  pen.circle(180, 100, 72, pen.linear(0, 28, 0, 172, hex(0xFFB070), kOrangeDark));  // fan housing
  pen.circle(180, 100, 46, hex(0x2B2F35));
  for (int k = 0; k < 6; ++k) {
    const float a = k * 1.0471976f + (working ? 0.5f : 0), ca = std::cos(a), sa = std::sin(a);
    pen.poly({{180, 100}, {180 + ca * 40 - sa * 12, 100 + sa * 40 + ca * 12}, {180 + ca * 42 + sa * 8, 100 + sa * 42 - ca * 8}},
             hex(0x7D8894));
  }
  pen.circle(180, 100, 10, kSteel);
  pen.ring(180, 100, 46, 4, kOrangeDark);
  pen.poly({{196, 150}, {236, 140}, {262, 222}, {220, 230}}, pen.linear(196, 0, 262, 0, kOrange, kOrangeDark), 14);  // handle
  pen.rect(kBlowerSocketX - 16, kBlowerSocketY - 16, 32, 22, 8, kGrey);  // cord grommet
  pen.circle(kBlowerSocketX, kBlowerSocketY, 7, hex(0x1B1E22));
  pen.rect(140, 34, 60, 14, 7, kWhite, 0.3f);
  pen.circle(226, 58, 7, working ? hex(0x5EE27A) : hex(0x9AA3AD));
  pen.shadow();
  return img;
}

Image airflow(int w, int h) {
  Image img(w, h);
  const Pen pen{img, h / 180.0f};
  const float dw = w / pen.s;
  for (int i = 0; i < 7; ++i) {
    const float y = 20.0f + i * 23, bend = (i - 3) * 6.0f;
    std::vector<P> pts;
    for (int k = 0; k <= 16; ++k) {
      const float t = k / 16.0f;
      pts.push_back(pen.at(dw - t * (dw - 10), y + bend * t + std::sin(t * 9 + i) * 5));
    }
    for (std::size_t k = 1; k < pts.size(); ++k) {
      const float t = static_cast<float>(k) / pts.size();
      const float fade = (1 - t) * std::min(1.0f, t * 6);
      // A blue shadow under each white streak, so the air shows on a pale carpet too.
      strokeLine(img, pts[k - 1], pts[k], (6.5f - t * 3) * pen.s, hex(0x2C6FB0), 0.45f * fade);
      strokeLine(img, pts[k - 1], pts[k], (3.5f - t * 2) * pen.s, hex(0xFFFFFF), 0.95f * fade);
    }
  }
  return img;
}

Image scrapPicker(bool gripping, int size) {
  Image img = canvasFor(200, 340, size);
  const Pen pen{img, size / 340.0f};
  const Rgba green = hex(0x4CC07A), greenDark = hex(0x1F7A45), rubber = hex(0x2B2F36);
  // Jaws: two curved fingers with rubber cups, spread apart until the trigger is pulled.
  const float open = gripping ? 3 : 18;
  for (int s = -1; s <= 1; s += 2) {
    const float x = 100 + s * 6;
    pen.path({{x, 286}, {x + s * open * 0.7f, 304}, {x + s * open, 318}, {x + s * (open - 4), 330}}, 7, kSteelDark);
    pen.ellipse(x + s * (open - 4), 330, 8, 6, rubber);
    pen.ellipse(x + s * (open - 5), 328, 3, 2, kWhite, 0.35f);
  }
  pen.rect(88, 274, 24, 20, 6, greenDark);  // jaw housing
  // The pole, with the pull cord showing along it.
  pen.rect(94, 70, 12, 210, 6, pen.linear(94, 0, 106, 0, kSteel, kSteelDark));
  pen.line(104, 80, 104, 274, 1.5f, kGrey, 0.5f);
  // Pistol handle: a housing on the pole, a grip slanting back, the trigger in front of it.
  const float pull = gripping ? 10 : 0;
  pen.poly({{96, 84}, {110, 84}, {116 + pull, 124}, {104 + pull, 128}}, gripping ? kGrey : hex(0x5A616C), 4);
  pen.poly({{112, 50}, {140, 58}, {156, 150}, {134, 156}, {116, 84}}, pen.linear(112, 0, 156, 0, green, greenDark), 10);
  for (int i = 0; i < 4; ++i) pen.line(128.0f + i * 3, 96.0f + i * 14, 146.0f + i * 2.5f, 92.0f + i * 14, 3, greenDark, 0.5f);
  pen.rect(72, 34, 62, 56, 18, pen.linear(0, 34, 0, 90, hex(0x5FD48A), greenDark));
  pen.rect(80, 40, 40, 10, 5, kWhite, 0.3f);
  pen.shadow();
  return img;
}

}  // namespace art

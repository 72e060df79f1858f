// Vacuum, brush, soap bottle, soap machine and dustbin.
#include <cmath>

#include "art/noise.h"
#include "art/pen.h"
#include "art/tools.h"

namespace art {

namespace {

const Rgba kRed = hex(0xE8493A), kRedDark = hex(0xA82A22), kGrey = hex(0x3B4048), kSteel = hex(0xC9D1D9),
           kSteelDark = hex(0x7D8894), kWhite = hex(0xFFFFFF);

void wheel(const Pen& pen, float x, float y, float r) {
  pen.circle(x, y, r, pen.radial(x - r * 0.3f, y - r * 0.3f, r * 1.4f, hex(0x555B66), hex(0x1E2126)));
  pen.circle(x, y, r * 0.42f, pen.radial(x - r * 0.1f, y - r * 0.1f, r * 0.5f, kSteel, kSteelDark));
}

void bubbles(const Pen& pen, float x, float y, float spread, int n, std::uint32_t seed) {
  Rng rng(seed);
  for (int i = 0; i < n; ++i) {
    const float bx = x + rng.range(-spread, spread), by = y + rng.range(-spread * 0.12f, spread * 0.12f);
    const float r = rng.range(4, 11);
    pen.circle(bx, by, r + 1, hex(0xB8CADB));
    pen.circle(bx, by, r, pen.radial(bx - r * 0.3f, by - r * 0.3f, r * 1.3f, kWhite, hex(0xDDE9F4)));
    pen.circle(bx - r * 0.35f, by - r * 0.35f, r * 0.25f, kWhite);
  }
}

}  // namespace

Image vacuumBody(bool working, int size) {
  Image img = canvasFor(320, 260, size);
  const Pen pen{img, size / 260.0f};
  pen.path({{130, 92}, {150, 30}, {210, 26}, {236, 80}}, 18, kGrey);  // carrying handle
  pen.path({{130, 92}, {150, 30}, {210, 26}, {236, 80}}, 8, hex(0x5A616C));
  pen.rect(40, 70, 250, 140, 66, pen.linear(0, 70, 0, 210, hex(0xFF7A66), kRedDark));
  pen.rect(60, 84, 200, 40, 20, kWhite, 0.22f);  // gloss
  pen.rect(40, 170, 250, 40, 20, kGrey);          // bumper
  pen.circle(70, 140, 30, kGrey);                 // hose socket
  pen.circle(70, 140, 20, hex(0x1B1E22));
  for (int i = 0; i < 4; ++i) pen.rect(190 + i * 18, 110, 8, 46, 4, kRedDark);  // vents
  pen.circle(150, 120, 12, working ? hex(0x5EE27A) : hex(0x9AA3AD));
  pen.circle(150, 120, 5, kWhite, 0.6f);
  wheel(pen, 95, 208, 26);
  wheel(pen, 240, 208, 26);
  if (working)
    for (int i = 0; i < 3; ++i) pen.path({{296, 96.0f + i * 24}, {306, 90.0f + i * 24}, {314, 98.0f + i * 24}}, 4, kWhite, 0.7f);
  pen.shadow();
  return img;
}

Image vacuumHead(bool working, int size) {
  Image img = canvasFor(240, 300, size);
  const Pen pen{img, size / 300.0f};
  pen.rect(106, 14, 28, 190, 14, pen.linear(106, 0, 134, 0, kSteel, kSteelDark));  // wand
  pen.rect(103, 14, 34, 24, 8, kGrey);
  pen.rect(98, 176, 44, 44, 12, kGrey);  // swivel neck
  pen.rect(20, 206, 200, 58, 22, pen.linear(0, 206, 0, 264, hex(0x5A616C), hex(0x22262B)));
  pen.rect(30, 212, 180, 10, 5, kRed);
  pen.rect(30, 212, 180, 4, 2, kWhite, 0.3f);
  for (int i = 0; i < 30; ++i) pen.line(28.0f + i * 6.2f, 258, 28.0f + i * 6.2f, 272, 3, hex(0xD9C27A));
  wheel(pen, 34, 262, 10);
  wheel(pen, 206, 262, 10);
  if (working) {
    for (int i = 0; i < 3; ++i) {
      const float y = 284 - i * 2.0f, w = 70.0f + i * 20;
      pen.path({{120 - w, y}, {120 - w * 0.5f, y - 10}, {120, y - 4}, {120 + w * 0.5f, y - 10}, {120 + w, y}}, 3,
               hex(0xDDEEFF), 0.6f);
    }
  }
  pen.shadow();
  return img;
}

Image brush(bool working, int size) {
  Image img = canvasFor(300, 220, size);
  const Pen pen{img, size / 220.0f};
  const float tilt = working ? 14.0f : 0;
  for (int i = 0; i < 40; ++i) {  // bristle tufts
    const float x = 40 + i * 5.6f;
    pen.line(x, 118, x - tilt, 172, 4.2f, pen.linear(0, 118, 0, 172, hex(0xC8A24A), hex(0xF2DC8C)));
  }
  pen.rect(26, 50, 248, 76, 38, pen.linear(0, 50, 0, 126, hex(0xD99A5B), hex(0x8E5428)));
  for (int i = 0; i < 5; ++i)  // wood grain
    pen.path({{50, 66.0f + i * 11}, {120, 62.0f + i * 11 + (i % 2) * 6}, {200, 68.0f + i * 11}, {252, 64.0f + i * 11}}, 2,
             hex(0x7A4720), 0.35f);
  pen.rect(40, 56, 220, 16, 8, kWhite, 0.22f);
  pen.rect(120, 22, 60, 40, 18, pen.linear(0, 22, 0, 62, hex(0xE7AE6E), hex(0xA8682F)));  // knob
  if (working) bubbles(pen, 150, 184, 110, 9, 5);
  pen.shadow();
  return img;
}

Image soapBottle(bool working, int size) {
  Image img = canvasFor(180, 260, size);
  const Pen pen{img, size / 260.0f};
  pen.rect(78, 30, 24, 40, 6, kWhite);                     // pump stem
  pen.rect(60, 18, 74, 20, 9, hex(0xF2F4F7));               // pump head
  pen.rect(124, 22, 36, 10, 5, hex(0xF2F4F7));              // nozzle
  pen.rect(64, 62, 52, 30, 10, hex(0x2C9AB7));              // collar
  pen.rect(28, 84, 124, 160, 34, pen.linear(28, 0, 152, 0, hex(0x6FD3E8), hex(0x2C9AB7)));
  pen.rect(40, 96, 18, 132, 9, kWhite, 0.35f);              // gloss
  pen.rect(46, 130, 88, 72, 14, kWhite);                    // label
  pen.circle(76, 164, 14, hex(0x9ADCF0));
  pen.circle(100, 156, 10, hex(0xC4ECF7));
  pen.circle(98, 180, 7, hex(0x7CCFE8));
  if (working) bubbles(pen, 160, 30, 16, 5, 9);
  pen.shadow();
  return img;
}

Image soapMachine(bool working, int size) {
  Image img = canvasFor(240, 340, size);
  const Pen pen{img, size / 340.0f};
  pen.rect(108, 16, 24, 150, 10, pen.linear(108, 0, 132, 0, kSteel, kSteelDark));  // column
  pen.rect(74, 10, 92, 26, 13, kGrey);                                                // grip
  pen.rect(56, 120, 128, 130, 30, pen.linear(0, 120, 0, 250, hex(0x8FD8F2, 0.9f), hex(0x3E9FD0, 0.95f)));
  pen.rect(64, 180, 112, 62, 22, hex(0x2F7FC0, 0.7f));  // liquid
  for (int i = 0; i < 5; ++i) pen.ring(80.0f + i * 20, 196.0f + (i % 2) * 16, 5, 2, kWhite, 0.8f);
  pen.rect(64, 128, 16, 100, 8, kWhite, 0.35f);
  pen.rect(48, 112, 144, 20, 10, kRedDark);  // tank lid
  pen.rect(20, 244, 200, 56, 22, pen.linear(0, 244, 0, 300, hex(0xFF7A66), kRedDark));  // base
  pen.rect(30, 252, 180, 10, 5, kWhite, 0.25f);
  pen.rect(24, 288, 192, 14, 7, kGrey);
  wheel(pen, 44, 300, 16);
  wheel(pen, 196, 300, 16);
  if (working) bubbles(pen, 120, 316, 100, 12, 13);
  pen.shadow();
  return img;
}

Image dustbin(bool open, int size) {
  Image img = canvasFor(220, 260, size);
  const Pen pen{img, size / 260.0f};
  const Rgba green = hex(0x3FAE6A), greenDark = hex(0x1F7A45);
  if (open) {
    pen.poly({{40, 84}, {70, 6}, {200, 30}, {188, 88}}, pen.linear(40, 0, 200, 0, hex(0x6FD08F), greenDark), 10);
    pen.ellipse(110, 88, 78, 14, hex(0x18241C));
  }
  pen.poly({{32, 88}, {188, 88}, {176, 238}, {44, 238}}, pen.linear(32, 0, 188, 0, hex(0x6FD08F), greenDark), 8);
  for (int i = 0; i < 4; ++i) pen.line(62.0f + i * 32, 106, 64.0f + i * 30, 222, 5, greenDark, 0.45f);
  pen.rect(48, 100, 14, 124, 7, kWhite, 0.25f);
  if (!open) {
    pen.ellipse(110, 86, 88, 20, pen.linear(0, 66, 0, 106, hex(0x8BE0A6), green));
    pen.rect(92, 60, 36, 14, 7, greenDark);  // lid hinge cap
  } else {
    pen.rect(28, 82, 164, 14, 7, greenDark);
  }
  pen.rect(84, 232, 52, 16, 6, kGrey);  // pedal
  pen.rect(40, 236, 140, 10, 5, greenDark);
  pen.shadow();
  return img;
}

}  // namespace art

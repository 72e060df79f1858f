// Vacuum, brush, soap bottle, soap machine and dustbin.
#include <cmath>

#include "art/noise.h"
#include "art/pen.h"
#include "art/tools.h"

namespace art {

namespace {

const Rgba kRed = hex(0xE8493A), kRedDark = hex(0xA82A22), kGrey = hex(0x3B4048), kSteel = hex(0xC9D1D9),
           kSteelDark = hex(0x7D8894), kWhite = hex(0xFFFFFF);

// The highlight centres shift up and left by a fraction of the radius, so wheels of any size, from
// 10 to 26 units here, appear lit from the same side.
void wheel(const Pen& pen, float x, float y, float r) {
  pen.circle(x, y, r, pen.radial(x - r * 0.3f, y - r * 0.3f, r * 1.4f, hex(0x555B66), hex(0x1E2126)));
  pen.circle(x, y, r * 0.42f, pen.radial(x - r * 0.1f, y - r * 0.1f, r * 0.5f, kSteel, kSteelDark));
}

void bubbles(const Pen& pen, float x, float y, float spread, int n, std::uint32_t seed) {
  Rng rng(seed);
  for (int i = 0; i < n; ++i) {
    const float bx = x + rng.range(-spread, spread), by = y + rng.range(-spread * 0.12f, spread * 0.12f);
    const float r = rng.range(4, 11);
    // The larger disc goes down first, so the fill leaves a one-unit rim of it showing.
    pen.circle(bx, by, r + 1, hex(0xB8CADB));
    pen.circle(bx, by, r, pen.radial(bx - r * 0.3f, by - r * 0.3f, r * 1.3f, kWhite, hex(0xDDE9F4)));
    pen.circle(bx - r * 0.35f, by - r * 0.35f, r * 0.25f, kWhite);
  }
}

}  // namespace

// Design coordinates of the hose sockets (the body's is under the carrying handle, where the
// hose leaves the canister; the head's is the cap of its wand).
constexpr float kBodySocketX = 150, kBodySocketY = 90;
constexpr float kHeadSocketX = 120, kHeadSocketY = 22;

// The 320 by 260 here must match the canvas in vacuumBody, or the hose end drifts off the drawn
// socket. At size 260 the point (150, 90) lies 10 pixels left of the centre (160, 130) and 40
// above it.
PixelOffset vacuumBodySocket(int size) { return offsetFromCentre(kBodySocketX, kBodySocketY, 320, 260, size); }
PixelOffset vacuumHeadSocket(int size) { return offsetFromCentre(kHeadSocketX, kHeadSocketY, 240, 300, size); }

// Shapes are laid out on a 320 by 260 design canvas with y growing downwards, and the pen scales
// them by size / 260, so size 130 halves everything. Later shapes cover earlier ones: the handle
// comes first so that the body, starting at y 70, hides its feet at y 76.
Image vacuumBody(bool working, int size) {
  Image img = canvasFor(320, 260, size);
  const Pen pen{img, size / 260.0f};
  pen.path({{176, 76}, {190, 26}, {240, 24}, {258, 76}}, 18, kGrey);  // carrying handle
  // The same path again, 10 units narrower, leaves a dark edge 5 units wide on both sides.
  pen.path({{176, 76}, {190, 26}, {240, 24}, {258, 76}}, 8, hex(0x5A616C));
  pen.rect(40, 70, 250, 140, 66, pen.linear(0, 70, 0, 210, hex(0xFF7A66), kRedDark));
  pen.rect(60, 84, 200, 40, 20, kWhite, 0.22f);  // gloss
  pen.rect(40, 170, 250, 40, 20, kGrey);          // bumper
  // Drawn from the constants that vacuumBodySocket uses, so the picture and the hose's attachment
  // point move together.
  pen.circle(kBodySocketX, kBodySocketY, 24, kGrey);  // hose socket
  pen.ring(kBodySocketX, kBodySocketY, 24, 3, hex(0x5A616C));
  pen.circle(kBodySocketX, kBodySocketY, 14, hex(0x1B1E22));
  for (int i = 0; i < 4; ++i) pen.rect(190 + i * 18, 110, 8, 46, 4, kRedDark);  // vents
  pen.circle(84, 128, 12, working ? hex(0x5EE27A) : hex(0x9AA3AD));
  pen.circle(84, 128, 5, kWhite, 0.6f);
  wheel(pen, 95, 208, 26);
  wheel(pen, 240, 208, 26);
  // The puffs fit between the body's right edge at 290 and the canvas edge at 320. The canvas
  // therefore keeps its size in both looks, and one socket offset serves both.
  if (working)
    for (int i = 0; i < 3; ++i) pen.path({{296, 96.0f + i * 24}, {306, 90.0f + i * 24}, {314, 98.0f + i * 24}}, 4, kWhite, 0.7f);
  pen.shadow();
  return img;
}

Image vacuumHead(bool working, int size) {
  Image img = canvasFor(240, 300, size);
  const Pen pen{img, size / 300.0f};
  pen.rect(106, 14, 28, 190, 14, pen.linear(106, 0, 134, 0, kSteel, kSteelDark));  // wand
  // The socket point (120, 22) falls inside this cuff but isn't used to draw it; moving the cuff
  // means changing kHeadSocketX and kHeadSocketY too.
  pen.rect(100, 10, 40, 28, 10, kGrey);  // hose cuff
  pen.rect(104, 14, 32, 6, 3, kWhite, 0.25f);
  pen.rect(98, 176, 44, 44, 12, kGrey);  // swivel neck
  pen.rect(20, 206, 200, 58, 22, pen.linear(0, 206, 0, 264, hex(0x5A616C), hex(0x22262B)));
  pen.rect(30, 212, 180, 10, 5, kRed);
  pen.rect(30, 212, 180, 4, 2, kWhite, 0.3f);
  // The bristles start at y 258, inside the nozzle that ends at 264, so no gap shows, and stick
  // out 8 units below it.
  for (int i = 0; i < 30; ++i) pen.line(28.0f + i * 6.2f, 258, 28.0f + i * 6.2f, 272, 3, hex(0xD9C27A));
  wheel(pen, 34, 262, 10);
  wheel(pen, 206, 262, 10);
  if (working) {
    for (int i = 0; i < 3; ++i) {
      // The half-widths are 70, 90 and 110, so the widest streak runs from x 10 to 230 on the
      // 240-unit canvas.
      const float y = 284 - i * 2.0f, w = 70.0f + i * 20;
      pen.path({{120 - w, y}, {120 - w * 0.5f, y - 10}, {120, y - 4}, {120 + w * 0.5f, y - 10}, {120 + w, y}}, 3,
               hex(0xDDEEFF), 0.6f);
    }
  }
  pen.shadow();
  return img;
}

Image cordSocket(int size) {
  Image img = canvasFor(64, 64, size);
  const Pen pen{img, size / 64.0f};
  pen.rect(6, 8, 52, 50, 12, pen.linear(0, 8, 0, 58, hex(0xE4E8EC), hex(0x9AA3AD)));
  pen.rect(10, 12, 44, 10, 5, kWhite, 0.5f);
  // The hole is centred two units below the middle of the canvas, so a cord end placed at the
  // picture's centre still lands within its 8-unit radius.
  pen.circle(32, 34, 13, kGrey);
  pen.circle(32, 34, 8, hex(0x1B1E22));
  pen.shadow();
  return img;
}

Image brush(bool working, int size) {
  Image img = canvasFor(300, 220, size);
  const Pen pen{img, size / 220.0f};
  const float tilt = working ? 14.0f : 0;
  for (int i = 0; i < 40; ++i) {  // bristle tufts
    const float x = 40 + i * 5.6f;
    // Only the foot moves with the tilt, so the tufts bend from fixed roots. The roots at y 118
    // lie under the wooden back, which is drawn afterwards down to y 126 and hides their ends.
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
  // The gradient runs across rather than down, which makes the flat shape read as a round bottle.
  pen.rect(28, 84, 124, 160, 34, pen.linear(28, 0, 152, 0, hex(0x6FD3E8), hex(0x2C9AB7)));
  pen.rect(40, 96, 18, 132, 9, kWhite, 0.35f);              // gloss
  pen.rect(46, 130, 88, 72, 14, kWhite);                    // label
  pen.circle(76, 164, 14, hex(0x9ADCF0));
  pen.circle(100, 156, 10, hex(0xC4ECF7));
  pen.circle(98, 180, 7, hex(0x7CCFE8));
  // Centred on the nozzle's tip, at x 124 + 36 = 160.
  if (working) bubbles(pen, 160, 30, 16, 5, 9);
  pen.shadow();
  return img;
}

Image soapMachine(bool working, int size) {
  Image img = canvasFor(240, 340, size);
  const Pen pen{img, size / 340.0f};
  // Handle: a loop grip on a steel column.
  pen.rect(110, 40, 20, 110, 8, pen.linear(110, 0, 130, 0, kSteel, kSteelDark));
  pen.rect(72, 10, 96, 40, 18, kGrey);
  // Painted dark over the grip, not cut out, so the background doesn't show through.
  pen.rect(86, 20, 68, 20, 10, hex(0x1B1E22));  // the loop's opening
  pen.rect(120, 44, 22, 12, 5, working ? hex(0x5EE27A) : kRed);  // trigger switch
  // Body with the clean-water tank in front.
  pen.rect(52, 130, 136, 140, 30, pen.linear(0, 130, 0, 270, hex(0xFF7A66), kRedDark));
  pen.rect(66, 142, 108, 96, 22, pen.linear(0, 142, 0, 238, hex(0xBFEAF8, 0.95f), hex(0x57B4E0, 0.95f)));
  // Partly transparent, so the tank's gradient tints it; it has to follow the tank and precede the
  // bubbles and marks.
  pen.rect(72, 186, 96, 48, 18, hex(0x2F86C8, 0.75f));  // the soapy water inside
  for (int i = 0; i < 5; ++i) pen.ring(86.0f + i * 17, 200.0f + (i % 2) * 14, 4.5f, 2, kWhite, 0.85f);
  for (int i = 0; i < 3; ++i) pen.rect(154, 160.0f + i * 18, 12, 3, 1.5f, kWhite, 0.8f);  // level marks
  pen.rect(74, 148, 14, 80, 7, kWhite, 0.4f);  // gloss
  pen.rect(92, 124, 56, 18, 8, kGrey);         // tank cap
  // Floor head: a wide nozzle over a brush roller, wheels at the back.
  pen.rect(14, 262, 212, 44, 18, pen.linear(0, 262, 0, 306, hex(0x5A616C), hex(0x22262B)));
  pen.rect(22, 268, 196, 8, 4, kWhite, 0.2f);
  pen.rect(28, 282, 184, 8, 4, hex(0x2F86C8));  // spray slot
  for (int i = 0; i < 36; ++i)
    pen.line(22.0f + i * 5.6f, 302, 22.0f + i * 5.6f + (working ? 3 : 0), 316, 3, hex(0xD9C27A));  // bristles
  wheel(pen, 206, 300, 16);
  if (working) bubbles(pen, 120, 322, 100, 12, 13);
  pen.shadow();
  return img;
}

Image dustbin(bool open, int size) {
  Image img = canvasFor(220, 260, size);
  const Pen pen{img, size / 260.0f};
  const Rgba green = hex(0x3FAE6A), greenDark = hex(0x1F7A45), greenLight = hex(0x8BE0A6);
  const P hinge{184, 88};
  // The lid turns about its hinge at the back: up and away when the pedal is down.
  auto lidPoint = [&](float x, float y) {
    // With y growing downwards, a positive angle lifts the side left of the hinge. Open, the rim's
    // end (30, 88) moves to about (49, 14), and the corner (36, 72) reaches y 3, so a noticeably
    // larger angle would push the lid off the canvas. At angle 0 points come back unchanged.
    const float a = open ? 0.5f : 0.0f, ca = std::cos(a), sa = std::sin(a);
    const float dx = x - hinge.x, dy = y - hinge.y;
    return P{hinge.x + dx * ca - dy * sa, hinge.y + dx * sa + dy * ca};
  };
  auto lid = [&] {
    const P top[6] = {lidPoint(30, 88), lidPoint(36, 72), lidPoint(80, 62), lidPoint(140, 62), lidPoint(184, 72),
                      lidPoint(190, 88)};
    // The outline turns with the lid, but the gradient keeps its canvas coordinates.
    pen.poly({top[0], top[1], top[2], top[3], top[4], top[5]},
             pen.linear(0, 60, 0, 90, greenLight, green), 6);
    pen.path({lidPoint(40, 76), lidPoint(82, 67), lidPoint(138, 67)}, 5, kWhite, 0.35f);  // shine
    pen.path({lidPoint(30, 88), lidPoint(190, 88)}, 6, greenDark);                     // rim
  };
  // Body: a slightly tapered drum with rim bands.
  pen.poly({{34, 92}, {186, 92}, {176, 228}, {44, 228}}, pen.linear(34, 0, 186, 0, hex(0x6FD08F), greenDark), 8);
  pen.rect(48, 104, 14, 116, 7, kWhite, 0.28f);
  // The feet are spaced 27 units apart against 28 at the top, so the grooves follow the drum's
  // taper.
  for (int i = 0; i < 3; ++i) pen.line(84.0f + i * 28, 112, 84.0f + i * 27, 214, 4, greenDark, 0.35f);
  pen.rect(38, 222, 144, 16, 7, kGrey);  // base band
  // The pedal at the front, pressed down while the lid is open.
  const float press = open ? 5 : 0;
  // The top stays at y 226 while the foot follows the pedal, so pressing lengthens the stem by 5
  // units.
  pen.path({{110, 226}, {110, 238.0f + press}}, 6, kGrey);
  pen.rect(80, 234 + press, 60, 12, 6, pen.linear(0, 234 + press, 0, 246 + press, hex(0x9AA3AD), hex(0x4A515B)));
  pen.rect(86, 236 + press, 48, 3, 1.5f, kWhite, 0.45f);
  if (open) {
    // Painted over the drum's upper edge and before the lid, which must stay in front of it.
    pen.ellipse(110, 92, 74, 13, hex(0x141C17));  // the dark opening
    pen.path({{40, 92}, {70, 100}, {110, 103}, {150, 100}, {180, 92}}, 4, hex(0x9AA3AD), 0.8f);  // bag edge
  }
  lid();
  // The hinge is the one point the turn leaves in place, so the pin covers the joint whether the
  // lid is open or closed.
  pen.circle(hinge.x, hinge.y, 7, greenDark);
  pen.circle(hinge.x, hinge.y, 3, greenLight);
  pen.shadow();
  return img;
}

}  // namespace art

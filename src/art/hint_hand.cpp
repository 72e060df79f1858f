#include "art/hint_hand.h"

#include "art/pen.h"

namespace art {

namespace {
constexpr float kW = 160, kH = 200;
constexpr float kTipX = 58, kTipY = 8;
constexpr float kOutline = 5;

// The glove's parts, grown by `g` for the outline under the fill.
void glove(const Pen& pen, const Paint& paint, float g) {
  pen.rect(42 - g, kTipY - g, 32 + 2 * g, 104 + 2 * g, 16 + g, paint);          // index finger
  pen.rect(40 - g, 84 - g, 102 + 2 * g, 110 + 2 * g, 32 + g, paint);            // palm
  for (float x : {92.0f, 116.0f, 136.0f}) pen.circle(x, 96, 16 + g, paint);     // folded fingers
  pen.line(40, 140, 16, 110, 26 + 2 * g, paint);                                // thumb
}
}  // namespace

Image hintHand(int size) {
  Image img = canvasFor(kW, kH, size);
  const Pen pen{img, size / kH};
  glove(pen, hex(0x2E2A36), kOutline);
  glove(pen, pen.linear(0, 0, 0, kH, hex(0xFFFFFF), hex(0xDCE3EE)), 0);
  for (float x : {104.0f, 126.0f}) pen.line(x, 98, x, 112, 3, hex(0xA9B4C4));  // creases between the fingers
  pen.rect(50, 16, 16, 22, 8, hex(0xFFFFFF), 0.6f);                             // gloss on the fingertip
  pen.shadow(6, 10, 8, 0.4f);
  return img;
}

PictureShare hintHandTip() { return {kTipX / kW, 1 - kTipY / kH}; }

}  // namespace art

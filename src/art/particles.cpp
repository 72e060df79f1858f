/*
 * Paints small sprites on square canvases, except for the confetti piece, mostly as layered shapes
 * through a Pen scaled to 100 units. Each call returns a new picture and keeps nothing. Soft edges
 * come from radial gradients that end fully transparent.
 */
#include "art/particles.h"

#include "art/pen.h"

namespace art {

Image softDot(int size) {
  Image img(size, size);
  const float c = size * 0.5f;
  // Both stops are white and differ only in alpha, so the dot does not darken as it fades.
  fillCircle(img, c, c, c, Paint::radial({c, c}, c, hex(0xFFFFFF), hex(0xFFFFFF, 0)));
  return img;
}

Image starParticle(int size) {
  Image img(size, size);
  const Pen pen{img, size / 100.0f};
  pen.circle(50, 52, 48, pen.radial(50, 52, 48, hex(0xFFF3B0, 0.5f), hex(0xFFF3B0, 0)));
  // A dark amber rim under the gold, so the star reads on a pale carpet as well as a dark one.
  fillPolygon(img, starPoints(pen.at(50, 53), 45 * pen.s, 22 * pen.s, 5), hex(0x9A4F00, 0.9f), 3 * pen.s);
  // Smaller than the amber star and one unit higher, so the rim shows all round and a little more
  // below.
  fillPolygon(img, starPoints(pen.at(50, 52), 38 * pen.s, 17 * pen.s, 5), pen.linear(0, 14, 0, 88, hex(0xFFF08A), hex(0xFFB21F)),
              3 * pen.s);
  pen.ellipse(42, 40, 8, 5, hex(0xFFFFFF), 0.7f);
  return img;
}

Image confetti(int w, int h) {
  Image img(w, h);
  fillRoundRect(img, 1, 1, w - 2, h - 2, h * 0.2f,
                Paint::linear({0, 0}, {0, static_cast<float>(h)}, hex(0xFFFFFF), hex(0xC8C8C8)));
  return img;
}

Image droplet(int size) {
  Image img(size, size);
  const Pen pen{img, size / 100.0f};
  // The triangle's base is hidden by the disc: at y 56 the disc reaches about 28.9 units to each
  // side and the base only 28.
  pen.poly({{50, 6}, {78, 56}, {22, 56}}, hex(0x6EC3FF, 0.9f), 2);
  pen.circle(50, 64, 30, pen.radial(42, 56, 40, hex(0xBFE6FF, 0.95f), hex(0x3C9BE8, 0.9f)));
  pen.ellipse(40, 58, 7, 11, hex(0xFFFFFF), 0.8f);
  return img;
}

Image bubble(int size) {
  Image img(size, size);
  const Pen pen{img, size / 100.0f};
  // More opaque at the rim than in the middle, which leaves the bubble hollow.
  pen.circle(50, 50, 46, pen.radial(50, 50, 46, hex(0xE6F5FF, 0.08f), hex(0xCDEBFF, 0.45f)));
  pen.ring(50, 50, 45, 3, hex(0xFFFFFF, 0.8f));
  pen.ellipse(36, 34, 11, 7, hex(0xFFFFFF), 0.9f);
  pen.circle(66, 70, 4, hex(0xFFFFFF), 0.6f);
  return img;
}

Image dustPuff(int size) {
  Image img(size, size);
  const Pen pen{img, size / 100.0f};
  const P blobs[5] = {{50, 56}, {34, 50}, {64, 46}, {46, 38}, {60, 62}};
  const float radii[5] = {30, 20, 22, 18, 18};
  // A darker core in each soft blob, so the puff shows on a light carpet too.
  for (int i = 0; i < 5; ++i)
    pen.circle(blobs[i].x, blobs[i].y, radii[i],
               pen.radial(blobs[i].x, blobs[i].y, radii[i], hex(0x6E604C, 0.8f), hex(0x9C8F7C, 0)));
  return img;
}

}  // namespace art

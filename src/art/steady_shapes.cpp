/*
 * Paints each motif as a stack of flat shapes, body first, then detail, then core, so call order
 * decides what stays visible. motif() picks the painter, and the painters get their angled
 * outlines from onCircle() and lobed(), which take turns rather than radians. Sizes are fractions
 * of r, so a motif scales as a whole.
 */
#include "art/steady_shapes.h"

#include <cmath>

#include "art/carpet_kit.h"
#include "art/steady_math.h"

namespace art::steady {

P onCircle(P c, float r, float turns) { return {c.x + r * cosTurns(turns), c.y + r * sinTurns(turns)}; }

std::vector<P> starPoints(P c, float outer, float inner, int points, float rotationTurns) {
  std::vector<P> pts;
  // Even vertices lie on the outer radius and odd ones on the inner, half a tip apart: 8 points
  // give 16 vertices, 1/16 turn each.
  for (int i = 0; i < points * 2; ++i)
    pts.push_back(onCircle(c, i % 2 ? inner : outer, rotationTurns + 0.5f * i / points));
  return pts;
}

float lobed(float turns, float r, int lobes, float depth, float phaseTurns) {
  // The absolute value halves the cosine's period, hence the 0.5. With a whole number of lobes the
  // outline also closes where angles jump from 0.5 to -0.5. Depth 0.42 keeps the radius within
  // 0.58r and r.
  return r * (1 - depth + depth * std::fabs(cosTurns(lobes * (turns + phaseTurns) * 0.5f)));
}

void fillLobed(Image& img, P c, float r, int lobes, float depth, const Paint& paint, float phaseTurns) {
  // r can serve as the bounding radius because lobed() does not exceed it for depths from 0 to 1.
  fillPolar(img, c, r, [&](float a) { return lobed(a, r, lobes, depth, phaseTurns); }, paint);
}

void rosette(Image& img, P c, float r, int petals, Rgba petal, Rgba centre) {
  fillLobed(img, c, r, petals, 0.42f, petal);
  // The half-petal phase puts these tips, at 0.62r, over the notches of the layer below, at 0.58r.
  fillLobed(img, c, r * 0.62f, petals, 0.35f, lighten(petal, 0.35f), 0.5f / petals);
  fillCircle(img, c.x, c.y, r * 0.3f, centre);
}

namespace {

void octoStar(Image& img, P c, float r, const Inks& k) {
  fillPolygon(img, steady::starPoints(c, r, r * 0.52f, 8), k.body);
  // Turned by 1/16, half the tip spacing, so the detail's tips point into the body's notches.
  fillPolygon(img, steady::starPoints(c, r * 0.62f, r * 0.34f, 8, -0.25f + 1.0f / 16), k.detail);
  fillCircle(img, c.x, c.y, r * 0.17f, k.core);
}

void nordicStar(Image& img, P c, float r, const Inks& k) {
  for (int i = 0; i < 8; ++i) {
    const float ca = cosTurns(i / 8.0f), sa = sinTurns(i / 8.0f);
    // Maps u along the arm and v across it. Each kite spans about 20 degrees either side of its
    // axis, less than the 22.5 available, so neighbours stay apart.
    auto at = [&](float u, float v) { return P{c.x + u * ca - v * sa, c.y + u * sa + v * ca}; };
    const P pts[4] = {at(r * 0.12f, 0), at(r * 0.55f, -r * 0.2f), at(r, 0), at(r * 0.55f, r * 0.2f)};
    fillPolygon(img, pts, i % 2 ? k.detail : k.body);
  }
  kit::diamond(img, c, r * 0.16f, r * 0.16f, k.core);
}

void stepped(Image& img, P c, float r, const Inks& k) {
  kit::steppedDiamond(img, c, r, 4, k.body);
  kit::steppedDiamond(img, c, r * 0.62f, 3, k.detail);
  kit::diamond(img, c, r * 0.24f, r * 0.24f, k.core);
}

void hooked(Image& img, P c, float r, const Inks& k) {
  const float arm = r * 0.14f;
  for (int s = -1; s <= 1; s += 2) {  // a stem out of each of the four tips, with a bar across it
    fillRect(img, c.x - arm * 0.5f, s > 0 ? c.y + r * 0.7f : c.y - r, arm, r * 0.3f, k.body);
    fillRect(img, s > 0 ? c.x + r * 0.7f : c.x - r, c.y - arm * 0.5f, r * 0.3f, arm, k.body);
    fillRect(img, c.x - arm * 1.5f, c.y + s * (r - arm * 0.5f) - arm * 0.5f, arm * 3, arm, k.body);
    fillRect(img, c.x + s * (r - arm * 0.5f) - arm * 0.5f, c.y - arm * 1.5f, arm, arm * 3, k.body);
  }
  // Drawn after the stems, which start at 0.7r, so that it covers their inner ends.
  kit::steppedDiamond(img, c, r * 0.78f, 4, k.body);
  kit::steppedDiamond(img, c, r * 0.5f, 3, k.detail);
  kit::diamond(img, c, r * 0.2f, r * 0.2f, k.core);
}

void cross(Image& img, P c, float r, const Inks& k) {
  const float arm = r * 0.36f;
  fillRect(img, c.x - r, c.y - arm / 2, 2 * r, arm, k.body);
  fillRect(img, c.x - arm / 2, c.y - r, arm, 2 * r, k.body);
  for (int i = 0; i < 4; ++i) {  // small squares in the elbows
    const float sx = i & 1 ? 1.0f : -1.0f, sy = i & 2 ? 1.0f : -1.0f;
    fillRect(img, c.x + sx * r * 0.5f - arm * 0.35f, c.y + sy * r * 0.5f - arm * 0.35f, arm * 0.7f, arm * 0.7f,
             k.detail);
  }
  kit::diamond(img, c, arm * 0.62f, arm * 0.62f, k.core);
}

void blossom(Image& img, P c, float r, const Inks& k) {
  fillLobed(img, c, r, 4, 0.62f, k.body);
  for (int i = 0; i < 4; ++i) {
    // An eighth of a turn off the axes, where the body narrows to 0.38r, so the dots sit between
    // the petals.
    const P p = onCircle(c, r * 0.62f, 0.125f + i * 0.25f);
    fillCircle(img, p.x, p.y, r * 0.12f, k.detail);
  }
  fillCircle(img, c.x, c.y, r * 0.22f, k.core);
}

}  // namespace

// Rosette ignores inks.detail and lightens the body colour instead.
void motif(Image& img, Motif kind, P c, float r, const Inks& inks) {
  switch (kind) {
    case Motif::Rosette: rosette(img, c, r, 8, inks.body, inks.core); break;
    case Motif::Star: octoStar(img, c, r, inks); break;
    case Motif::NordicStar: nordicStar(img, c, r, inks); break;
    case Motif::SteppedDiamond: stepped(img, c, r, inks); break;
    case Motif::HookedDiamond: hooked(img, c, r, inks); break;
    case Motif::Cross: cross(img, c, r, inks); break;
    case Motif::Blossom: blossom(img, c, r, inks); break;
  }
}

}  // namespace art::steady

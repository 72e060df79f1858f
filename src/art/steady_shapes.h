#pragma once
// The carpet kit's shapes that need angles, drawn with steady_math so that they come out the
// same on every platform: polar shapes, lobed outlines, stars, rosettes, and the motifs of the
// generated carpets built from them and from the kit's straight-edged shapes.
#include <vector>

#include <cmath>

#include "art/carpet_design.h"
#include "art/image.h"
#include "art/steady_math.h"

namespace art::steady {

// The point at `turns` on a circle of radius r around c.
P onCircle(P c, float r, float turns);
std::vector<P> starPoints(P c, float outer, float inner, int points, float rotationTurns = -0.25f);
// A lobed radius: `lobes` bumps of relative depth `depth` on r, at an angle in turns.
float lobed(float turns, float r, int lobes, float depth, float phaseTurns = 0);
// Fills the shape whose radius at each angle (in turns) is radius(turns), at most maxR.
template <class Radius>
void fillPolar(Image& img, P c, float maxR, const Radius& radius, const Paint& paint) {
  fillShape(img, c.x - maxR - 1, c.y - maxR - 1, c.x + maxR + 1, c.y + maxR + 1,
            [&](float px, float py) {
              const float dx = px - c.x, dy = py - c.y;
              return std::sqrt(dx * dx + dy * dy) - radius(angleTurns(dy, dx));
            },
            paint, 1, 4);
}
void fillLobed(Image& img, P c, float r, int lobes, float depth, const Paint& paint, float phaseTurns = 0);
void rosette(Image& img, P c, float r, int petals, Rgba petal, Rgba centre);

// The three colours of a motif: its body, the detail on it and the dot at its heart.
struct Inks {
  Rgba body, detail, core;
};
// A motif filling about a circle of radius r around c, symmetric about both axes.
void motif(Image& img, Motif kind, P c, float r, const Inks& inks);

}  // namespace art::steady

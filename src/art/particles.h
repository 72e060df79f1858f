#pragma once
// Particle sprites; the particle systems tint, scale and rotate them.
#include "art/image.h"

namespace art {

Image softDot(int size = 32);                     // white, fading to the rim
Image starParticle(int size = 64);                // golden five-pointed star
Image confetti(int w = 28, int h = 16);  // a white paper piece; the confetti tints each piece
Image droplet(int size = 32);                     // water drop, point up
Image bubble(int size = 48);                      // soap bubble ring with a highlight
Image dustPuff(int size = 96);                    // soft grey-brown cloud

}  // namespace art

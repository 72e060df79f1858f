#pragma once
// Pictures of the menu screens: backdrop, ribbons and level titles, the round play button,
// padlock badges, toggle switches, carousel arrows and the menu icons. Sizes are in pixels.
#include <cstdint>

#include "art/image.h"

namespace art {

// A warm backdrop with a faint woven diamond lattice and a soft light from the top.
Image menuBackdrop(int w = 540, int h = 960, std::uint32_t top = 0xFFE9C7, std::uint32_t bottom = 0xF4B98A);
// A banner ribbon with folded tails, for headings; a light frame on its face spans this share
// of its width, centred.
inline constexpr float kRibbonFaceShare = 0.74f;
Image ribbon(std::uint32_t colour = 0xE0574F, int w = 720, int h = 150);
// A ribbon bearing the level's number in bold strokes: a grid entry's title picture.
Image levelTitle(int level, std::uint32_t colour, int w = 520, int h = 130);
// A round green button with a white play triangle.
Image roundPlayButton(int size = 220);
// A dark round badge with the golden padlock: the lock mark over entries and buttons.
Image padlockBadge(int size = 140);
// Switch track. On: lit green from the left end to past the middle, where the settings panel's
// knob sits when on, and pale beyond; off: plain grey. The knob is a separate white disc.
Image switchTrack(bool on, int w = 120, int h = 64);
Image switchKnob(int size = 56);
// A round mark: green with a white tick (a finished level), red with a white "!" and a white rim
// (something is waiting: a claim).
Image tickBadge(int size = 64);
Image alertBadge(int size = 64);
// The dark rounded plate of a short note.
Image notePlate(int w, int h);
// A chevron arrow in a round button; `left` points back.
Image arrowButton(bool left, std::uint32_t colour = 0x3E8EDE, int size = 130);

enum class MenuIcon { Back, Gift, Notice, Rate, Close, Collection };
Image menuIcon(MenuIcon which, int size = 96);

}  // namespace art

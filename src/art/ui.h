#pragma once
// Interface skin: buttons, icons, stars, bars, panels. Icons are white glyphs meant to sit on a
// button; `size` is the picture's side in pixels unless stated otherwise.
#include <cstdint>

#include "art/image.h"

namespace art {

enum class ButtonLook { Normal, Pressed, Greyed };
// Rounded button with a darker bottom edge; pressed sinks onto that edge, greyed is locked.
Image button(std::uint32_t colour = 0x3CB371, int w = 360, int h = 130, ButtonLook look = ButtonLook::Normal);

enum class Icon { Gear, Skip, Next, Home, Sound, Music, Vibration, Padlock, Play, Share };
Image icon(Icon which, int size = 96);

Image star(bool filled = true, int size = 96);
Image progressFrame(int w = 760, int h = 64);  // rounded trough the fill sits in
Image progressFill(int w = 744, int h = 48);   // drawn cut by the image's fill amount
Image panel(int w = 840, int h = 900);         // rounded card
Image dimPixel();                               // 1 x 1, stretched over the screen behind panels
Image loadingFrame(int w = 700, int h = 56);
Image loadingFill(int w = 684, int h = 40);

}  // namespace art

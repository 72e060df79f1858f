#pragma once
// The card of a cleaned carpet, to keep or show others: a 1080 x 1350 picture (the 4:5 shape
// that picture feeds show whole) with the carpet before and after side by side, its name, its
// stars and the game's name; and the sharing of it, named after the carpet and the day.
#include <string>

#include "art/image.h"
#include "core/cleaned_carpets.h"
#include "platform/engine.h"

namespace loom {

inline constexpr int kCardWidth = 1080;
inline constexpr int kCardHeight = 1350;

// Where the card puts the carpet before (left) and after (right) cleaning, in card pixels.
struct CardBox {
  int x = 0, y = 0, w = 0, h = 0;
};
CardBox cardBeforeBox();
CardBox cardAfterBox();

// The card; its texts are set by the device (a device that sets none leaves them out).
art::Image shareCard(eng::Engine& engine, const CleanedCarpet& carpet);
// "Level 7 2027-02-03": the carpet's name and the day the card is made.
std::string cardFileName(const CleanedCarpet& carpet, int daysSince1970);
// Makes the card and hands it to the device.
eng::ShareOutcome shareCarpetCard(eng::Engine& engine, const CleanedCarpet& carpet);

}  // namespace loom

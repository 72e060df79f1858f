/*
 * Draws the picture that shows a carpet before and after cleaning, and hands it to the device
 * under a name with the day in it. The drawing goes from back to front onto one image: backdrop,
 * ribbon and title, a panel behind each picture, the two pictures, then labels, name and stars.
 * The two boxes fix where the pictures go, and the labels below are placed from the same boxes.
 */
#include "scenes/share_card.h"

#include <chrono>
#include <cstdio>

#include "art/menu.h"
#include "art/ui.h"
#include "platform/packages/reward_calendar.h"
#include "scenes/carpet_pictures.h"

namespace loom {

namespace {

constexpr int kSideMargin = 40, kGap = 20;
constexpr int kPictureTop = 230, kPictureHeight = 820;
constexpr int kFrame = 16;  // the panel around each picture
constexpr int kStarSize = 76, kStarGap = 14;
constexpr eng::Color32 kInk{107, 56, 31, 255}, kWhite{255, 255, 255, 255};

// The inner box of the left (0) or right (1) half. Each half is (1080 - 80 - 20) / 2 = 490 wide;
// less the frame of 16 on each side, the boxes are 458 x 788 and start at x = 56 and x = 566.
CardBox half(int index) {
  const int w = (kCardWidth - 2 * kSideMargin - kGap) / 2;
  return {kSideMargin + index * (w + kGap) + kFrame, kPictureTop + kFrame, w - 2 * kFrame, kPictureHeight - 2 * kFrame};
}

// One line of text centred on (cx, cy).
void text(eng::Engine& engine, art::Image& card, const std::string& words, int pixelSize, eng::Color32 colour, int cx, int cy) {
  eng::RgbaImage set;
  // When the device sets no text, the card stays as it is and the drawing goes on.
  if (!engine.backend().setText(words, pixelSize, colour, set)) return;
  art::Image img;
  img.w = set.width, img.h = set.height, img.rgba = std::move(set.pixels);
  art::blendOver(card, img, cx - img.w / 2, cy - img.h / 2);
}

// The carpet picture in the middle of its box.
void place(art::Image& card, const art::Image& picture, CardBox box) {
  art::blendOver(card, picture, box.x + (box.w - picture.w) / 2, box.y + (box.h - picture.h) / 2);
}

}  // namespace

CardBox cardBeforeBox() { return half(0); }
CardBox cardAfterBox() { return half(1); }

art::Image shareCard(eng::Engine& engine, const CleanedCarpet& carpet) {
  art::Image card = art::menuBackdrop(kCardWidth, kCardHeight, 0xFFE3B8, 0xE9A36E);
  art::blendOver(card, art::ribbon(0xC0392B, 900, 170), (kCardWidth - 900) / 2, 30);
  text(engine, card, "Loomshine", 84, kWhite, kCardWidth / 2, 30 + 78);
  const CardBox before = cardBeforeBox(), after = cardAfterBox();
  // The picture is fitted into 426 x 756, one more frame inside the box. A picture of that full
  // size gets a panel of 490 x 820, exactly the half with its frame, so panels do not overlap.
  const PictureSize size = carpetPictureSize(carpet, before.w - 2 * kFrame, before.h - 2 * kFrame);
  // Each picture on a panel of its own size.
  const art::Image panel = art::panel(size.w + 4 * kFrame, size.h + 4 * kFrame);
  for (const CardBox& box : {before, after}) place(card, panel, box);
  const BeforeAndAfter looks = carpetBeforeAndAfter(carpet, size);
  place(card, looks.dirty, before);
  place(card, looks.clean, after);
  const int labelY = kPictureTop + kPictureHeight + 40;
  text(engine, card, "Before", 44, kInk, before.x + before.w / 2, labelY);
  text(engine, card, "After", 44, kInk, after.x + after.w / 2, labelY);
  text(engine, card, carpetName(carpet), 64, kInk, kCardWidth / 2, labelY + 85);
  const art::Image star = art::star(true, kStarSize);
  // One gap fewer than stars: three stars, for example, would take 3 * 76 + 2 * 14 = 256 pixels
  // and start at x = 412.
  const int starsWidth = kCleanedStars * kStarSize + (kCleanedStars - 1) * kStarGap;
  for (int i = 0; i < kCleanedStars; ++i)
    art::blendOver(card, star, (kCardWidth - starsWidth) / 2 + i * (kStarSize + kStarGap), kCardHeight - kStarSize - 40);
  return card;
}

std::string cardFileName(const CleanedCarpet& carpet, int daysSince1970) {
  // Day 0 is 1970-01-01, and day 31 gives 1970-02-01.
  const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{daysSince1970}}};
  char day[16];
  std::snprintf(day, sizeof day, "%04d-%02u-%02u", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()));
  return carpetName(carpet) + " " + day;
}

eng::ShareOutcome shareCarpetCard(eng::Engine& engine, const CleanedCarpet& carpet) {
  art::Image card = shareCard(engine, carpet);
  // Width and height are read first, then the pixels are moved out, which leaves `card` without
  // them.
  const eng::RgbaImage picture{card.w, card.h, std::move(card.rgba)};
  return engine.device.sharePicture(cardFileName(carpet, eng::RewardCalendar::of(engine).today()), picture);
}

}  // namespace loom

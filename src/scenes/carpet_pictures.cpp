/*
 * Draws a carpet's pictures from its level's row at whatever size is asked for. A `Drawing` ties
 * the row to that size and turns carpet pixels and carpet-local places into picture pixels. The
 * before and after pictures both start from one plain carpet: `cleaned` works on a copy, `dirtied`
 * takes the original. The carpet's number must have a row in the roster, because the row is
 * dereferenced without a check.
 */
#include "scenes/carpet_pictures.h"

#include <algorithm>

#include "art/dirt.h"
#include "core/level_roster.h"
#include "scenes/level_carpet_picture.h"
#include "scenes/level_layout.h"

namespace loom {

namespace {

using layout::kCarpetPixelsPerUnit;

// How the level's carpet is drawn, scaled to the picture.
struct Drawing {
  const LevelSceneValues& values;
  const LevelRow& row;
  PictureSize size;
  // Taken from the width alone, so `size` must keep the carpet's proportions, as
  // `carpetPictureSize` does.
  float scale() const { return static_cast<float>(size.w) / static_cast<float>(values.carpetWidthPx); }
  // Rounds to the nearest pixel but never below 1: at half scale 240 becomes 120, and 0.4 becomes
  // 1.
  int px(float carpetPixels) const { return std::max(1, static_cast<int>(carpetPixels * scale() + 0.5f)); }
  // The dirt layers' body: its size and its top row in the picture.
  int bodyW() const { return size.w; }
  // Capped at the picture's height, since rounding could otherwise make the body taller than the
  // picture.
  int bodyH() const { return std::min(size.h, px(static_cast<float>(values.layerHeightPx()))); }
  int bodyTop() const { return (size.h - bodyH()) / 2; }

  art::Image carpet() const { return levelCarpetPicture(values, size.w, size.h); }
  // A piece laid with its centre at `place` (carpet-local units from the centre, y up).
  void lay(art::Image& on, const art::Image& piece, eng::Vec2 place) const {
    const float cx = size.w / 2.0f + place.x * kCarpetPixelsPerUnit * scale();
    // Subtracted because places count upwards while picture rows count downwards.
    const float cy = size.h / 2.0f - place.y * kCarpetPixelsPerUnit * scale();
    art::blendOver(on, piece, static_cast<int>(cx - piece.w / 2.0f), static_cast<int>(cy - piece.h / 2.0f));
  }
};

Drawing drawingOf(const CleanedCarpet& carpet, PictureSize size) {
  const LevelRow& row = *levelRow(carpet.number);
  return {row.scene, row, size};
}

// `layer` over the carpet's body, only where the carpet itself is (a shaped one's outline).
void coverBody(art::Image& carpet, art::Image layer, int top) {
  // Scales the layer's alpha by the carpet's: 200 over a carpet alpha of 128 gives 100, and pixels
  // beyond the carpet get 0.
  for (int y = 0; y < layer.h; ++y)
    for (int x = 0; x < layer.w; ++x) {
      std::uint8_t* p = layer.px(x, y);
      const int cy = y + top;
      const int inside = x < carpet.w && cy >= 0 && cy < carpet.h ? carpet.px(x, cy)[3] : 0;
      p[3] = static_cast<std::uint8_t>(p[3] * inside / 255);
    }
  art::blendOver(carpet, layer, 0, top);
}

}  // namespace

PictureSize carpetPictureSize(const CleanedCarpet& carpet, int maxW, int maxH) {
  const LevelSceneValues& v = levelRow(carpet.number)->scene;
  // The tighter side decides: 512 x 1024 into 256 x 256 gives the smaller of 0.5 and 0.25, so 128
  // x 256.
  const float scale = std::min(static_cast<float>(maxW) / v.carpetWidthPx, static_cast<float>(maxH) / v.carpetHeightPx);
  return {std::max(1, static_cast<int>(v.carpetWidthPx * scale)), std::max(1, static_cast<int>(v.carpetHeightPx * scale))};
}

namespace {

art::Image cleaned(const Drawing& d, art::Image img) {
  // The clean look is made from `img` before `coverBody` starts to change it.
  coverBody(img, art::cleanLook(img, d.bodyW(), d.bodyH()), d.bodyTop());
  return img;
}

art::Image dirtied(const Drawing& d, art::Image img) {
  const LevelSceneValues& v = d.values;
  const bool ketchup = d.row.chain != Chain::Soap && d.row.chain != Chain::SoapMachine;
  if (ketchup) d.lay(img, art::ketchupStain(d.px(240)), v.ketchupPlace);
  if (d.row.chain == Chain::SoapMachine && d.row.washesPapersAndFeet) {
    d.lay(img, art::smallPapers(d.px(260)), v.papersPlace);
    art::Image feet = art::feetMarks(d.px(230), d.px(360));
    d.lay(img, feet, v.feetPlace);
  }
  art::Image dust = art::dustLayer(d.bodyW(), d.bodyH(), v.dustSeed);
  if (v.dustOpacity < 1) art::fade(dust, v.dustOpacity);
  // Dust goes on after the stains so that it covers them; the waste follows and lies on top of the
  // dust.
  coverBody(img, std::move(dust), d.bodyTop());
  const art::WasteKind kinds[] = {art::WasteKind::PaperBall, art::WasteKind::Leaf, art::WasteKind::Crumbs,
                                  art::WasteKind::Wrapper, art::WasteKind::Shard};
  std::uint32_t seed = 1;
  for (eng::Vec2 place : v.wastePlaces) {
    // 120 waste pixels turned into world units and then into carpet pixels; `px` does the scaling
    // to the picture.
    const float wastePx = 120 * kCarpetPixelsPerUnit / layout::kWastePixelsPerUnit;
    // The kinds repeat after five places, but the seed runs on: the sixth is a paper ball again,
    // drawn from seed 6.
    d.lay(img, art::waste(kinds[(seed - 1) % 5], seed, d.px(wastePx)), place);
    ++seed;
  }
  return img;
}

}  // namespace

BeforeAndAfter carpetBeforeAndAfter(const CleanedCarpet& carpet, PictureSize size) {
  const Drawing d = drawingOf(carpet, size);
  art::Image img = d.carpet();
  // Must come before the move below, as it copies `img`.
  art::Image clean = cleaned(d, img);
  return {dirtied(d, std::move(img)), std::move(clean)};
}

art::Image carpetPicture(const CleanedCarpet& carpet, PictureSize size) { return drawingOf(carpet, size).carpet(); }

}  // namespace loom

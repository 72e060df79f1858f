#include <gtest/gtest.h>

#include <array>
#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "art/carpet.h"
#include "art/carpet_design.h"
#include "art/carpet_likeness.h"
#include "art/dirt.h"

namespace {

// Seeds and the hashes of their pictures at level size, shared with the browser's run of the same
// drawing (tests/web/carpet_hashes.test.mjs): a platform that rounds one pixel otherwise fails here.
std::map<std::uint32_t, std::string> hashTable() {
  std::ifstream in(std::string(LOOM_SOURCE_DIR) + "/tests/art/carpet_picture_hashes.txt");
  std::map<std::uint32_t, std::string> table;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::uint32_t seed;
    std::string hash;
    fields >> seed >> hash;
    table[seed] = hash;
  }
  return table;
}

std::string hex(std::uint64_t v) {
  char text[17];
  std::snprintf(text, sizeof text, "%016" PRIx64, v);
  return text;
}

// The table covers every outline; each picture has the hash and the form of a level's carpet
// picture: a rectangle's body rows opaque and its fringe rows ragged, a runner's strip opaque with
// clear sides, a shape clear at the corners and solid in the middle.
TEST(GeneratedCarpets, PicturesMatchTheTableAndHaveTheFormOfALevelPicture) {
  const auto table = hashTable();
  ASSERT_FALSE(table.empty());
  std::set<art::Outline> outlines;
  for (const auto& [seed, expected] : table) {
    SCOPED_TRACE(seed);
    const art::CarpetDesign d = art::carpetDesignFor(seed);
    outlines.insert(d.outline);
    const art::Image img = art::carpet(d);
    ASSERT_EQ(img.w, d.widthPx);
    ASSERT_EQ(img.h, d.heightPx);
    EXPECT_EQ(hex(art::pictureHash(img)), expected);
    const int f = art::carpetFringe(img.h), mid = img.h / 2;
    switch (d.outline) {
      case art::Outline::Rectangle:
        for (int y = f; y < img.h - f; y += 9)
          for (int x = 0; x < img.w; x += 9) ASSERT_EQ(img.px(x, y)[3], 255) << x << "," << y;
        {
          int clear = 0;
          for (int x = 0; x < img.w; ++x) clear += img.px(x, 0)[3] < 255;
          EXPECT_GT(clear, img.w / 10) << "the fringe leaves gaps between its strands";
        }
        break;
      case art::Outline::Runner:
        EXPECT_EQ(img.px(4, mid)[3], 0);
        EXPECT_EQ(img.px(img.w / 2, mid)[3], 255);
        EXPECT_EQ(img.px(img.w / 2, f)[3], 255);
        break;
      default:
        EXPECT_EQ(img.px(2, 2)[3], 0);
        EXPECT_EQ(img.px(img.w - 3, img.h - 3)[3], 0);
        EXPECT_EQ(img.px(img.w / 2, mid)[3], 255);
    }
  }
  EXPECT_EQ(outlines.size(), 6u) << "the table shows every outline";
}

// Over the first thousand generated levels every outline and field pattern comes up, every 8
// seeds from a multiple of 8 hold three rectangles and one of each shape, no two designs share
// outline, palette, roles and field, the picture sizes keep to the hand-made spans, and modern
// fields (rectangles and runners only) have at most one thin frame, hides no bands.
TEST(GeneratedCarpets, TheFirstThousandSeedsCoverTheDesignSpace) {
  std::map<art::Outline, int> outlines, ofEight;
  std::map<art::FieldPattern, int> fields;
  std::set<std::tuple<art::Outline, art::FieldPattern, int, std::array<art::Role, art::kRoles>>> seen;
  for (std::uint32_t seed = 25; seed <= 1024; ++seed) {
    const art::CarpetDesign d = art::carpetDesignFor(seed);
    ++outlines[d.outline], ++fields[d.field], ++ofEight[d.outline];
    if (seed % 8 == 7) {
      if (seed > 31) {
        EXPECT_EQ(ofEight, (std::map<art::Outline, int>{{art::Outline::Rectangle, 3}, {art::Outline::Runner, 1},
                                                                      {art::Outline::Round, 1}, {art::Outline::Oval, 1},
                                                                      {art::Outline::Star, 1}, {art::Outline::Hide, 1}}))
            << seed;
      }
      ofEight.clear();
    }
    if (d.modern()) {
      EXPECT_TRUE(d.outline == art::Outline::Rectangle || d.outline == art::Outline::Runner) << seed;
      EXPECT_TRUE(d.bandCount == 0 || (d.bandCount == 1 && d.bands[0].kind == art::BandKind::Frame)) << seed;
    }
    if (d.outline == art::Outline::Hide) {
      EXPECT_EQ(d.bandCount, 0) << seed;
    }
    seen.insert({d.outline, d.field, d.palette, d.roles});
    EXPECT_TRUE(d.widthPx >= 820 && d.widthPx <= 940 && d.heightPx >= 920 && d.heightPx <= 1300) << seed;
    EXPECT_TRUE(d.palette >= 0 && d.palette < art::carpetPaletteCount()) << seed;
    EXPECT_EQ(d.shaped(), d.outline != art::Outline::Rectangle);
  }
  EXPECT_EQ(outlines.size(), 6u);
  EXPECT_EQ(fields.size(), static_cast<std::size_t>(art::kClassicFields + art::kModernFields));
  EXPECT_EQ(seen.size(), 1000u);
}

TEST(GeneratedCarpets, TheSameSeedGivesTheSameDesignAndAnotherSeedAnother) {
  const auto a = art::carpet(art::carpetDesignFor(4000000007u), 120, 170);
  EXPECT_EQ(a.rgba, art::carpet(art::carpetDesignFor(4000000007u), 120, 170).rgba);
  EXPECT_NE(a.rgba, art::carpet(art::carpetDesignFor(4000000008u), 120, 170).rgba);
}

}  // namespace

namespace {

// The hand-made carpets set the scale of "alike": the smallest distance between two of them.
// Generated carpets of the first 300 endless levels must keep at least that far apart (a near
// copy measures 3 to 5); loom_carpet_likeness measures seeds 25..1,024 against it.
TEST(GeneratedCarpets, NoTwoOfTheFirstThreeHundredLookAlike) {
  constexpr std::uint32_t kFirst = 25, kSeeds = 300;
  std::vector<art::Thumbnail> hand, made;
  for (int d = 1; d <= art::carpetDesigns(); ++d) hand.push_back(art::handMadeThumbnail(d));
  float closestHandMade = 1e9f;
  for (std::size_t a = 0; a < hand.size(); ++a)
    for (std::size_t b = a + 1; b < hand.size(); ++b) closestHandMade = std::min(closestHandMade, art::lookDistance(hand[a], hand[b]));
  ASSERT_GT(closestHandMade, 10) << "the hand-made carpets are all distinct by this measure";
  for (std::uint32_t seed = kFirst; seed < kFirst + kSeeds; ++seed) made.push_back(art::generatedThumbnail(art::carpetDesignFor(seed)));
  for (std::size_t a = 0; a < made.size(); ++a)
    for (std::size_t b = a + 1; b < made.size(); ++b)
      EXPECT_GE(art::lookDistance(made[a], made[b]), closestHandMade) << "seeds " << a + kFirst << " and " << b + kFirst;
}

}  // namespace

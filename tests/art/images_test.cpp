/*
 * Checks the drawing code by its pixels: the shape primitives against areas, reference distances
 * and reference strokes, then the catalogue, carpets, dirt, tools and effects against sizes, alpha
 * and brightness. Pictures are drawn in memory and read either through px or straight from the
 * rgba bytes, four per pixel with alpha last. Exact comparisons are used where two results must
 * agree to the byte, and thresholds where a look only has to be plain enough to see. The tests
 * share no state, just the small measuring helpers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "art/carpet.h"
#include "art/catalogue.h"
#include "art/dirt.h"
#include "art/image.h"
#include "art/particles.h"
#include "art/tools.h"

namespace {

// Counts every pixel with any alpha at all, so faint edge pixels count as much as solid ones.
int opaqueCount(const art::Image& img) {
  int n = 0;
  for (std::size_t i = 3; i < img.rgba.size(); i += 4) n += img.rgba[i] > 0;
  return n;
}

// Averages over all four channels, alpha included, on the 0..255 scale. Both pictures must have
// the same size, since the loop runs over the bytes of `a` and indexes `b` with them.
double meanDifference(const art::Image& a, const art::Image& b) {
  double sum = 0;
  for (std::size_t i = 0; i < a.rgba.size(); ++i) sum += std::abs(a.rgba[i] - b.rgba[i]);
  return sum / a.rgba.size();
}

TEST(Primitives, CircleCoverageMatchesItsArea) {
  art::Image img(100, 100);
  art::fillCircle(img, 50.3f, 49.6f, 30, art::hex(0xFFFFFF));
  double alpha = 0;
  // Summing alpha as a fraction gives the covered area in pixels, with an edge pixel counting for
  // its covered part. The circle's area is about 2827, so the 0.5% tolerance allows an error of
  // about 14 pixels.
  for (std::size_t i = 3; i < img.rgba.size(); i += 4) alpha += img.rgba[i] / 255.0;
  EXPECT_NEAR(alpha, 3.14159265 * 30 * 30, 3.14159265 * 30 * 30 * 0.005);
  // Anti-aliased: the edge has partly covered pixels.
  EXPECT_GT(img.px(50, 20)[3], 0);
  // The circle's top is at y = 49.6 - 30 = 19.6, so row 19 is covered for less than half its
  // height and cannot be fully opaque.
  EXPECT_LT(img.px(50, 19)[3], 255);
}

TEST(Primitives, HalfTransparentOverOpaqueMixesAndStaysOpaque) {
  art::Image img(4, 4);
  art::fill(img, art::hex(0x000000));
  art::fillRect(img, 0, 0, 4, 4, art::hex(0xFFFFFF, 0.5f));
  // Half of 255 is 127.5, so the tolerance of 1 accepts rounding either way.
  EXPECT_NEAR(img.px(1, 1)[0], 128, 1);
  EXPECT_EQ(img.px(1, 1)[3], 255);
}

// The grid only leaves out edges that cannot be nearest, so every value is sdPolygon's to the bit,
// inside, outside, on the edges and beyond the grid.
TEST(Primitives, PolygonDistanceIsSdPolygonToTheBit) {
  const std::vector<std::vector<art::P>> shapes = {
      art::starPoints({200, 180}, 170, 120, 8),
      {{20, 20}, {300, 20}, {300, 60}, {60, 60}, {60, 330}, {20, 330}},  // an L
      {{10, 200}, {390, 190}, {12, 205}},                                // a sliver
  };
  for (const auto& pts : shapes) {
    const art::PolygonDistance distance(pts);
    // The fractional steps make the samples fall at varying positions within pixels and grid
    // cells, and the range runs at least 60 units past the shapes, whose coordinates lie within
    // 10..390.
    for (float y = -60; y < 460; y += 1.37f)
      for (float x = -60; x < 460; x += 1.71f) ASSERT_EQ(distance(x, y), art::sdPolygon(x, y, pts)) << x << "," << y;
  }
}

// A long stroke looks up its segments by bands of rows; the pixels are those of the distance to
// the nearest of all segments.
TEST(Primitives, LongPolylineStrokesAsItsNearestSegment) {
  std::vector<art::P> ring;
  // The last point comes back round to the first, so 161 points make 160 segments and close the
  // ring. The 13-fold cosine ripples its sides, giving the segments varied directions.
  for (int i = 0; i <= 160; ++i) {
    const float a = i * 6.2831853f / 160;
    ring.push_back({150 + 120 * std::cos(a) + 9 * std::cos(a * 13), 150 + 100 * std::sin(a)});
  }
  art::Image stroked(300, 300), reference(300, 300);
  art::strokePolyline(stroked, ring, 5.5f, art::hex(0xD9AE43));
  // The reference takes the slow way, measuring every segment for each pixel. Its box reaches 4
  // pixels past the picture on each side, so the box itself cuts nothing off.
  art::fillShape(reference, -4, -4, 304, 304,
                 [&](float px, float py) {
                   float d = 1e9f;
                   for (std::size_t i = 1; i < ring.size(); ++i) d = std::min(d, art::sdSegment(px, py, ring[i - 1], ring[i]));
                   // Half the stroke width of 5.5 is subtracted, so the distance turns negative
                   // inside the stroke.
                   return d - 2.75f;
                 },
                 art::hex(0xD9AE43));
  // Without this, two empty pictures would pass as equal.
  EXPECT_GT(opaqueCount(stroked), 3000);
  EXPECT_EQ(stroked.rgba, reference.rgba);
}

TEST(Primitives, BlurKeepsTotalAlphaAndSpreadsIt) {
  art::Image img(64, 64);
  art::fillRect(img, 24, 24, 16, 16, art::hex(0xFF0000));
  auto total = [](const art::Image& i) {
    double s = 0;
    for (std::size_t k = 3; k < i.rgba.size(); k += 4) s += i.rgba[k];
    return s;
  };
  const double before = total(img);
  art::blur(img, 3);
  // The square starts with 16 x 16 x 255 = 65280 of alpha and lies 24 pixels from every border,
  // leaving the blur room to spread; about 653 may be lost or gained in rounding.
  EXPECT_NEAR(total(img), before, before * 0.01);
  // Column 21 is three pixels left of the square, which begins at 24, so alpha here can only have
  // come from the blur.
  EXPECT_GT(img.px(21, 32)[3], 0);
  EXPECT_EQ(img.px(21, 32)[0], 255);  // colour does not darken towards transparent neighbours
}

TEST(Catalogue, EveryPictureHasItsSizeAndVisiblePixels) {
  const art::Catalogue catalogue = art::catalogue();
  std::set<std::string> names;
  for (const auto& entry : catalogue) EXPECT_TRUE(names.insert(entry.first).second) << "twice: " << entry.first;
  // The first and last of each family: carpets, layers, waste, tools in both looks, interface, effects.
  for (const char* name : {"carpet1", "carpet24", "floor", "dustLayer", "soapFoam", "wastePaperBall", "wasteWrapper",
                           "vacuumBody", "vacuumHeadWorking", "dustbin", "dustbinWorking", "button", "iconGear",
                           "iconPlay", "starFilled", "starEmpty", "progressFill", "confetti", "dustPuff"})
    EXPECT_EQ(names.count(name), 1u) << "missing: " << name;
  for (const auto& [name, img] : catalogue) {
    SCOPED_TRACE(name);
    ASSERT_GT(img.w, 0);
    ASSERT_EQ(img.rgba.size(), static_cast<std::size_t>(img.w) * img.h * 4);
    // More than a fiftieth of the pixels must show: a 100 x 100 picture needs over 200.
    EXPECT_GT(opaqueCount(img), img.w * img.h / 50);
  }
}

TEST(Carpets, SameArgumentsGiveSameBytes) {
  EXPECT_EQ(art::carpet(1).rgba, art::carpet(1).rgba);
  EXPECT_EQ(art::dustLayer(200, 300, 4).rgba, art::dustLayer(200, 300, 4).rgba);
  EXPECT_NE(art::dustLayer(200, 300, 4).rgba, art::dustLayer(200, 300, 5).rgba);
}

// Compares each pair of designs once, at a reduced size. The designs count from 1 and the vector
// from 0, hence the + 1 in the message.
TEST(Carpets, EveryDesignLooksVisiblyDifferent) {
  std::vector<art::Image> carpets;
  for (int design = 1; design <= art::carpetDesigns(); ++design) carpets.push_back(art::carpet(design, 172, 248));
  for (std::size_t a = 0; a < carpets.size(); ++a)
    for (std::size_t b = a + 1; b < carpets.size(); ++b)
      EXPECT_GT(meanDifference(carpets[a], carpets[b]), 12) << "designs " << a + 1 << " and " << b + 1;
}

TEST(Carpets, RectangularBodiesAreSolidAndShapedOnesLeaveTransparentCorners) {
  for (int level : {1, 11, 19}) {
    const art::Image c = art::carpet(level, 300, 420);
    const int f = art::carpetFringe(420);
    // The scan stays one row clear of the fringe at both ends, where gaps between strands may be
    // transparent.
    for (int y = f + 1; y < 420 - f - 1; y += 7)
      for (int x = 0; x < 300; x += 7) ASSERT_EQ(c.px(x, y)[3], 255) << level << " at " << x << "," << y;
  }
  for (int level : {20, 21, 22, 23, 24}) {
    const art::Image c = art::carpet(level, 300, 420);
    // The corner is sampled below the fringe rows, so a clear pixel there comes from the outline
    // and not from a gap in a fringe.
    EXPECT_EQ(c.px(2, 2 + art::carpetFringe(420))[3], 0) << level;
    EXPECT_EQ(c.px(150, 210)[3], 255) << level;
  }
}

TEST(Carpets, DesignsOutsideTheRangeAreClamped) {
  EXPECT_EQ(art::carpet(0, 100, 140).rgba, art::carpet(1, 100, 140).rgba);
  EXPECT_EQ(art::carpet(99, 100, 140).rgba, art::carpet(art::carpetDesigns(), 100, 140).rgba);
}

TEST(Dirt, DustCoversTheWholeCarpetInsideItsSoftEdge) {
  const art::Image dust = art::dustLayer(300, 400, 1);
  // An 8-pixel border is left out for the soft edge; the check after the loop makes sure that the
  // edge really fades.
  for (int y = 8; y < 392; ++y)
    for (int x = 8; x < 292; ++x) ASSERT_GE(dust.px(x, y)[3], 240) << x << "," << y;
  EXPECT_LT(dust.px(0, 200)[3], 128);
}

TEST(Tools, SizeIsThePictureHeight) {
  EXPECT_EQ(art::brush(false, 110).h, 110);
  EXPECT_EQ(art::vacuumHead(true, 450).h, 450);
  EXPECT_GT(art::sprayGun(true).w, art::sprayGun(false).w);  // the jet needs room
}

}  // namespace

namespace {

// A cord meets each corded tool on the tool's own socket: the picture is opaque and dark
// (the socket's hole) right where the cord ends, at any size.
TEST(ToolSockets, EachSocketIsADarkOpaqueSpotOfItsPicture) {
  // Pairs each drawing function with the one giving its socket, so both are called with the same
  // size and must agree on where the socket lies.
  const struct {
    const char* name;
    art::Image (*draw)(bool, int);
    art::PixelOffset (*socket)(int);
  } cases[] = {
      {"vacuumBody", art::vacuumBody, art::vacuumBodySocket},
      {"vacuumHead", art::vacuumHead, art::vacuumHeadSocket},
      {"sprayGun", art::sprayGun, art::sprayGunSocket},
      {"airBlower", art::airBlower, art::airBlowerSocket},
  };
  for (const auto& c : cases)
    for (int size : {230, 260}) {
      const art::Image img = c.draw(false, size);
      const art::PixelOffset at = c.socket(size);
      // The socket is an offset from the picture's centre with y pointing up, while rows count
      // downwards, so y is subtracted: in a 100 x 200 picture, an offset of (10, 20) lands on
      // pixel (60, 80).
      const int x = static_cast<int>(img.w / 2.0f + at.x), y = static_cast<int>(img.h / 2.0f - at.y);
      ASSERT_TRUE(x >= 0 && x < img.w && y >= 0 && y < img.h) << c.name;
      const std::uint8_t* p = img.px(x, y);
      EXPECT_GT(p[3], 240) << c.name << " at " << size;
      // The three channels together must stay below 270, an average below 90 each.
      EXPECT_LT(p[0] + p[1] + p[2], 3 * 90) << c.name << " at " << size;
    }
}

}  // namespace

namespace {

// Weights the channels by the Rec. 709 luminance factors, applied to the stored values as they
// are. Fully transparent pixels are left out so that clear areas do not pull the mean down; a
// picture with no visible pixel gives 0.
double meanLuminance(const art::Image& img) {
  double sum = 0;
  std::size_t n = 0;
  for (std::size_t i = 0; i < img.rgba.size(); i += 4)
    if (img.rgba[i + 3] > 0) {
      sum += 0.2126 * img.rgba[i] + 0.7152 * img.rgba[i + 1] + 0.0722 * img.rgba[i + 2];
      ++n;
    }
  return n ? sum / static_cast<double>(n) : 0;
}

// The wet carpet reads as the same carpet soaked, the clean one as the same carpet brighter:
// both differ from it plainly, the way a player sees a stage change.
TEST(CarpetLooks, WetIsClearlyDarkerAndCleanClearlyBrighterThanTheCarpet) {
  const art::Image carpet = art::carpet(1, 860, 1240);
  // Takes rows 40 to 1199 of the carpet, dropping 40 at each end, to match the 860 x 1160 of the
  // two looks. meanDifference needs that equal size.
  art::Image body(860, 1160);
  for (int y = 0; y < body.h; ++y)
    for (int x = 0; x < body.w; ++x)
      std::copy_n(carpet.px(x, y + 40), 4, body.px(x, y));
  const double dry = meanLuminance(body);
  // With a dry mean of 100, the wet look must come out below 75 and the clean one above 105.
  EXPECT_LT(meanLuminance(art::wetLook(carpet, 860, 1160)), dry * 0.75);
  EXPECT_GT(meanLuminance(art::cleanLook(carpet, 860, 1160)), dry * 1.05);
  EXPECT_GT(meanDifference(art::cleanLook(carpet, 860, 1160), body), 12) << "in 0..255 per channel";
}

// Effects carry their own contrast: a dark part and a light part, so they read on any carpet.
TEST(EffectPictures, StarsAndPuffsHaveADarkPartAndStreaksAShadow) {
  const auto darkestAndBrightest = [](const art::Image& img) {
    double dark = 255, bright = 0;
    for (std::size_t i = 0; i < img.rgba.size(); i += 4) {
      // Faint pixels are skipped so that soft edges do not set the extremes. If none is solid
      // enough, the result stays at dark 255 and bright 0, which fails the checks below.
      if (img.rgba[i + 3] < 150) continue;
      const double l = (img.rgba[i] + img.rgba[i + 1] + img.rgba[i + 2]) / 3.0;
      dark = std::min(dark, l);
      bright = std::max(bright, l);
    }
    return std::pair{dark, bright};
  };
  const auto [starDark, starBright] = darkestAndBrightest(art::starParticle(64));
  EXPECT_LT(starDark, 110);
  EXPECT_GT(starBright, 220);
  EXPECT_LT(darkestAndBrightest(art::dustPuff(96)).first, 140);
  const auto [flowDark, flowBright] = darkestAndBrightest(art::airflow(320, 180));
  EXPECT_LT(flowDark, 200);
  EXPECT_GT(flowBright, 230);
}

}  // namespace

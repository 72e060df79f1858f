#include "art/carpet_design.h"

#include <algorithm>
#include <iterator>

#include "art/noise.h"

namespace art {

namespace {

// Field, border, light, gold, accent, dark: each palette has a light and a deep colour and a
// saturated one, so that its carpet stands apart from the grey-brown dust at every stage. Its
// "gold" is the metal of its lines: gold, pale gold, old gold, copper or silver. No two palettes
// share a pair of main colours that a role map would put on the same areas, so that carpets of
// one outline differ in colour whichever palettes and role maps they have (docs/endless.md,
// "Telling carpets apart").
constexpr CarpetPalette kPalettes[] = {
    {"Pomegranate", {0xA3242B, 0x1F4E5F, 0xF4E8D0, 0xB8922E, 0x4E9DA8, 0x3B0D12}},
    {"Midnight", {0x17264A, 0xB23A3A, 0xF2E6CC, 0xD4894A, 0x4F8FA6, 0x0B1226}},
    {"Saffron", {0xD99A2B, 0x2F7A78, 0xFBF0D9, 0xD4894A, 0x8AA8C8, 0x2A1C3D}},
    {"Teal garden", {0x1F6F6B, 0xD86F8A, 0xF6EEDC, 0xEFD48A, 0x8FC1B5, 0x0F3533}},
    {"Rose", {0xC45E6E, 0x2F5D46, 0xFBEFE6, 0xC9C6BD, 0x8AA8C8, 0x3A1A26}},
    {"Forest", {0x2F5D46, 0xA15C8C, 0xF4ECD8, 0xE3B04B, 0xF2A65A, 0x14281E}},
    {"Plum", {0x5B3A6B, 0x9CC08F, 0xF8EDE0, 0xC9C6BD, 0xE9A23B, 0x2A1733}},
    {"Coral sea", {0xE76F51, 0x3B2A5A, 0xFAF1E0, 0xF4A261, 0x2A9D8F, 0x16323C}},
    {"Ink and apricot", {0x2B2D42, 0xE08A5A, 0xF2E8D5, 0xB8922E, 0x9CC08F, 0x141521}},
    {"Sky", {0x3A78A8, 0xE08A5A, 0xFFF8EA, 0xC9C6BD, 0x7A2E3A, 0x17324D}},
    {"Olive", {0x6E7431, 0x1E3354, 0xFFF8EA, 0xEFD48A, 0xD9A441, 0x3A1218}},
    {"Emerald", {0x17624F, 0x7C1E2D, 0xF3E7CF, 0xEFD48A, 0xD86F8A, 0x0A2A22}},
    {"Terracotta", {0xC2572F, 0x2F3A5C, 0xF6EADA, 0xE3B04B, 0x6E8B74, 0x2C1810}},
    {"Mustard and wine", {0xE3A83A, 0x7C1E2D, 0xFAF3E3, 0xD4894A, 0x2F7A78, 0x0E1B2E}},
    {"Lilac", {0x7D6BA8, 0x24605E, 0xFBF5EC, 0xEFD48A, 0xF2A65A, 0x2B2345}},
    {"Cranberry and sage", {0x8C1C3A, 0x7FAF8A, 0xF6EEDF, 0xC9C6BD, 0x2E4F6E, 0x3A0A1A}},
    {"Copper", {0xA0522D, 0x2F7A78, 0xF5E9D3, 0xEFD48A, 0x8FC1B5, 0x2B150B}},
    {"Aqua", {0x2A8C9E, 0x3B2A5A, 0xFFF9EE, 0xE3B04B, 0xE4572E, 0x123E47}},
    {"Mulberry", {0x5E1A3A, 0x9CC08F, 0xF6E9D4, 0xB8922E, 0x3E7CB1, 0x2A0A1A}},
    {"Lapis", {0x23408E, 0x8FC1B5, 0xF5EEDC, 0xB8922E, 0xD86F8A, 0x101D45}},
};
constexpr int kPaletteCount = static_cast<int>(std::size(kPalettes));

// Every 8 seeds hold three rectangles and one of each shape, in an order of their own.
constexpr Outline kOutlineSlots[] = {Outline::Rectangle, Outline::Rectangle, Outline::Rectangle, Outline::Runner,
                                     Outline::Round,     Outline::Oval,      Outline::Star,      Outline::Hide};
constexpr int kOutlineSlotCount = static_cast<int>(std::size(kOutlineSlots));
constexpr int kMedallionCount = 4;
// Which palette colour paints each role: the palette as it stands, or with its ground swapped for
// its border, its accent or its light colour, or its border for its accent. These change the
// largest areas. The two maps that swap in the accent also swap the metal and the light colour
// (cream lines, metal details), so that no two maps share both the border and the lines: those
// are most of a shaped carpet.
constexpr std::array<Role, kRoles> kRoleMaps[] = {
    {kField, kBorder, kLight, kGold, kAccent, kDark},
    {kBorder, kField, kLight, kGold, kAccent, kDark},
    {kAccent, kBorder, kGold, kLight, kField, kDark},
    {kField, kAccent, kGold, kLight, kBorder, kDark},
    {kLight, kBorder, kField, kGold, kAccent, kDark},
    {kLight, kAccent, kBorder, kGold, kField, kDark},
};
constexpr int kRoleMapCount = static_cast<int>(std::size(kRoleMaps));
// Each outline slot, palette and role map comes in two structures (for rectangles and runners:
// one classic, one modern).
constexpr int kStructures = 2;
constexpr int kPerSlot = kPaletteCount * kRoleMapCount * kStructures;
constexpr std::uint32_t kCombinations = kOutlineSlotCount * kPerSlot;

// The slot of `seed` among the 8 of its group: a shuffle keyed by the group.
int slotOf(std::uint32_t seed) {
  std::array<int, kOutlineSlotCount> order{};
  for (int i = 0; i < kOutlineSlotCount; ++i) order[i] = i;
  Rng rng(hash32(seed / kOutlineSlotCount) ^ 0x2c1b3au);
  for (int i = kOutlineSlotCount - 1; i > 0; --i) {
    const int j = rng.below(i + 1);
    std::swap(order[i], order[j]);
  }
  return order[seed % kOutlineSlotCount];
}

// The main choices of `seed`. Within a block of 1,920 seeds, group g (of 8) gives each slot a
// palette, role map and structure, a different one for each g: the palette steps by 3 from one
// group to the next and by 7 from one slot to the next, so that neighbouring carpets and the next
// carpet of the same outline differ in their main colours. Carpets of one outline, palette and
// role map differ in their structure: another field pattern and another medallion. Returns the
// variant: a rectangle's place among the rectangles of its group (its field and the breadth of
// its border), or a shape's structure.
int chooseCombination(CarpetDesign& d, std::uint32_t seed) {
  const int slot = slotOf(seed);
  const int g = static_cast<int>(seed % kCombinations / kOutlineSlotCount);
  const std::uint32_t block = hash32(seed / kCombinations);
  d.outline = kOutlineSlots[slot];
  int sameOutlineBefore = 0;
  for (int i = 0; i < slot; ++i) sameOutlineBefore += kOutlineSlots[i] == d.outline;
  const int r = g % kPaletteCount, q = g / kPaletteCount;  // q: 0..11
  d.palette = static_cast<int>((3 * r + 7 * slot + block % kPaletteCount) % kPaletteCount);
  const int roleMap = static_cast<int>((q + r + (block >> 8)) % kRoleMapCount);
  const int structure = (q / kRoleMapCount + r + sameOutlineBefore) % kStructures;
  d.roles = kRoleMaps[roleMap];
  const std::uint32_t base =
      hash32(static_cast<std::uint32_t>(d.outline) * 131u + static_cast<std::uint32_t>(d.palette) * 7u + roleMap);
  const bool framed = d.outline == Outline::Rectangle || d.outline == Outline::Runner;
  // Rectangles: three classic fields and three modern ones, one for each slot.
  const int variant = framed ? sameOutlineBefore : structure;
  if (framed && structure == 1)
    d.field = static_cast<FieldPattern>(kClassicFields + (base % kModernFields + variant * 5) % kModernFields);
  else
    d.field = static_cast<FieldPattern>((base % kClassicFields + variant * 3) % kClassicFields);
  d.medallion = static_cast<Medallion>(((base >> 8) % kMedallionCount + variant) % kMedallionCount);
  d.bricks = structure == 1;
  return variant;
}

template <class T, std::size_t N>
T pick(Rng& rng, const T (&options)[N]) {
  return options[rng.below(static_cast<int>(N))];
}

Motif anyMotif(Rng& rng) { return static_cast<Motif>(rng.below(7)); }

void chooseSize(CarpetDesign& d, Rng& rng) {
  switch (d.outline) {
    case Outline::Rectangle:
      d.widthPx = 820 + 20 * rng.below(6);
      d.heightPx = std::clamp(static_cast<int>(d.widthPx * rng.range(1.34f, 1.5f)) / 20 * 20, 1160, 1300);
      break;
    case Outline::Runner: d.widthPx = 860, d.heightPx = 1300; break;
    case Outline::Round:
    case Outline::Star: d.widthPx = d.heightPx = 920 + 20 * rng.below(2); break;
    case Outline::Oval: d.widthPx = 880, d.heightPx = 1220; break;
    case Outline::Hide: d.widthPx = 900, d.heightPx = 1240; break;
  }
}

// How wide the main band of motifs is, a share of the carpet's width. The three rectangles of
// every 8 seeds have three breadths, so that two rectangles in the same colours differ in how
// much border they show; a star keeps its band narrow, or its points would hold nothing else.
struct MainBand {
  float narrowest, widest;
};
MainBand mainBandOf(Outline outline, int rectangleSlot) {
  static constexpr MainBand kRectangles[] = {{0.085f, 0.11f}, {0.115f, 0.14f}, {0.06f, 0.08f}};
  switch (outline) {
    case Outline::Rectangle: return kRectangles[rectangleSlot];
    case Outline::Runner: return kRectangles[0];
    case Outline::Star: return {0.05f, 0.08f};
    default: return {0.06f, 0.12f};
  }
}

// Every draw from `rng` is a statement of its own: compilers order the arguments of a call
// differently, and two draws in one call would give another design on another platform.
void chooseBands(CarpetDesign& d, Rng& rng, int variant) {
  const bool ringed = d.outline != Outline::Rectangle && d.outline != Outline::Runner;
  auto add = [&](BandKind kind, float width, Role ground, Role ink) {
    d.bands[d.bandCount++] = {kind, width, ground, ink, anyMotif(rng)};
  };
  static constexpr BandKind kMinor[] = {BandKind::Reciprocal, BandKind::Teeth, BandKind::Zigzag, BandKind::Plain};
  static constexpr Role kMinorGrounds[] = {kLight, kAccent, kGold, kDark};
  const BandKind outer = pick(rng, kMinor);
  Role ground = pick(rng, kMinorGrounds);
  add(outer, rng.range(0.026f, 0.036f), ground, ground == kLight || ground == kGold ? kDark : kLight);
  const Role mainInk = rng.below(2) ? kLight : kGold;
  const MainBand main = mainBandOf(d.outline, variant);
  add(BandKind::Motifs, rng.range(main.narrowest, main.widest), kBorder, mainInk);
  if (rng.below(3) > 0) {
    ground = pick(rng, kMinorGrounds);
    const BandKind inner = pick(rng, kMinor);
    add(inner, rng.range(0.022f, 0.032f), ground, ground == kLight || ground == kGold ? kDark : kLight);
  }
  if (!ringed && rng.below(3) == 0) add(BandKind::Reciprocal, rng.range(0.022f, 0.03f), kDark, kGold);
}

// No border, or one thin frame in a deep colour with a light line inside it.
void chooseFrame(CarpetDesign& d, Rng& rng) {
  if (rng.below(3) == 0) return;
  const Role ground = rng.below(2) ? kDark : kBorder;
  const float width = rng.range(0.035f, 0.065f);
  d.bands[d.bandCount++] = {BandKind::Frame, width, ground, kLight, Motif::Rosette};
}

// A classic field's stripes take every colour of the palette, a modern one's three.
void chooseStripes(CarpetDesign& d, Rng& rng) {
  static constexpr Role kClassic[] = {kField, kLight, kAccent, kGold, kDark, kBorder};
  static constexpr Role kModern[] = {kField, kLight, kAccent};
  const Role* colours = d.modern() ? kModern : kClassic;
  const int colourCount = d.modern() ? 3 : 6;
  d.stripeCount = 3 + rng.below(4);
  float total = 0;
  Role last = kRoles;
  for (int i = 0; i < d.stripeCount; ++i) {
    Role c;
    do c = i == 0 ? kField : colours[rng.below(colourCount)];
    while (c == last);
    last = c;
    const float w = i == 0 ? rng.range(0.18f, 0.32f) : rng.range(0.04f, 0.24f);
    const bool dotted = !d.modern() && (i == 0 || (w > 0.09f && rng.below(2) == 0));
    d.stripes[i] = {w, c, dotted};
    total += w;
  }
  for (int i = 0; i < d.stripeCount; ++i) d.stripes[i].width /= total;
}

}  // namespace

const CarpetPalette* carpetPalettes() { return kPalettes; }
int carpetPaletteCount() { return kPaletteCount; }

Rgba CarpetDesign::colour(Role role) const { return hex(kPalettes[palette].colours[roles[role]]); }

CarpetDesign carpetDesignFor(std::uint32_t seed) {
  CarpetDesign d;
  d.seed = seed;
  const int variant = chooseCombination(d, seed);
  Rng rng(hash32(seed) ^ 0x51ed27u);
  chooseSize(d, rng);
  if (d.modern()) {
    chooseFrame(d, rng);
  } else if (d.outline != Outline::Hide) {
    chooseBands(d, rng, variant);
  }
  d.motif = anyMotif(rng);
  do d.secondMotif = anyMotif(rng);
  while (d.secondMotif == d.motif);
  static constexpr int kCells[] = {3, 4, 5, 5, 6, 7};
  d.cells = pick(rng, kCells);
  static constexpr int kLobes[] = {8, 10, 12, 14, 16};
  d.lobes = pick(rng, kLobes);
  d.centrepiece = d.field == FieldPattern::Medallion || d.shaped() || rng.below(2) == 0;
  d.centrepiece = d.centrepiece && !d.modern() && d.outline != Outline::Hide;
  if (d.field == FieldPattern::Stripes || d.field == FieldPattern::Bands) chooseStripes(d, rng);
  d.patches = rng.range(5.2f, 7.6f);
  d.legs = rng.range(0.38f, 0.6f);
  d.starInner = rng.range(0.62f, 0.8f);
  d.starTurned = rng.below(2) == 1;
  d.medallionSize = rng.range(0.8f, 1.15f);
  return d;
}

}  // namespace art

#pragma once
// Carpets made from a seed, for the levels after the hand-made ones: a design as data (outline,
// border bands, field pattern, motifs, palette), all of it chosen from one 32-bit seed, and its
// picture, drawn from the design alone. The same seed gives the same design and the same picture
// bytes on every machine: the choices are integer arithmetic on the seed, and the drawing keeps
// to float arithmetic that every platform rounds alike (see steady_math.h).
#include <array>
#include <cstdint>

#include "art/image.h"

namespace art {

enum class Outline { Rectangle, Runner, Round, Oval, Star, Hide };
// The first seven are the classic fields, framed by bands of motifs; the others are the modern
// ones, two or three plain colours with no border or one thin frame.
enum class FieldPattern {
  Medallion, Lattice, Stripes, Chevrons, Diamonds, Tiles, Scattered,
  Waves, Checks, Arcs, Mosaic, Bands, Grid
};
inline constexpr int kClassicFields = 7, kModernFields = 6;
enum class Motif { Rosette, Star, NordicStar, SteppedDiamond, HookedDiamond, Cross, Blossom };
// How the main medallion of a field (and of a shaped carpet's centre) is outlined.
enum class Medallion { Lobed, Star, Stepped, Diamond };
// Frame: a plain band with one thin line along its inner edge, the border of modern carpets.
enum class BandKind { Motifs, Reciprocal, Teeth, Zigzag, Plain, Frame };

// Palette roles: every colour of a design is one of these.
enum Role : std::uint8_t { kField, kBorder, kLight, kGold, kAccent, kDark, kRoles };

struct CarpetPalette {
  const char* name;
  std::array<std::uint32_t, kRoles> colours;  // 0xRRGGBB by role
};

// One border band, from the outside in; `width` is a share of the carpet's width.
struct BorderBand {
  BandKind kind = BandKind::Plain;
  float width = 0.05f;
  Role ground = kDark, ink = kGold;
  Motif motif = Motif::Rosette;
};

// One stripe of a striped field, from the field's middle outwards (mirrored on the other side).
struct Stripe {
  float width = 0.1f;  // share of the field's half height
  Role colour = kField;
  bool dotted = false;  // a row of small diamonds along it
};

struct CarpetDesign {
  static constexpr int kMaxBands = 4, kMaxStripes = 6;
  std::uint32_t seed = 0;
  Outline outline = Outline::Rectangle;
  int widthPx = 860, heightPx = 1240;  // the level's carpet picture
  int palette = 0;                     // index into carpetPalettes()
  std::array<Role, kRoles> roles{};    // colour role -> the palette role that paints it
  int bandCount = 0;
  std::array<BorderBand, kMaxBands> bands{};
  FieldPattern field = FieldPattern::Medallion;
  Motif motif = Motif::Rosette;        // the field's repeated motif
  Motif secondMotif = Motif::Blossom;  // small fillers between, and alternating ones
  int cells = 5;                       // repeats across the field's width
  Medallion medallion = Medallion::Lobed;
  int lobes = 12;
  bool centrepiece = false;  // a medallion over a repeating field
  float medallionSize = 1;   // its size against the usual one
  int stripeCount = 0;
  std::array<Stripe, kMaxStripes> stripes{};
  // The hide's patchwork: patches across its width, rows offset by half a patch (bricks) or not,
  // and its legs' reach (a share of the body's radius).
  float patches = 6.5f;
  bool bricks = false;
  float legs = 0.5f;
  float starInner = 0.72f;  // the star's inner corners, a share of its points' radius
  bool starTurned = false;  // two points either side of the top instead of one at the top

  bool modern() const { return field >= FieldPattern::Waves; }

  // Every outline but the rectangle is cut to its shape; its dirt covers the whole picture (the
  // runner keeps fringe rows on its narrow strip, as the hand-made one does).
  bool shaped() const { return outline != Outline::Rectangle; }
  Rgba colour(Role role) const;
};

const CarpetPalette* carpetPalettes();
int carpetPaletteCount();

// The design of `seed`. Within any 1,920 consecutive seeds from a multiple of 1,920, no two share
// their outline, palette, roles and field pattern all at once; every 8 consecutive seeds from a
// multiple of 8 hold three rectangles and one of each other outline.
CarpetDesign carpetDesignFor(std::uint32_t seed);

// The design's picture at its own size, in the form of a hand-made level's carpet picture (see
// carpet.h): a rectangle or runner with fringe rows, a shaped carpet transparent around its outline.
Image carpet(const CarpetDesign& design);
// The same at any size (a thumbnail keeps the proportions of the full picture).
Image carpet(const CarpetDesign& design, int w, int h);

}  // namespace art

/*
 * Compares level rows with what their scenes need and words each mismatch as an instruction for
 * editing the tables. levelGaps takes one row, gets the counts its chain calls for from two small
 * helpers and runs independent tests, so one row can yield several lines. numberingGaps looks at
 * the order across rows. Both only read and return text; an empty vector means no gap.
 */
#include "scenes/level_check.h"

#include <algorithm>

#include "art/carpet.h"
#include "tools/tool_levels.h"

namespace loom {

namespace {

// These paths are only message text, so a moved table needs its path changed here by hand.
constexpr const char* kRoster = "src/core/level_roster.cpp";
constexpr const char* kCarpets = "src/core/level_values.cpp";

// Waste places the chain needs: the vacuum's quota, or one for the scrap picker to take.
std::size_t wasteNeeded(const LevelRow& row) {
  // The picker counts down the pieces actually placed, so the quota does not matter here.
  if (row.chain == Chain::Scrap) return 1;
  // Clamped before the cast: a quota of -1 would otherwise wrap to a huge unsigned count.
  return static_cast<std::size_t>(std::max(row.wasteQuota, 0));
}

std::size_t piecesNeeded(const LevelRow& row) {
  // With 0 the size test in levelGaps cannot fail.
  return row.chain == Chain::Dustbin ? static_cast<std::size_t>(tool_levels::kDustbinPieces) : 0;
}

}  // namespace

std::vector<std::string> levelGaps(const LevelRow& row) {
  const std::string level = "level " + std::to_string(row.level) + ": ";
  const LevelSceneValues& values = row.scene;
  std::vector<std::string> gaps;
  // levelCarpetPicture ignores carpetDesign when the seed is nonzero.
  const bool handMadeDesign = values.designSeed == 0;  // a generated design is drawn for any seed
  if (handMadeDesign && (values.carpetDesign < 1 || values.carpetDesign > art::carpetDesigns()))
    gaps.push_back(level + "carpet design " + std::to_string(values.carpetDesign) + " is not one of the " +
                   std::to_string(art::carpetDesigns()) + " designs; give it a row in kCarpetSizes in " + kCarpets +
                   " or add the design to src/art/carpet_designs.h");
  if (values.wastePlaces.size() < wasteNeeded(row))
    gaps.push_back(level + "its chain collects " + std::to_string(wasteNeeded(row)) + " waste pieces but the carpet has " +
                   std::to_string(values.wastePlaces.size()) + " waste places; add spots to kWasteSpots in " + kCarpets +
                   " or lower its wasteQuota in " + kRoster);
  if (values.piecePlaces.size() < piecesNeeded(row))
    gaps.push_back(level + "its dustbin takes " + std::to_string(piecesNeeded(row)) + " broken pieces but the carpet has " +
                   std::to_string(values.piecePlaces.size()) + " piece places; add spots to kPieceSpots in " + kCarpets);
  return gaps;
}

std::vector<std::string> numberingGaps(std::span<const LevelRow> rows) {
  std::vector<std::string> gaps;
  int expected = 1;
  for (const LevelRow& row : rows) {
    if (row.level != expected)
      gaps.push_back("level " + std::to_string(row.level) + ": the roster row after level " + std::to_string(expected - 1) +
                     " must be level " + std::to_string(expected) + "; number the rows of makeRoster() in " + kRoster +
                     " from 1 without gaps");
    // Counting on from the row's own number reports a jump once: 1, 2, 4, 5 gives one line, for 4.
    expected = row.level + 1;
  }
  return gaps;
}

}  // namespace loom

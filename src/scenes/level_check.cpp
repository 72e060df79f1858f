/*
 * Compares one level's roster row with its scene values and controller and returns a line of text
 * for each shortfall; an empty list lets the level be registered. The one-argument form looks both
 * up and passes them to the three-argument form, which collects gaps instead of stopping at the
 * first, except where there are no scene values to read.
 */
#include "scenes/level_check.h"

#include <algorithm>

#include "art/carpet.h"
#include "level/level_classes.h"
#include "tools/tool_levels.h"

namespace loom {

namespace {

// Waste places the chain needs: the vacuum's quota, or one for the scrap picker to take.
std::size_t wasteNeeded(const LevelRow& row) {
  // Returns before the quota is read, so a Scrap row with a quota of 0 still needs one place.
  if (row.chain == Chain::Scrap) return 1;
  // Clamped before the cast: a quota of -1 would otherwise become a huge unsigned number that no
  // carpet could meet.
  return static_cast<std::size_t>(std::max(row.wasteQuota, 0));
}

std::size_t piecesNeeded(const LevelRow& row) {
  return row.chain == Chain::Dustbin ? static_cast<std::size_t>(tool_levels::kDustbinPieces) : 0;
}

}  // namespace

std::vector<std::string> levelGaps(const LevelRow& row, const LevelSceneValues* values, bool hasController) {
  const std::string level = "level " + std::to_string(row.level) + ": ";
  std::vector<std::string> gaps;
  if (!hasController)
    gaps.push_back(level + "no controller class; add GeneralCarpet" + std::to_string(row.level) +
                   "Script to src/level/level_classes.h, its class and its entry in LevelClasses");
  if (!values) {
    // Returns here because the checks below dereference values; a missing controller is already in
    // the list.
    gaps.push_back(level + "no scene values; add its row to kCarpetSizes in src/scenes/level_values.cpp");
    return gaps;
  }
  // Designs count from 1 up to and including carpetDesigns(), so 0 is a gap.
  if (values->carpetDesign < 1 || values->carpetDesign > art::carpetDesigns())
    gaps.push_back(level + "carpet design " + std::to_string(values->carpetDesign) + " is not one of the " +
                   std::to_string(art::carpetDesigns()) + " designs; set one in its kCarpetSizes row in src/scenes/level_values.cpp" +
                   " or add the design to src/art/carpet_designs.h");
  if (values->wastePlaces.size() < wasteNeeded(row))
    gaps.push_back(level + "its chain collects " + std::to_string(wasteNeeded(row)) + " waste pieces but the carpet has " +
                   std::to_string(values->wastePlaces.size()) + " waste places; add spots to kWasteSpots in " +
                   "src/scenes/level_values.cpp or lower its wasteQuota in src/core/level_roster.cpp");
  // For chains other than Dustbin the need is 0, which no size is below.
  if (values->piecePlaces.size() < piecesNeeded(row))
    gaps.push_back(level + "its dustbin takes " + std::to_string(piecesNeeded(row)) + " broken pieces but the carpet has " +
                   std::to_string(values->piecePlaces.size()) + " piece places; add spots to kPieceSpots in " +
                   "src/scenes/level_values.cpp");
  return gaps;
}

std::vector<std::string> levelGaps(const LevelRow& row) {
  return levelGaps(row, findLevelSceneValues(row.level), hasLevelController(row.level));
}

}  // namespace loom

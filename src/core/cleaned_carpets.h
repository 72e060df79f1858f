#pragma once
// The collection: every carpet the player has finished, as the progress keys already say (a
// hand-made level's own key holds its number once it is done, "Endless" the highest endless level
// finished, "DailyCarpet.Done.YYYYMMDD" each finished day). Nothing else is kept; pictures are
// drawn again from each carpet's row.
#include <string>
#include <vector>

namespace eng {
class PreferenceStore;
}

namespace loom {

struct LevelRow;

struct CleanedCarpet {
  enum class Kind { Level, Endless, Day };
  Kind kind = Kind::Level;
  int number = 0;  // the level, or the day's date as YYYYMMDD
  bool operator==(const CleanedCarpet&) const = default;
};

// Every cleaned carpet: the hand-made ones in roster order, then the endless ones, then the
// carpets of the day, oldest first.
std::vector<CleanedCarpet> cleanedCarpets(const eng::PreferenceStore& prefs);

// The collection's entry for the carpet of `row`.
CleanedCarpet cleanedCarpetOf(const LevelRow& row);

// What a card calls it: "Level 7", "Endless 31", "Carpet of 3 February 2027".
std::string carpetName(const CleanedCarpet& carpet);
// Stars a cleaned carpet has earned: the whole bar's.
inline constexpr int kCleanedStars = 6;

}  // namespace loom

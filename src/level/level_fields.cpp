/*
 * Works out which scene references a level cannot do without and reports by name those still
 * unset. The needed object fields are a fixed set shared by all levels plus whatever the level's
 * script mentions, gathered by walking its steps. That set is then matched against a table pairing
 * fields with names, and the table decides the order of the report. Stars, particles and a few
 * other fields are tested directly, some only for certain chains. Nothing on the controller is
 * changed.
 */
#include "level/level_fields.h"

#include <algorithm>


namespace loom {

namespace {

using LC = LevelController;

// Ties a member pointer to its spelling, since C++ gives no way to get a field's name back from
// the pointer.
struct NamedObject {
  const char* name;
  ObjectField field;
};
// An object field used by a script is reported only if it has a row here, so a new field needs one
// too.
constexpr NamedObject kObjectFields[] = {
    {"AllCarpets", &LC::AllCarpets},     {"VacumeMachine", &LC::VacumeMachine}, {"VacumeMoveObj", &LC::VacumeMoveObj},
    {"StartPoint", &LC::StartPoint},     {"Brush", &LC::Brush},                 {"Watersapray", &LC::Watersapray},
    {"WaterLayer", &LC::WaterLayer},     {"Ketchup", &LC::Ketchup},             {"Wiper", &LC::Wiper},
    {"MaskingWater", &LC::MaskingWater}, {"AirBlur", &LC::AirBlur},             {"CleanCarpet", &LC::CleanCarpet},
    {"MaskingDust", &LC::MaskingDust},   {"_filingBar", &LC::_filingBar},       {"NextBtn", &LC::NextBtn},
    {"CheckInternet", &LC::CheckInternet}, {"PermissionForAd", &LC::PermissionForAd},
    {"youAreRewarded", &LC::youAreRewarded}, {"SkipLevel", &LC::SkipLevel},
    {"VacumeSound", &LC::VacumeSound},   {"BrushSound", &LC::BrushSound},       {"ShowerSound", &LC::ShowerSound},
    {"WiperSound", &LC::WiperSound},     {"AirBlurSound", &LC::AirBlurSound},   {"MaskingSoap", &LC::MaskingSoap},
    {"Soap", &LC::Soap},                 {"SoapSound", &LC::SoapSound},         {"SoapMachine", &LC::SoapMachine},
    {"SoapMoveObj", &LC::SoapMoveObj},   {"MaskSoap", &LC::MaskSoap},           {"SOAP", &LC::SOAP},
    {"SmallPapers", &LC::SmallPapers},   {"FeetDirt", &LC::FeetDirt},           {"Scrap", &LC::Scrap},
    {"dUSTBIN", &LC::dUSTBIN},
};
// Every level shows these, whatever its chain: the carpet, the wet layer the spray uncovers,
// the bar and the interface.
constexpr ObjectField kEveryLevel[] = {&LC::AllCarpets, &LC::MaskingWater, &LC::_filingBar, &LC::NextBtn,
                                       &LC::CheckInternet, &LC::PermissionForAd, &LC::youAreRewarded, &LC::SkipLevel};

// Depth-first walk that appends each object field once. Steps without an object, such as a banner,
// add nothing themselves. The search is linear because member pointers compare for equality but
// have no ordering.
void collect(const Steps& steps, std::vector<ObjectField>& used) {
  for (const Step& step : steps) {
    if (step.object && std::find(used.begin(), used.end(), step.object) == used.end()) used.push_back(step.object);
    // Steps nested under a tween count as well: a tool shown only after a slide ends is still
    // needed.
    collect(step.then, used);
  }
}

}  // namespace

std::vector<std::string> unsetFields(const StageChainController& c) {
  std::vector<ObjectField> used(std::begin(kEveryLevel), std::end(kEveryLevel));
  // Each operation's list is visited, so an After step needs no following: its target operation is
  // covered by this loop.
  for (const Steps& steps : c.script().operations) collect(steps, used);

  std::vector<std::string> unset;
  // Looping over the table rather than `used` keeps the order independent of the script.
  for (const NamedObject& f : kObjectFields)
    if (std::find(used.begin(), used.end(), f.field) != used.end() && !(c.*f.field)) unset.push_back(f.name);
  // Stars are named by zero-based slot, so an unset third star reads "Stars[2]".
  for (std::size_t i = 0; i < c.Stars.size(); ++i)
    if (!c.Stars[i]) unset.push_back("Stars[" + std::to_string(i) + "]");
  if (!c.mainCamera) unset.push_back("mainCamera");
  if (!c.SettingBtn) unset.push_back("SettingBtn");
  // Play steps carry a particle and no object, so collect never sees particles and they are tested
  // by hand.
  if (!c.winPartice) unset.push_back("winPartice");
  if (!c.TaskComplete) unset.push_back("TaskComplete");
  if (!c.DustParticle) unset.push_back("DustParticle");
  if (!c.WaterParticle) unset.push_back("WaterParticle");
  const Chain chain = c.row().chain;
  const bool soapLevel = chain == Chain::Soap || chain == Chain::SoapMachine;
  if (soapLevel && !c.BubbleParticle) unset.push_back("BubbleParticle");
  // HideWaste names no field in its step, so the scrap chain's list is checked here, and reported
  // as a whole when empty.
  if (chain == Chain::Scrap && c.AllWastedObj.empty()) unset.push_back("AllWastedObj");
  return unset;
}

}  // namespace loom

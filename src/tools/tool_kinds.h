#pragma once
// One description per tool kind: how the game tells the kind apart (its object's name, or the
// tag of the broken pieces), the level content field its kit fills, what a press switches on
// and a release off (its held look), the sound it makes, and what it works on (the tag its
// contact handler touches and how the bot moves it there). Dragging, the contact handlers, the
// motion sound, the scene builder, the bot and the sound synthesis read these rows instead of
// comparing names of their own.
#include "art/soap_sound.h"
#include "art/sounds.h"
#include "core/level_content.h"
#include "tools/tool_levels.h"

namespace loom {

// What a press starts and a release stops, besides the lift every held tool gets (it draws on
// top and its collider becomes a trigger).
enum class HeldEffect {
  None,
  Bubbles,  // the controller's BubbleParticle and child 3, on the levels `effectOn` names
  Dust,     // the controller's DustParticle, on the levels `effectOn` names
  Jet,      // the spray jet: the water particle, and the tilt on the levels that tilt the gun
  Airflow,  // the blower's airflow (children 1 and 2) or its gust (child 3), shown on press and release alike
};

// What a release does to the sound manager's loop channels.
enum class ReleaseLoop { Keep, Stop, StopOther, Slow };

struct HeldLook {
  bool idleStops = false;  // the idle motion stops while the tool is held and resumes at the release
  HeldEffect effect = HeldEffect::None;
  bool (*effectOn)(int level) = nullptr;  // levels that get the Bubbles or Dust effect
  ReleaseLoop release = ReleaseLoop::Keep;
};

// How the bot moves the tool while it is the draggable one.
enum class BotPath {
  Sweep,     // rows across the carpet's layers and the objects tagged `surface`
  PickEach,  // to each object tagged `surface` in turn, nearest first, then rows as for Sweep
  IntoBin,   // onto the dustbin
};

// The tool's working sound, made once per process (scenes/game_sounds.h).
struct ToolSound {
  const char* clip = "";  // the clip's name; empty: silent
  art::Pcm (*synthesize)() = nullptr;
};

struct ToolKind {
  const char* name = "";                                   // the object name that tells the kind apart
  const char* tag = "";                                    // or, when set, the tag (the broken pieces share one)
  LevelContent::ObjectRef LevelContent::*field = nullptr;  // the content field its kit fills with the tool
  HeldLook held;
  ToolSound sound;
  const char* surface = "";  // tag of the objects its contact handler works; empty: only the dirt layers
  BotPath bot = BotPath::Sweep;
  bool pickedUp = true;  // the player picks it up and drags it
};

namespace tool_kinds {

// The soap tool's bottle, a brush head ("UpperSide") held in the vacuum's place.
inline constexpr ToolKind kSoapTool{
    .name = "UpperSide",
    .field = &LevelContent::VacumeMoveObj,
    .held = {.idleStops = true, .effect = HeldEffect::Bubbles, .effectOn = tool_levels::brushBubbles},
    .sound = {"soap-tool", art::soapPumpLoop}};
inline constexpr ToolKind kDustBrush{.name = "DustBrush",
                                     .field = &LevelContent::Brush,
                                     .held = {.idleStops = true,
                                              .effect = HeldEffect::Dust,
                                              .effectOn = tool_levels::anyLevel,
                                              .release = ReleaseLoop::Stop},
                                     .sound = {"brush", art::brushLoop},
                                     .surface = "Dust"};
inline constexpr ToolKind kSprayGun{
    .name = "Nozzle",
    .field = &LevelContent::Watersapray,
    .held = {.idleStops = true, .effect = HeldEffect::Jet, .release = ReleaseLoop::StopOther},
    .sound = {"spray", art::sprayLoop},
    .surface = "water"};
inline constexpr ToolKind kWiper{.name = "Wiper",
                                 .field = &LevelContent::Wiper,
                                 .held = {.idleStops = true, .release = ReleaseLoop::Slow},
                                 .sound = {"wiper", art::wiperLoop}};
// The air blower ("Blur") leaves its idle motion to its airflow.
inline constexpr ToolKind kBlower{.name = "Blur",
                                  .field = &LevelContent::AirBlur,
                                  .held = {.effect = HeldEffect::Airflow},
                                  .sound = {"blower", art::blowerLoop},
                                  .surface = "clean"};
inline constexpr ToolKind kSoapMachine{
    .name = "SoapUpperSide",
    .field = &LevelContent::SoapMoveObj,
    .held = {.idleStops = true, .effect = HeldEffect::Bubbles, .effectOn = tool_levels::soapMachineBubbles},
    .sound = {"soap-machine", art::soapMachineLoop}};
inline constexpr ToolKind kScrap{.name = "Scrap",
                                 .field = &LevelContent::Scrap,
                                 .held = {.idleStops = true},
                                 .sound = {"pickup", art::pickup},
                                 .surface = "Waste",
                                 .bot = BotPath::PickEach};
// The pieces are named BrokenPiece1, BrokenPiece2 and so on, and told apart by their tag.
inline constexpr ToolKind kBrokenPiece{
    .name = "BrokenPiece", .tag = "Break", .held = {.idleStops = true}, .bot = BotPath::IntoBin};
// The vacuum's suction head on its hose; its body slides in with it and is no tool of its own.
inline constexpr ToolKind kVacuum{.name = "CollisionObj",
                                  .field = &LevelContent::VacumeMoveObj,
                                  .sound = {"vacuum", art::vacuumLoop},
                                  .surface = "Waste",
                                  .bot = BotPath::PickEach};
// The dustbin is not dragged: the broken pieces are dropped on it.
inline constexpr ToolKind kDustbin{
    .name = "DustBin", .field = &LevelContent::dUSTBIN, .surface = "Break", .pickedUp = false};

// Every kind, in the order dragging tests them: names first, then tags.
inline constexpr const ToolKind* kAll[] = {&kSoapTool,    &kDustBrush, &kSprayGun,    &kWiper,  &kBlower,
                                           &kSoapMachine, &kScrap,     &kBrokenPiece, &kVacuum, &kDustbin};
}  // namespace tool_kinds

// The kind of `tool`: the first row whose name it carries, else the first whose tag it carries;
// nullptr for an object that is no tool.
const ToolKind* toolKindOf(const eng::SceneObject& tool);
// Whether `object` is of `kind`.
bool isKind(const eng::SceneObject& object, const ToolKind& kind);

}  // namespace loom

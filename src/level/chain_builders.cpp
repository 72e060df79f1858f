/*
 * Turns a roster row into the stage script of its chain: for each operation, a list of steps that
 * the level controller plays. Steps in one list start together, and what must wait for a slide is
 * nested in that slide's own list, so the nesting gives the order in time. Where an exit operation
 * retires a tool, it sends the tool away and leads on to the next one, at once or through a timed
 * Waiting1, or to the completion. Builder holds the stages that several chains share, and
 * buildChain picks the chain function by the row.
 */
#include "level/chain_builders.h"

namespace loom {

namespace {

using namespace steps;
using LC = LevelController;
using eng::Ease;

constexpr eng::Vec3 kCarpetFull{1, 1, 1};
constexpr float kFirstSlide = 0.5f;   // the first tool's slide-in, on every level
constexpr float kBrushSecond = 1.5f;  // the brush's slide-in where it is the second tool
constexpr float kWaitingDelay = 0.4f;

// Appends `extra` to `list` when `when` holds.
void addIf(Steps& list, bool when, Steps extra) {
  if (when) list.insert(list.end(), extra.begin(), extra.end());
}

// The row is held by reference and must outlive the builder. Operations that a chain does not fill
// get no steps from it, as SoapMachioneWorkOut in all chains but the soap machine's.
struct Builder {
  const LevelRow& row;
  LevelScript script;
  float T() const { return row.slideSeconds; }

  explicit Builder(const LevelRow& r) : row(r) { script.level = r.level; }
  Steps& at(Operation op) { return script.operations[static_cast<int>(op)]; }

  // The opening every chain shares: markers, banner and the carpet's scale-in, then `first`.
  Steps opening(Steps first) {
    // These two run at once, while `first` waits for the one-second scale to end, so no tool comes
    // in over a carpet that is still growing.
    Steps s = {lineDraw(row.startLineDraw), banner()};
    s.push_back(scale(&LC::AllCarpets, kCarpetFull, 1.0f, Ease::OutElastic, std::move(first)));
    return s;
  }

  Steps stopLoopIfAny() { return row.stopsLoopChannels ? Steps{stopLoop()} : Steps{}; }
  Steps stopOtherLoopIfAny() { return row.stopsLoopChannels ? Steps{stopOtherLoop()} : Steps{}; }

  // The blower comes in after the wiper has left, with its thread as the row says.
  Steps blowerComesIn() {
    // The blower is made draggable on arrival, so that a drag and the slide do not both move it.
    Steps arrived = {show(&LC::AirBlurSound), makeDraggable(&LC::AirBlur), show(&LC::CleanCarpet)};
    addIf(arrived, row.blowerThreadAt == Moment::Arrival, {createThread()});
    Steps s = {slide(&LC::AirBlur, row.blowerRest, T(), Ease::OutElastic, std::move(arrived))};
    // In the outer list, so the thread is made while the blower is still sliding; a moment other
    // than these two makes no thread.
    addIf(s, row.blowerThreadAt == Moment::SlideStart, {createThread()});
    return s;
  }

  // The last stage of chains 1-19: the drag lock and the blower's thread stay as they are.
  void blurOut() {
    at(Operation::BlurOut) = {hide(&LC::AirBlurSound), retire(&LC::AirBlur, false)};
    // The test is always true: the list itself is empty when the row stops no loop channels.
    addIf(at(Operation::BlurOut), true, stopOtherLoopIfAny());
    at(Operation::BlurOut).push_back(workBar(5));
    at(Operation::BlurOut).push_back(slide(&LC::AirBlur, row.blowerExit, T(), Ease::Linear, {complete()}));
  }

  // WiperOut of the vacuum, scrap, soap and soap-machine chains.
  void wiperOut() {
    Steps& s = at(Operation::WiperOut);
    // Retiring comes before the exit slide, so that a drag still going on and the slide do not
    // both move the wiper.
    s = {hide(&LC::WiperSound), retire(&LC::Wiper)};
    addIf(s, true, stopLoopIfAny());
    s.push_back(play(&LC::winPartice));
    s.push_back(workBar(4));
    s.push_back(slide(&LC::Wiper, row.wiperExit, T(), Ease::Linear, blowerComesIn()));
  }

  // The vacuum body slides out and its head and hint go; the vacuum and dustbin chains.
  void vacuumOut() {
    Steps& s = at(Operation::VacumeOut);
    s = {retire(&LC::VacumeMoveObj)};
    addIf(s, true, stopLoopIfAny());
    // Nothing here waits for the body's slide: the head goes at once and Waiting1 follows 0.1 s
    // later, so with slideSeconds 0.5 the brush sets out while the body is still leaving.
    s.insert(s.end(), {slide(&LC::VacumeMachine, kOffRight, T(), Ease::Linear), hide(&LC::VacumeSound),
                       remove(&LC::VacumeMoveObj), remove(&LC::StartPoint), play(&LC::winPartice), workBar(1),
                       lineDraw(3), after(0.1f, Operation::Waiting1)});
  }

  // The brush comes in second (1.5 s, out-elastic); `threadGoes` removes the vacuum's thread first.
  void brushSecond(bool threadGoes) {
    // The chains that give the vacuum a thread remove it here, as vacuumOut leaves it in place;
    // the scrap chain never made one and passes false.
    Steps& s = at(Operation::Waiting1);
    s.clear();
    addIf(s, threadGoes, {removeThread()});
    s.push_back(slide(&LC::Brush, kToolRest, kBrushSecond, Ease::OutElastic,
                      {show(&LC::BrushSound), makeDraggable(&LC::Brush), show(&LC::Watersapray)}));
  }

  // BrushOut, the spray stage and the wiper's arrival of the vacuum, scrap and dustbin chains.
  void brushToWiper() {
    // Carpet and bar change when the spray arrives rather than when the brush leaves, so the dust
    // mask goes and the ketchup's collider comes on only once the spray can be used.
    Steps sprayArrived = {show(&LC::ShowerSound), makeDraggable(&LC::Watersapray), show(&LC::WaterLayer),
                          enableCollider(&LC::Ketchup), hide(&LC::MaskingDust), workBar(2)};
    Steps brushLeft = {slide(&LC::Watersapray, row.sprayRest, T(), Ease::OutElastic, std::move(sprayArrived))};
    addIf(brushLeft, row.sprayThread, {createThread()});
    Steps& brushOut = at(Operation::BrushOut);
    brushOut = {hide(&LC::BrushSound), retire(&LC::Brush)};
    addIf(brushOut, true, stopLoopIfAny());
    brushOut.push_back(play(&LC::winPartice));
    brushOut.push_back(slide(&LC::Brush, kOffRight, T(), Ease::Linear, std::move(brushLeft)));

    Steps wiperArrived = {show(&LC::WiperSound), makeDraggable(&LC::Wiper), hide(&LC::WaterLayer)};
    addIf(wiperArrived, row.chain != Chain::Dustbin, {show(&LC::AirBlur)});
    Steps& sprayOut = at(Operation::SaprayOut);
    sprayOut = {hide(&LC::ShowerSound), retire(&LC::Watersapray)};
    addIf(sprayOut, true, stopOtherLoopIfAny());
    // Three cases: with a spray thread, the thread goes and the attacher's stop is cleared;
    // without one, the stop alone is cleared; the scrap chain without one touches neither.
    if (row.sprayThread)
      sprayOut.push_back(removeThread());
    else if (row.chain != Chain::Scrap)
      sprayOut.push_back(clearStop());
    sprayOut.insert(sprayOut.end(), {play(&LC::winPartice), workBar(3)});
    // The wiper starts only after the spray has left. With slideSeconds 0.5 it arrives, and can be
    // dragged, 1 s after this operation begins.
    sprayOut.push_back(slide(&LC::Watersapray, row.sprayExit, T(), Ease::Linear,
                             {slide(&LC::Wiper, row.wiperRest, T(), Ease::OutElastic, std::move(wiperArrived))}));
  }
};

}  // namespace

LevelScript vacuumChain(const LevelRow& row) {
  Builder b(row);
  // Once the carpet has scaled in, the slide takes 0.5 s and Waiting comes 0.4 s after its start,
  // so the thread and the drag are added 0.1 s before the vacuum is at rest.
  b.at(Operation::Start) = b.opening({
      slide(&LC::VacumeMachine, kVacuumRest, kFirstSlide, eng::kDefaultEase),
      show(&LC::VacumeSound),
      after(kWaitingDelay, Operation::Waiting),
  });
  b.at(Operation::Waiting) = {createThread(), addDrag(&LC::VacumeMoveObj)};
  b.vacuumOut();
  b.brushSecond(true);
  b.brushToWiper();
  b.wiperOut();
  b.blurOut();
  // `script` is a member of a local, so a plain return would copy it; hence the move.
  return std::move(b.script);
}

LevelScript scrapChain(const LevelRow& row) {
  Builder b(row);
  b.at(Operation::Start) = b.opening({
      slide(&LC::Scrap, kVacuumRest, kFirstSlide, eng::kDefaultEase),
      after(kWaitingDelay, Operation::Waiting),
  });
  b.at(Operation::Waiting) = {addDrag(&LC::Scrap)};
  // The picker vanishes at once: it is deleted, not slid out.
  b.at(Operation::VacumeOut) = {retire(&LC::Scrap), remove(&LC::Scrap), play(&LC::winPartice), workBar(1),
                                lineDraw(3), after(0.1f, Operation::Waiting1)};
  b.brushSecond(false);
  b.brushToWiper();
  b.wiperOut();
  b.blurOut();
  return std::move(b.script);
}

LevelScript dustbinChain(const LevelRow& row) {
  Builder b(row);
  const bool soundAtStart = row.vacuumSoundAt == Moment::SlideStart;
  // No Waiting is scheduled here: the chain stands still until VacumeCome is run, which ends the
  // dustbin's stage.
  b.at(Operation::Start) = b.opening({slide(&LC::dUSTBIN, kVacuumRest, kFirstSlide, eng::kDefaultEase)});
  Steps vacuumArrived;
  addIf(vacuumArrived, row.vacuumSoundAt == Moment::Arrival, {show(&LC::VacumeSound)});
  // The vacuum's sound has three possible moments, counted from the start of its slide: at once,
  // after 0.4 s in Waiting, or after 0.5 s on arrival.
  Steps binLeft = {slide(&LC::VacumeMachine, kVacuumRest, kFirstSlide, eng::kDefaultEase, std::move(vacuumArrived))};
  addIf(binLeft, soundAtStart, {show(&LC::VacumeSound)});
  binLeft.push_back(after(kWaitingDelay, Operation::Waiting));
  b.at(Operation::VacumeCome) = {slide(&LC::dUSTBIN, kDustbinExit, kFirstSlide, eng::kDefaultEase, std::move(binLeft))};
  b.at(Operation::Waiting) = {createThread(), addDrag(&LC::VacumeMoveObj)};
  addIf(b.at(Operation::Waiting), row.vacuumSoundAt == Moment::InWaiting, {show(&LC::VacumeSound)});
  b.vacuumOut();
  b.brushSecond(true);
  b.brushToWiper();
  // There is no blower: the wiper's exit ends the level and fills the bar to the end.
  b.at(Operation::WiperOut) = {hide(&LC::WiperSound), retire(&LC::Wiper), play(&LC::winPartice), workBar(5),
                               slide(&LC::Wiper, row.wiperExit, b.T(), Ease::Linear, {complete()})};
  return std::move(b.script);
}

LevelScript soapChain(const LevelRow& row) {
  Builder b(row);
  const float T = b.T();
  // One choice serves both the show on arrival and the hide in VacumeOut, so the sound that starts
  // is the one that stops.
  const ObjectField soapSound = row.soapSoundsThroughVacuum ? &LC::VacumeSound : &LC::SoapSound;

  Steps brushArrived;
  addIf(brushArrived, row.brushSoundAt == Moment::Arrival, {show(&LC::BrushSound)});
  // Waiting, which makes the brush draggable, is timed from the slide's end here or from its start
  // below: with slideSeconds 0.5, at 0.9 s or at 0.4 s.
  addIf(brushArrived, row.waitingAfter == Moment::Arrival, {after(kWaitingDelay, Operation::Waiting)});
  Steps first = {slide(&LC::Brush, row.brushStart, T, eng::kDefaultEase, std::move(brushArrived))};
  addIf(first, row.brushSoundAt == Moment::SlideStart, {show(&LC::BrushSound)});
  addIf(first, row.waitingAfter == Moment::SlideStart, {after(kWaitingDelay, Operation::Waiting)});
  b.at(Operation::Start) = b.opening(std::move(first));

  b.at(Operation::Waiting) = {makeDraggable(&LC::Brush)};
  addIf(b.at(Operation::Waiting), row.brushSoundAt == Moment::InWaiting, {show(&LC::BrushSound)});

  // The soap tool uses the vacuum's body and head, so the stage begun here ends in VacumeOut.
  b.at(Operation::BrushOut) = {
      hide(&LC::BrushSound), retire(&LC::Brush), hide(&LC::MaskingDust), play(&LC::winPartice), workBar(1),
      slide(&LC::Brush, kOffRight, T, Ease::Linear,
            {
                slide(&LC::VacumeMachine, row.soapToolPoint, T, Ease::OutElastic,
                      {show(soapSound), makeDraggable(&LC::VacumeMoveObj), show(&LC::MaskingSoap)}),
                createThread(),
            }),
  };

  // removeThread must come before the timed Waiting1, which may make the spray's own thread:
  // deletion goes by name and takes one object, so two threads must not stand at once.
  b.at(Operation::VacumeOut) = {
      hide(soapSound),          retire(&LC::VacumeMoveObj),
      slide(&LC::VacumeMachine, kOffRight, T, Ease::Linear),
      remove(&LC::VacumeMoveObj), remove(&LC::StartPoint),
      hide(&LC::MaskingSoap),   show(&LC::Soap),
      show(&LC::WaterLayer),    removeThread(),
      lineDraw(3),              play(&LC::winPartice),
      show(&LC::Watersapray),   workBar(2),
      after(kWaitingDelay, Operation::Waiting1),
  };

  Steps& waiting1 = b.at(Operation::Waiting1);
  addIf(waiting1, row.sprayThread, {clearStop(), createThread()});
  waiting1.push_back(slide(&LC::Watersapray, row.sprayRest, T, Ease::OutElastic,
                           {show(&LC::ShowerSound), makeDraggable(&LC::Watersapray)}));

  Steps& sprayOut = b.at(Operation::SaprayOut);
  sprayOut = {hide(&LC::ShowerSound), retire(&LC::Watersapray), play(&LC::winPartice), workBar(3)};
  addIf(sprayOut, row.hidesWasteAtSpray, {hideWaste()});
  sprayOut.push_back(row.sprayThread ? removeThread() : clearStop());
  sprayOut.push_back(slide(&LC::Watersapray, row.sprayExit, T, Ease::Linear,
                           {slide(&LC::Wiper, row.wiperRest, T, Ease::OutElastic,
                                  {show(&LC::WiperSound), makeDraggableOnce(&LC::Wiper),
                                   hide(&LC::WaterLayer), hide(&LC::Soap), show(&LC::AirBlur)})}));

  if (row.wiperDeletedAfterLeaving) {
    // The wet layer and the wiper go once it has left; only then does the stage count.
    Steps left = {hide(&LC::MaskingWater), remove(&LC::Wiper), play(&LC::winPartice), workBar(4)};
    for (Step& s : b.blowerComesIn()) left.push_back(std::move(s));
    b.at(Operation::WiperOut) = {hide(&LC::WiperSound), retire(&LC::Wiper),
                                 slide(&LC::Wiper, row.wiperExit, T, Ease::Linear, std::move(left))};
  } else {
    b.wiperOut();
  }
  b.blurOut();
  return std::move(b.script);
}

LevelScript soapMachineChain(const LevelRow& row) {
  Builder b(row);
  Steps first = {slide(&LC::VacumeMachine, kVacuumRest, kFirstSlide, eng::kDefaultEase)};
  addIf(first, row.vacuumSoundAt == Moment::SlideStart, {show(&LC::VacumeSound)});
  first.push_back(after(kWaitingDelay, Operation::Waiting));
  b.at(Operation::Start) = b.opening(std::move(first));

  b.at(Operation::Waiting) = {createThread(), addDrag(&LC::VacumeMoveObj)};
  addIf(b.at(Operation::Waiting), row.vacuumSoundAt == Moment::InWaiting, {show(&LC::VacumeSound)});

  // The exit takes 0.5 s and Waiting1 follows after 0.4 s, so the brush starts during the vacuum's
  // last 0.1 s. The thread is removed here, not in Waiting1 as in the vacuum chain.
  b.at(Operation::VacumeOut) = {hide(&LC::VacumeSound),   retire(&LC::VacumeMoveObj),
                                slide(&LC::VacumeMachine, kOffRight, kFirstSlide, Ease::Linear),
                                remove(&LC::VacumeMoveObj), remove(&LC::StartPoint),
                                play(&LC::winPartice),    removeThread(),
                                workBar(1),               after(kWaitingDelay, Operation::Waiting1)};

  b.at(Operation::Waiting1) = {
      lineDraw(1),
      slide(&LC::Brush, kToolRest, kBrushSecond, Ease::OutElastic,
            {show(&LC::BrushSound), makeDraggable(&LC::Brush), show(&LC::SoapMachine)}),
  };

  // The bar is not moved at once; step 2 is asked for when the soap machine arrives. The thread is
  // made as that machine sets out.
  b.at(Operation::BrushOut) = {
      hide(&LC::BrushSound), retire(&LC::Brush), play(&LC::winPartice), hide(&LC::MaskingDust),
      slide(&LC::Brush, kOffRight, b.T(), Ease::Linear,
            {
                slide(&LC::SoapMachine, kToolRest, b.T(), Ease::OutElastic,
                      {show(&LC::SoapSound), makeDraggable(&LC::SoapMoveObj), show(&LC::MaskSoap), workBar(2)}),
                createThread(),
            }),
  };

  Steps sprayArrived = {show(&LC::ShowerSound), makeDraggable(&LC::Watersapray), show(&LC::WaterLayer)};
  addIf(sprayArrived, row.washesPapersAndFeet, {enableCollider(&LC::SmallPapers), enableCollider(&LC::FeetDirt)});
  sprayArrived.insert(sprayArrived.end(), {workBar(2)});
  // The soap machine's thread is removed at once and the spray's is made after the machine has
  // left, so the two do not overlap.
  b.at(Operation::SoapMachioneWorkOut) = {
      hide(&LC::SoapSound), retire(&LC::SoapMoveObj), play(&LC::winPartice), removeThread(), lineDraw(5),
      hide(&LC::MaskSoap),  show(&LC::SOAP),          show(&LC::Watersapray),
      slide(&LC::SoapMachine, kOffRight, b.T(), Ease::Linear,
            {slide(&LC::Watersapray, row.sprayRest, b.T(), Ease::OutElastic, std::move(sprayArrived)), createThread()}),
  };

  Steps& sprayOut = b.at(Operation::SaprayOut);
  sprayOut = {hide(&LC::ShowerSound), retire(&LC::Watersapray), play(&LC::winPartice), workBar(3)};
  addIf(sprayOut, row.hidesWasteAtSpray, {hideWaste()});
  sprayOut.push_back(slide(&LC::Watersapray, row.sprayExit, b.T(), Ease::Linear,
                           {slide(&LC::Wiper, row.wiperRest, b.T(), Ease::OutElastic,
                                  {makeDraggableOnce(&LC::Wiper), show(&LC::WiperSound), hide(&LC::WaterLayer),
                                   show(&LC::AirBlur)})}));
  b.wiperOut();
  b.blurOut();
  return std::move(b.script);
}

LevelScript buildChain(const LevelRow& row) {
  switch (row.chain) {
    case Chain::Vacuum: return vacuumChain(row);
    case Chain::Soap: return soapChain(row);
    case Chain::SoapMachine: return soapMachineChain(row);
    case Chain::Scrap: return scrapChain(row);
    case Chain::Dustbin: return dustbinChain(row);
  }
  // Reached only with a chain value that the switch does not list; such a row plays as a vacuum
  // chain.
  return vacuumChain(row);
}

}  // namespace loom

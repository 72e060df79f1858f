// The level-1 scene: every field the level controller reads is set, and the objects carry the
// names, tags, children and starting states that the tools and the canvas rely on.
#include <gtest/gtest.h>

#include "canvas/TavrinMasking.h"
#include "canvas/terynaam.h"
#include "core/game_session.h"
#include "core/SoundManager.h"
#include "level/StageChainController.h"
#include "scenes/level_layout.h"
#include "tools/DragObjects.h"
#include "scenes/scenes.h"
#include "support/harness.h"

namespace {

using loom::StageChainController;
using loom::LevelController;

// Loads the level 1 scene afresh for each test. A fatal failure in SetUp keeps the test body from
// running, so the tests use `controller` without checking it again.
class Level1Scene : public Harness {
 protected:
  void SetUp() override {
    Harness::SetUp();
    // Registration has to come before load(), which finds the scene by its name.
    loom::registerLevelScenes();
    load("CarpetCleaningScene");
    // The cast gives null if level 1 runs on another kind of controller, so the assertion below
    // checks the type as well as the presence.
    controller = dynamic_cast<StageChainController*>(loom::levelController(engine(), 1));
    ASSERT_NE(controller, nullptr);
  }
  // Screen pixel (origin bottom left) of a tool's resting place, given as a local position
  // below the tool rack.
  eng::Vec3 screenOfRest(eng::Vec3 local) {
    return engine().mainCamera()->worldToScreen(find("Tools")->localToWorld().apply(local));
  }
  StageChainController* controller = nullptr;
};

// Pairs a pointer to member with its name, so that one loop can check the whole table and a
// failure still says which field is unset.
struct ObjectField {
  const char* name;
  LevelController::ObjectRef LevelController::*field;
};

TEST_F(Level1Scene, EveryObjectFieldOfTheControllerIsSet) {
  const ObjectField fields[] = {
      {"AllCarpets", &LevelController::AllCarpets},     {"VacumeMachine", &LevelController::VacumeMachine},
      {"VacumeMoveObj", &LevelController::VacumeMoveObj}, {"StartPoint", &LevelController::StartPoint},
      {"Brush", &LevelController::Brush},               {"Watersapray", &LevelController::Watersapray},
      {"WaterLayer", &LevelController::WaterLayer},     {"Ketchup", &LevelController::Ketchup},
      {"Wiper", &LevelController::Wiper},               {"MaskingWater", &LevelController::MaskingWater},
      {"AirBlur", &LevelController::AirBlur},           {"CleanCarpet", &LevelController::CleanCarpet},
      {"MaskingDust", &LevelController::MaskingDust},   {"_filingBar", &LevelController::_filingBar},
      {"NextBtn", &LevelController::NextBtn},           {"CheckInternet", &LevelController::CheckInternet},
      {"PermissionForAd", &LevelController::PermissionForAd}, {"youAreRewarded", &LevelController::youAreRewarded},
      {"SkipLevel", &LevelController::SkipLevel},       {"VacumeSound", &LevelController::VacumeSound},
      {"BrushSound", &LevelController::BrushSound},     {"ShowerSound", &LevelController::ShowerSound},
      {"WiperSound", &LevelController::WiperSound},     {"AirBlurSound", &LevelController::AirBlurSound},
  };
  for (const ObjectField& f : fields) EXPECT_TRUE(controller->*f.field) << f.name;
  // Stars, camera, settings button and particles are checked apart from the table, which holds
  // only single ObjectRef members.
  for (const auto& star : controller->Stars) EXPECT_TRUE(star);
  EXPECT_TRUE(controller->mainCamera);
  EXPECT_TRUE(controller->SettingBtn);
  for (auto particle : {controller->DustParticle, controller->WaterParticle, controller->TaskComplete, controller->winPartice})
    EXPECT_TRUE(particle);
  // Level 1 counts its waste into this list as the vacuum collects it, so it starts empty.
  EXPECT_TRUE(controller->AllWastedObj.empty());
}

TEST_F(Level1Scene, ToolsCarryTheNamesAndChildrenTheirBehavioursLookFor) {
  EXPECT_EQ(controller->VacumeMoveObj->name, "CollisionObj");
  EXPECT_NE(controller->VacumeMoveObj->get<eng::BoxCollider2D>(), nullptr);
  EXPECT_EQ(controller->Brush->name, "DustBrush");
  EXPECT_EQ(controller->Watersapray->name, "Nozzle");
  EXPECT_EQ(controller->Wiper->name, "Wiper");
  EXPECT_EQ(controller->AirBlur->name, "Blur");

  eng::SceneObject& gun = *controller->Watersapray;
  // Child 4 can only exist if child 3 does, so this one guard covers both lookups below. The order
  // of the children matters: inserting one ahead of them would shift the looks to other indices.
  ASSERT_NE(gun.child(4), nullptr);
  EXPECT_TRUE(gun.child(3)->activeSelf());   // resting look
  EXPECT_FALSE(gun.child(4)->activeSelf());  // spraying look
  eng::SceneObject& blower = *controller->AirBlur;
  ASSERT_NE(blower.child(2), nullptr);
  EXPECT_FALSE(blower.child(1)->activeSelf());
  EXPECT_FALSE(blower.child(2)->activeSelf());

  // Tools that come in later wait switched off until the controller needs them.
  EXPECT_FALSE(gun.activeSelf());
  EXPECT_FALSE(blower.activeSelf());
  for (auto sound : {controller->VacumeSound, controller->BrushSound, controller->ShowerSound, controller->WiperSound,
                     controller->AirBlurSound})
    EXPECT_FALSE(sound->activeSelf()) << sound->name;
}

TEST_F(Level1Scene, ToolsWaitOffScreenAndRestWithinReachOfTheRightThumb) {
  // Only the tool's own position is tested here, not its edges, so a wide sprite could still reach
  // into the view while this passes.
  for (auto tool : {controller->VacumeMachine, controller->Brush, controller->Wiper})
    EXPECT_GT(engine().mainCamera()->worldToScreen(tool->position()).x, eng::kScreenWidth) << tool->name;
  for (eng::Vec3 rest : {eng::Vec3{2.6f, 3.61f, 0}, eng::Vec3{3.6f, 3.61f, 0}}) {
    const eng::Vec3 s = screenOfRest(rest);
    EXPECT_GT(s.x, eng::kScreenWidth * 0.5f);
    EXPECT_LT(s.x, eng::kScreenWidth);
    EXPECT_GT(s.y, 250.0f);  // above the banner strip, tool and all
    EXPECT_LT(s.y, eng::kScreenHeight * 0.3f);
  }
}

// The head becomes draggable while the body is still sliding in, so its home lies a little
// right of where the body's slide leaves it; the ring marks that home, and a released head
// glides back into it.
TEST_F(Level1Scene, TheHintRingSitsOnTheHeadsHomeAndTheReleasedHeadGlidesIntoIt) {
  eng::SceneObject& head = *controller->VacumeMoveObj;
  eng::SceneObject& ring = *controller->StartPoint;
  // Waits until the drag behaviour has started, because OrgPos is read right after. The body is
  // still sliding at that moment, which is why the home is copied now and compared once the slide
  // is over.
  ASSERT_TRUE(runUntil([&] { return head.get<loom::DragObjects>() && head.get<loom::DragObjects>()->started(); }, 4));
  const eng::Vec3 home = head.get<loom::DragObjects>()->OrgPos;
  runSeconds(0.5);  // the body has arrived
  EXPECT_NEAR(controller->VacumeMachine->localPosition.x, 3.6f, 1e-4f);
  EXPECT_GT(home.x - (head.position().x), 0.1f) << "the home lies right of the head's place on the arrived body";
  EXPECT_NEAR(ring.position().x, home.x, 1e-4f);
  EXPECT_NEAR(ring.position().y, home.y, 1e-4f);

  // The head is dragged well away in two moves and let go, so ending on the ring shows that it
  // travelled back and did not merely stay there.
  press(head.position().xy());
  moveTo({-2, 12});
  moveTo({-1, 11});
  release();
  runSeconds(1.5);
  EXPECT_NEAR(head.position().x, ring.position().x, 0.01f);
  EXPECT_NEAR(head.position().y, ring.position().y, 0.01f);
}

// The vacuum is picked up anywhere on its body too, or a finger's width beside it; the head
// then moves with the finger from where it was, and its collider, the part that works, stays
// the size of the head.
TEST_F(Level1Scene, TheBodyOrJustBesideTheVacuumPicksUpTheHeadWhereItIs) {
  eng::SceneObject& head = *controller->VacumeMoveObj;
  eng::SceneObject& body = *controller->VacumeMachine;
  ASSERT_TRUE(runUntil([&] { return head.get<loom::DragObjects>() && head.get<loom::DragObjects>()->started(); }, 4));
  runSeconds(0.5);  // the body has arrived
  // Kept from before the first press, to show that the wider grab area is not made by enlarging
  // the head's working collider.
  const eng::Vec2 headSize = head.get<eng::BoxCollider2D>()->size;
  eng::Vec2 corners[4];
  body.get<eng::SpriteRenderer>()->corners(corners);
  // Corner 1 lies on the right edge and corner 0 on the top edge, so the cases below can be placed
  // relative to the sprite's real outline.
  const float right = corners[1].x, top = corners[0].y;
  const float margin = loom::layout::kGrabMargin;
  struct Case {
    const char* where;
    eng::Vec2 at;
    bool picks;
  };
  // The presses at 0.9 of the margin fall just inside the grab area. The last lies 1.2 margins out
  // on both axes, so neither direction alone brings it within reach. The points are computed once,
  // before the loop, which relies on the body staying where it has arrived.
  for (const Case c : {Case{"on the body", body.position().xy(), true},
                       Case{"beside its right edge", {right + margin * 0.9f, body.position().y}, true},
                       Case{"above it", {body.position().x, top + margin * 0.9f}, true},
                       Case{"further off", {right + margin * 1.2f, top + margin * 1.2f}, false}}) {
    runSeconds(1.5);  // home again
    const eng::Vec3 before = head.position();
    press(c.at);
    // The move is relative to the press, so the head has to shift by (-3, 5) wherever it was
    // picked up. A head that jumped to the finger would add the distance between the two and fail.
    moveTo(c.at + eng::Vec2{-3, 5});
    // Measured before the release, since a released head starts gliding home.
    const eng::Vec3 moved = head.position() - before;
    release();
    if (c.picks) {
      EXPECT_NEAR(moved.x, -3, 0.01f) << c.where;
      EXPECT_NEAR(moved.y, 5, 0.01f) << c.where;
    } else {
      // The finger travels about 5.8 units, so a limit of 0.2 clearly separates a head left alone
      // from one that was picked up.
      EXPECT_LT(moved.length(), 0.2f) << c.where;
    }
    EXPECT_EQ(head.get<eng::BoxCollider2D>()->size.x, headSize.x) << c.where;
  }
}

// The live cord runs from the socket it leaves (the vacuum body's, then the floor outlet) to the
// socket of the tool in play, drawn behind the tool; once the blower has slid out, nothing of
// its cord is left on screen.
TEST_F(Level1Scene, CordsRunBetweenSocketsBehindTheToolAndGoWithTheirTools) {
  // Looks the thread up again on each call, because the stages replace it; a reference kept from
  // one stage must not be used in the next.
  const auto cord = [&]() -> eng::LineRenderer& {
    eng::SceneObject* thread = engine().findWithTag("Thread");
    EXPECT_NE(thread, nullptr);
    return *thread->get<eng::LineRenderer>();
  };
  // The sorting layer decides first and the order only within one layer: orders 4 and 5 on the
  // same layer put the line below, while 5 and 5 do not. Layers are compared by index because
  // their names carry no order.
  const auto drawnBelow = [&](const eng::LineRenderer& line, const eng::SceneObject& tool) {
    const auto* look = tool.get<eng::SpriteRenderer>();
    const int lineLayer = engine().sortingLayerIndex(line.sortingLayer), toolLayer = engine().sortingLayerIndex(look->sortingLayer);
    return lineLayer < toolLayer || (lineLayer == toolLayer && line.sortingOrder < look->sortingOrder);
  };
  // The last point of the line is the tool's end and the first is the end at the socket it leaves.
  // The ASSERT inside returns from this lambda only, so the test itself goes on after a missing
  // socket.
  const auto expectEndsOn = [&](const eng::LineRenderer& line, eng::SceneObject& tool, const char* what) {
    eng::SceneObject* socket = nullptr;
    for (eng::SceneObject* child : tool.children())
      if (child->name == "HosePoint") socket = child;
    ASSERT_NE(socket, nullptr) << what;
    EXPECT_LT((line.points.back() - socket->position()).length(), 0.02f) << what;
  };
  ASSERT_TRUE(runUntil([&] { return engine().findWithTag("Thread"); }, 4));
  runSeconds(0.2);
  eng::SceneObject& body = *controller->VacumeMachine;
  // The offset is the socket's place relative to the body's position, so it has to change together
  // with the body's art.
  EXPECT_LT((cord().points.front() - (body.position() + eng::Vec3{-0.096f, 0.385f, 0})).length(), 0.05f)
      << "the cord leaves from the vacuum body's socket";
  expectEndsOn(cord(), *controller->VacumeMoveObj, "vacuum head");
  EXPECT_FALSE(drawnBelow(cord(), body)) << "the cord lies over the body it leaves";
  EXPECT_TRUE(drawnBelow(cord(), *controller->VacumeMoveObj));

  // The stage is ended by calling the controller directly, which spares the test from cleaning the
  // carpet. The same is done for each later tool.
  controller->VacumeOut();
  step();
  ASSERT_NE(engine().findWithTag("Thread"), nullptr) << "the thread itself is removed a moment later";
  EXPECT_FALSE(cord().enabled()) << "the cord goes with the head, not hanging where it was";
  // A tool receives its DragObjects only when its stage begins, so the component's presence is the
  // sign that the next stage may be ended in turn.
  ASSERT_TRUE(runUntil([&] { return controller->Brush->get<loom::DragObjects>(); }, 3));
  controller->BrushOut();
  ASSERT_TRUE(runUntil([&] { return controller->Watersapray->get<loom::DragObjects>(); }, 3));
  press(controller->Watersapray->position().xy());  // a press moves the threads to the drag layer
  moveTo({0, 10});
  expectEndsOn(cord(), *controller->Watersapray, "spray gun");
  EXPECT_TRUE(cord().enabled());
  // Compared with child 4, the spraying look, rather than the gun itself, since that is the sprite
  // in question while the gun is held.
  EXPECT_TRUE(drawnBelow(cord(), *controller->Watersapray->child(4)));
  // The press is ended before the stage is, so that it does not carry over to the wiper.
  release();
  controller->SaprayOut();
  ASSERT_TRUE(runUntil([&] { return controller->Wiper->get<loom::DragObjects>(); }, 3));
  controller->WiperOut();
  ASSERT_TRUE(runUntil([&] { return controller->AirBlur->get<loom::DragObjects>(); }, 3));
  step();
  expectEndsOn(cord(), *controller->AirBlur, "blower");
  EXPECT_TRUE(cord().enabled());
  EXPECT_TRUE(drawnBelow(cord(), *controller->AirBlur));

  controller->BlurOut();
  runSeconds(0.6);
  // A margin that grows with the line's width is taken off each point, so the cord's thickness has
  // to clear the right edge too, not just its middle.
  for (const eng::Vec3& p : cord().points)
    EXPECT_GT(engine().mainCamera()->worldToScreen(p).x - cord().startWidth * 60, eng::kScreenWidth)
        << "no cord is left on screen after the blower";
}

TEST_F(Level1Scene, LayersStartAsTheStagesNeedThem) {
  eng::SceneObject& dust = *controller->MaskingDust;
  auto* canvas = dust.get<loom::TavrinMasking>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_NE(dust.get<loom::terynaam>(), nullptr);
  EXPECT_TRUE(canvas->IsRemove);
  EXPECT_TRUE(canvas->isFollowObject);
  // Compares the objects themselves: the dust mask has to follow the brush and the wet mask the
  // wiper. Swapping the two would let a tool work on the wrong layer.
  EXPECT_EQ(canvas->objectToFollow.get(), controller->Brush.get());
  EXPECT_TRUE(dust.activeInHierarchy());

  eng::SceneObject& wet = *controller->MaskingWater;
  auto* wiperCanvas = wet.get<loom::TavrinMasking>();
  ASSERT_NE(wiperCanvas, nullptr);
  EXPECT_TRUE(wiperCanvas->IsRemove);
  EXPECT_EQ(wiperCanvas->objectToFollow.get(), controller->Wiper.get());
  EXPECT_FALSE(wet.activeSelf());

  eng::SceneObject& water = *controller->WaterLayer;
  EXPECT_EQ(water.tag, "water");
  EXPECT_FALSE(water.activeSelf());
  eng::SceneObject& clean = *controller->CleanCarpet;
  EXPECT_EQ(clean.tag, "clean");
  EXPECT_FALSE(clean.activeSelf());
  // Hidden twice over: switching the object on is not enough to show the clean carpet, its alpha
  // has to be raised from 0 as well.
  EXPECT_EQ(clean.get<eng::SpriteRenderer>()->color.a, 0);
  // Only the collider is off here; get() has to find it although it is disabled, so the component
  // must exist from the start.
  EXPECT_FALSE(controller->Ketchup->get<eng::BoxCollider2D>()->enabled());

  const auto wastes = engine().findAllWithTag("Waste");
  // Counted by tag, because the controller's own waste list is still empty at this point. A change
  // to the number of waste pieces in level 1 has to be made here too.
  EXPECT_EQ(wastes.size(), 7u);
  for (eng::SceneObject* w : wastes) EXPECT_NE(w->get<eng::BoxCollider2D>(), nullptr) << w->name;
}

TEST_F(Level1Scene, EverySoundHasItsClip) {
  loom::SoundManager* sounds = loom::SoundManager::instance(engine()).get();
  ASSERT_NE(sounds, nullptr);
  for (auto channel : {sounds->effectSource, sounds->loopSource, sounds->OtherloopSource}) EXPECT_TRUE(channel);
  // A clip that exists but holds no samples would play as silence, so both are checked, and in
  // that order so that a null clip is not dereferenced.
  for (const auto& clip : {sounds->NormalButtonSound, sounds->PlayButtonSound, sounds->hitPSEffect, sounds->LevelCompleteSound})
    ASSERT_TRUE(clip && !clip->samples.empty());
  EXPECT_GE(sounds->arrayOfCheerUps.size(), 3u);
  // The objects of these sounds are switched off at the start, yet their sources can already be
  // inspected. They must loop, as a tool may run longer than its clip.
  for (auto sound : {controller->VacumeSound, controller->BrushSound, controller->ShowerSound, controller->WiperSound,
                     controller->AirBlurSound}) {
    auto* source = sound->get<eng::AudioSource>();
    ASSERT_NE(source, nullptr) << sound->name;
    EXPECT_TRUE(source->clip && source->loop) << sound->name;
  }
}

TEST_F(Level1Scene, InterfaceStartsWithAnEmptyBarAndTheOffersHidden) {
  EXPECT_EQ(engine().mainCamera()->object().tag, "MainCamera");
  // The screen positions checked in the other tests depend on this size: changing it moves the
  // pixel at which every tool and cord point lands.
  EXPECT_FLOAT_EQ(engine().mainCamera()->orthographicSize, 9.7f);
  EXPECT_NE(engine().findComponent<eng::EventSystem>(), nullptr);
  EXPECT_FLOAT_EQ(controller->_filingBar->get<eng::Image>()->fillAmount, 0);
  // The stars start with no width, so they show nothing even if their objects are switched on; the
  // offers below are hidden by being switched off instead.
  for (const auto& star : controller->Stars) EXPECT_EQ(star->localScale.x, 0);
  for (auto hidden : {controller->NextBtn, controller->CheckInternet, controller->PermissionForAd, controller->youAreRewarded})
    EXPECT_FALSE(hidden->activeSelf()) << hidden->name;
  EXPECT_TRUE(controller->SkipLevel->activeSelf());
}

}  // namespace

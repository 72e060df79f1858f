#pragma once
// The mode selection ("SelectionMode1"): normal, royal and special carpets, each leading to its
// grid; the special button stays locked until "SpecialCarpet" is 1, and the endless button below
// them until level 10 is finished. A carousel of three
// panels steps with previous and next. Back leads to the main menu.
#include <vector>

#include "core/game_session.h"
#include "platform/engine.h"

namespace loom {

class Selecrion1Script : public eng::Component {
 public:
  // The Selecrion1Script of this run that claimed the slot last; empty once it is gone.
  static eng::Ref<Selecrion1Script>& instance(eng::Engine& engine) { return game(engine).instance<Selecrion1Script>(); }

  int DressCount = 0;
  std::vector<eng::Ref<eng::SceneObject>> wardrobeDresses;
  eng::Ref<eng::Button> previousDressBtn;
  eng::Ref<eng::Button> nextDressBtn;
  eng::Ref<eng::Button> SpecialBtn;
  eng::Ref<eng::SceneObject> LockObj;
  eng::Ref<eng::Button> EndlessBtn;
  eng::Ref<eng::SceneObject> EndlessLock;

  void onStart() override;

  void NormalCarpet();
  void RoyalCarpet();
  void SpecialCarpet();
  void EndlessCarpet();
  void BackToMenu();
  void NextDress();
  void PreviousDress();

 private:
  void showDress();
};

}  // namespace loom

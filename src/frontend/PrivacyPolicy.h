#pragma once
// The privacy notice's own buttons: accept, and the menu button that shows the notice again.
#include "platform/engine.h"

namespace loom {

class PrivacyPolicy : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> privacyPanel;

  void ShowPrivacy();
  void PrivacyOkay();
};

}  // namespace loom

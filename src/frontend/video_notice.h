#pragma once
// The notice that shows when no rewarded video can be had. Each time it opens it says why, as
// far as the game can tell: with the device offline, that there is no connection; online, that
// the ad network has no video right now.
#include "platform/engine.h"

namespace loom {

class VideoNotice : public eng::Component {
 public:
  static constexpr const char* kOfflineTitle = "No connection";
  static constexpr const char* kOfflineMessage = "Please check your internet\nconnection and try again.";
  static constexpr const char* kNoVideoTitle = "No video right now";
  static constexpr const char* kNoVideoMessage = "No video is available\nright now. Try again later.";

  eng::Ref<eng::Text> title, message;

  void onEnable() override;
};

// Puts the wording on the notice `panel`, whose children "Title" and "Message" are its texts.
void addVideoNotice(eng::SceneObject& panel);

}  // namespace loom

/*
 * The wording is chosen anew at each enabling from the device's reachability, through text
 * references that addVideoNotice fills in.
 */
#include "frontend/video_notice.h"

namespace loom {

void VideoNotice::onEnable() {
  const bool online = engine().device.internetReachable();
  if (eng::Text* t = title.get()) t->text = online ? kNoVideoTitle : kOfflineTitle;
  if (eng::Text* m = message.get()) m->text = online ? kNoVideoMessage : kOfflineMessage;
}

void addVideoNotice(eng::SceneObject& panel) {
  auto& notice = panel.add<VideoNotice>();
  // A matching child must carry a Text; an unset reference is skipped in onEnable.
  for (eng::SceneObject* child : panel.children()) {
    if (child->name == "Title") notice.title = child->get<eng::Text>()->ref<eng::Text>();
    if (child->name == "Message") notice.message = child->get<eng::Text>()->ref<eng::Text>();
  }
}

}  // namespace loom

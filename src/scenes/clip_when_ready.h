#pragma once
// Scene binding for a long sound that is synthesized on a worker thread while its scene is built
// and shown: on the scene's second frame the component waits for the clip (usually done by then),
// hands it to the audio source and plays it. The first frame never waits for the synthesis, and
// the sound always starts on the same frame, so headless runs repeat exactly.
#include <future>

#include "platform/audio/audio_source.h"
#include "platform/engine.h"

namespace loom {

class ClipWhenReady : public eng::Component {
 public:
  std::shared_future<eng::ClipPtr> clip;
  eng::Ref<eng::AudioSource> source;

  void onUpdate() override;

 private:
  int updates_ = 0;
};

}  // namespace loom

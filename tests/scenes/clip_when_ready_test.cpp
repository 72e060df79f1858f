#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/backend/headless/null_backend.h"
#include "platform/engine.h"
#include "scenes/clip_when_ready.h"

namespace {

// The clip arrives and plays on the second frame, whether its synthesis is already done or still
// running (then the second frame waits for it), never on the first.
TEST(ClipWhenReady, TheSourcePlaysTheClipOnTheSecondFrameWhetherOrNotItWasReady) {
  for (const bool slow : {false, true}) {
    SCOPED_TRACE(slow ? "still synthesizing" : "ready");
    eng::NullBackend backend;
    eng::Engine engine(backend);
    auto made = std::make_shared<eng::AudioClip>();
    made->sampleRate = 100;
    made->samples.assign(100, 0.0f);
    std::shared_future<eng::ClipPtr> clip =
        std::async(slow ? std::launch::async : std::launch::deferred, [made, slow] {
          if (slow) std::this_thread::sleep_for(std::chrono::milliseconds(50));
          return eng::ClipPtr(made);
        }).share();
    eng::SceneObject& o = engine.create("Music");
    auto& source = o.add<eng::AudioSource>();
    source.loop = true;
    auto& deferred = o.add<loom::ClipWhenReady>();
    deferred.clip = clip;
    deferred.source = source.ref<eng::AudioSource>();

    engine.step(1.0 / 60);
    EXPECT_FALSE(source.clip);
    EXPECT_EQ(backend.silent.plays, 0);
    engine.step(1.0 / 60);
    EXPECT_EQ(source.clip, made);
    EXPECT_EQ(backend.silent.plays, 1);
    engine.step(1.0 / 60);
    EXPECT_EQ(backend.silent.plays, 1);
  }
}

}  // namespace

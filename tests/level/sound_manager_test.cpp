// The sound manager's channels: one-shots overlap, each loop channel holds one clip, and the
// cheers need clips to pick from.
#include "core/SoundManager.h"
#include "support/harness.h"

namespace {

class SoundManagerTest : public Harness {
 protected:
  void SetUp() override {
    Harness::SetUp();
    eng::SceneObject& o = engine().create("SoundManager");
    sounds = &o.add<loom::SoundManager>();
    // Adds an audio source on a child object of the manager and returns a reference to it for the
    // matching field.
    auto channel = [&](const char* name, bool loop) {
      auto& source = engine().create(name, &o).add<eng::AudioSource>();
      source.loop = loop;
      return source.ref<eng::AudioSource>();
    };
    sounds->effectSource = channel("effects", false);
    sounds->loopSource = channel("loop", true);
    sounds->OtherloopSource = channel("other loop", true);
    // Set for all tests, so the cheer test can show that the hit stays silent when there are no
    // cheers.
    sounds->hitPSEffect = clip("hit");
  }
  // Makes a new silent clip on each call. Clips are compared by pointer, so two calls with the
  // same name still give different clips.
  static eng::ClipPtr clip(const char* name) {
    auto c = std::make_shared<eng::AudioClip>();
    c->name = name;
    c->samples.assign(44100, 0);
    return c;
  }
  eng::SilentAudio& audio() { return backend_.silent; }
  loom::SoundManager* sounds = nullptr;
};

TEST_F(SoundManagerTest, WakingClaimsTheInstanceAndTwoEffectsInOneFrameBothSound) {
  EXPECT_EQ(loom::SoundManager::instance(engine()).get(), sounds);
  // Both calls fall in the same frame with no step between them; a channel that held one clip
  // would lose the first.
  sounds->PlayEffect(clip("a"));
  sounds->PlayEffect(clip("b"));
  EXPECT_EQ(audio().oneShots, 2);
}

// Both loop channels behave alike.
struct LoopChannel {
  // Plain function pointers are enough, because the lambdas in the table capture nothing. They let
  // one test body drive either channel.
  const char* name;
  void (*play)(loom::SoundManager&, const eng::ClipPtr&);
  void (*stop)(loom::SoundManager&);
  eng::AudioSource& (*source)(loom::SoundManager&);
};

TEST_F(SoundManagerTest, ALoopChannelHoldsOneClipAndIsEmptyAfterItsStop) {
  const LoopChannel channels[] = {
      {"loop", [](loom::SoundManager& m, const eng::ClipPtr& c) { m.PlayLoop(c); },
       [](loom::SoundManager& m) { m.StopLoop(); }, [](loom::SoundManager& m) -> eng::AudioSource& { return *m.loopSource; }},
      {"other loop", [](loom::SoundManager& m, const eng::ClipPtr& c) { m.PlayOtherLoop(c); },
       [](loom::SoundManager& m) { m.StopOtherLoop(); },
       [](loom::SoundManager& m) -> eng::AudioSource& { return *m.OtherloopSource; }},
  };
  for (const LoopChannel& ch : channels) {
    SCOPED_TRACE(ch.name);
    eng::AudioSource& source = ch.source(*sounds);
    // The play count is shared by both channels and keeps growing, so each round measures from its
    // own start: the second channel begins with the first one's two plays already counted.
    const int playsBefore = audio().plays;
    ch.stop(*sounds);
    EXPECT_FALSE(source.isPlaying()) << "stopping an empty channel leaves it empty";
    EXPECT_EQ(source.clip, nullptr);

    auto hum = clip("hum");
    ch.play(*sounds, hum);
    ch.play(*sounds, hum);
    EXPECT_EQ(audio().plays, playsBefore + 1) << "the same clip is not restarted";
    auto hiss = clip("hiss");
    // No stop comes in between: a different clip must replace the old one by itself.
    ch.play(*sounds, hiss);
    EXPECT_EQ(source.clip, hiss);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(audio().plays, playsBefore + 2) << "a different clip takes over the channel";

    ch.stop(*sounds);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.clip, nullptr);
  }
}

TEST_F(SoundManagerTest, ACheerPlaysOneOfTheCheersWithTheHitAndNothingWithoutCheers) {
  // With an empty list there is nothing to pick from, and the call must return before it plays
  // even the hit.
  sounds->PlayCherUp();
  EXPECT_EQ(audio().oneShots, 0);

  sounds->arrayOfCheerUps = {clip("yay"), clip("wow"), clip("great")};
  for (int i = 0; i < 30; ++i) sounds->PlayCherUp();
  // Each of the 30 cheers plays one clip from the list and the hit, which makes 60. The total is
  // the same whichever cheers are picked.
  EXPECT_EQ(audio().oneShots, 60);
}

TEST_F(SoundManagerTest, CallsWithoutChannelsDoNothing) {
  // Empty references stand for a manager without audio sources. The calls must return quietly, and
  // neither the one-shot count nor the play count may move.
  sounds->effectSource = {};
  sounds->loopSource = {};
  sounds->OtherloopSource = {};
  sounds->PlayEffect(clip("a"));
  sounds->PlayLoop(clip("a"));
  sounds->StopOtherLoop();
  EXPECT_EQ(audio().oneShots + audio().plays, 0);
}

}  // namespace

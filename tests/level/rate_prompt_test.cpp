// The rate-prompt stand-in: the dialog comes after enough counted events, and never again once
// answered, across runs (its keys are in the preference store).
#include "platform/packages/rate_prompt.h"
#include "support/harness.h"

namespace {

class RatePromptTest : public Harness {
 protected:
  void SetUp() override {
    Harness::SetUp();
    eng::RatePrompt::eventsBeforeDialog = 3;
    engine().create("EventSystem").add<eng::EventSystem>();
  }
  eng::RatePrompt prompt() { return eng::RatePrompt(engine()); }
};

TEST_F(RatePromptTest, TheDialogOpensOnlyOnceEnoughEventsHaveBeenCounted) {
  for (int i = 0; i < 3; ++i) {
    prompt().showPrompt();
    EXPECT_EQ(prompt().dialog(), nullptr) << "after " << i << " events";
    prompt().incrementCustomEvent();
  }
  prompt().showPrompt();
  prompt().showPrompt();
  EXPECT_NE(prompt().dialog(), nullptr);
  int dialogs = 0;
  for (auto& o : engine().objects()) dialogs += o->alive() && o->name == eng::RatePrompt::kDialogName;
  EXPECT_EQ(dialogs, 1);
}

TEST_F(RatePromptTest, AnAnswerClosesTheDialogForGood) {
  prefs().setInt(eng::RatePrompt::kEventsKey, 5);
  prompt().showPrompt();
  step();
  click("RatePromptNoThanks");
  EXPECT_EQ(prompt().dialog(), nullptr);
  EXPECT_TRUE(prompt().answered());
  prompt().incrementCustomEvent();
  prompt().showPrompt();
  EXPECT_EQ(prompt().dialog(), nullptr);
}

}  // namespace

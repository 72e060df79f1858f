// The buttons that lead to another screen: the press sounds, the screen stays for its wait, the
// loading screen comes up naming the target and, about four seconds later, gives way to it.
#include "menu_fixture.h"

namespace {

struct Route {
  const char* scene;
  const char* button;
  const char* target;
  double wait;                     // seconds from the press to the loading screen
  const char* firstPress = nullptr;  // what the screen needs pressed first (a notice, a panel)
  const char* storedKey = nullptr;   // a key stored as 1 before the screen starts
};

void PrintTo(const Route& r, std::ostream* os) { *os << r.scene << " " << r.button; }

class SceneRoutes : public MenuTest, public ::testing::WithParamInterface<Route> {};

TEST_P(SceneRoutes, PressLoadingScreenTarget) {
  const Route& r = GetParam();
  if (r.storedKey) prefs().setInt(r.storedKey, 1);
  load(r.scene);
  if (r.firstPress) click(r.firstPress);
  const int before = clicks();
  click(r.button);
  EXPECT_EQ(clicks(), before + 1) << "the press sounds at the tap";
  runSeconds(r.wait - 0.05);
  EXPECT_EQ(engine().activeScene(), r.scene);
  runSeconds(0.1);
  EXPECT_EQ(engine().activeScene(), "LoadingMenu");
  EXPECT_EQ(loom::game(engine())._nameOfscene, r.target);
  runSeconds(3.9);
  EXPECT_EQ(engine().activeScene(), "LoadingMenu");
  runSeconds(0.2);
  EXPECT_EQ(engine().activeScene(), r.target);
}

INSTANTIATE_TEST_SUITE_P(Buttons, SceneRoutes,
                         ::testing::Values(Route{"MainMenuScene", "PlayBtn", "SelectionMode1", 0.5, "AcceptBtn"},
                                           Route{"SelectionMode1", "NormalCarpetBtn", "SelectionMode2", 0.5},
                                           Route{"SelectionMode1", "RoyalCarpetBtn", "SelectionMode3", 0.5},
                                           Route{"SelectionMode1", "SpecialCarpetBtn", "SelectionMode4", 0.5, nullptr, "SpecialCarpet"},
                                           Route{"SelectionMode2", "BackBtn", "SelectionMode1", 0.5},
                                           Route{"SelectionMode3", "BackBtn", "SelectionMode1", 0.5},
                                           Route{"SelectionMode4", "BackBtn", "SelectionMode1", 0.5},
                                           Route{"SelectionMode2", "HomeBtn", "MainMenuScene", 0.25, "SettingBtn"}),
                         [](const auto& row) { return std::string(row.param.scene) + "_" + row.param.button; });

}  // namespace

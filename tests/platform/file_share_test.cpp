// Sharing a file on a desktop: which pictures folder the user-dirs file names, and saving as a
// new file that never replaces one and leaves nothing behind when it fails.
#include <fstream>

#include "platform/share/file_share.h"
#include "platform/share/pictures_folder.h"
#include "support/harness.h"

using namespace eng;

namespace {

// Each row feeds one run of the parameterised test below: the text stands for the whole user-dirs
// file, and an empty folder means the parser must refuse what it finds rather than return a best
// guess.
struct UserDirsCase {
  const char* what;
  const char* text;
  std::optional<std::string> folder;
};

class PicturesDirLine : public ::testing::TestWithParam<UserDirsCase> {};

// The home folder is passed in as a plain string, so the rows need neither a real home nor a file
// on disk: "$HOME/Bilder" with "/home/ann" must give "/home/ann/Bilder".
TEST_P(PicturesDirLine, TakesOnlyPlainHomeRelativeOrAbsolutePaths) {
  EXPECT_EQ(picturesDirFromUserDirs(GetParam().text, "/home/ann"), GetParam().folder);
}

// The descriptions become the test names through testNameOf, and GoogleTest needs those unique
// within the suite, so a new row needs a description of its own.
INSTANTIATE_TEST_SUITE_P(
    UserDirs, PicturesDirLine,
    ::testing::Values(
        UserDirsCase{"home relative", "# written by the desktop\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
                     "/home/ann/Bilder"},
        UserDirsCase{"absolute, with spaces around", "  XDG_PICTURES_DIR=\"/srv/photos/ann\"  \r\n", "/srv/photos/ann"},
        UserDirsCase{"the last line holds", "XDG_PICTURES_DIR=\"$HOME/A\"\nXDG_PICTURES_DIR=\"$HOME/B\"\n", "/home/ann/B"},
        UserDirsCase{"no line", "XDG_MUSIC_DIR=\"$HOME/Music\"\n", std::nullopt},
        UserDirsCase{"home alone means unset", "XDG_PICTURES_DIR=\"$HOME/\"\n", std::nullopt},
        UserDirsCase{"relative", "XDG_PICTURES_DIR=\"Pictures\"\n", std::nullopt},
        UserDirsCase{"unquoted", "XDG_PICTURES_DIR=$HOME/Pictures\n", std::nullopt},
        UserDirsCase{"another variable", "XDG_PICTURES_DIR=\"$HOME/$USER\"\n", std::nullopt},
        UserDirsCase{"a command", "XDG_PICTURES_DIR=\"$(rm -rf ~)\"\n", std::nullopt},
        UserDirsCase{"backquotes", "XDG_PICTURES_DIR=\"/tmp/`id`\"\n", std::nullopt},
        UserDirsCase{"braced home", "XDG_PICTURES_DIR=\"${HOME}/Pictures\"\n", std::nullopt},
        UserDirsCase{"a step up", "XDG_PICTURES_DIR=\"$HOME/../bob/Pictures\"\n", std::nullopt},
        UserDirsCase{"commented out", "# XDG_PICTURES_DIR=\"/srv/x\"\n", std::nullopt}),
    [](const auto& info) { return testNameOf(info.param.what); });

// The second argument plays the part of XDG_CONFIG_HOME; when it is empty, the file is looked for
// in .config below the home. The first check has to come before that file is written, as it covers
// the fallback.
TEST(PicturesFolder, ReadsTheUserDirsFileElseTakesPicturesInHome) {
  TestFolder home;
  EXPECT_EQ(picturesFolder(home.path().string(), ""), (home / "Pictures").string());
  std::filesystem::create_directories(home / ".config");
  // The unnamed stream closes at the end of this statement, so the text is on disk before the next
  // line reads it.
  std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n";
  EXPECT_EQ(picturesFolder(home.path().string(), ""), (home / "Fotos").string());
  // An absolute XDG_CONFIG_HOME is where the file is looked for; a relative one is not used.
  EXPECT_EQ(picturesFolder(home.path().string(), (home / "elsewhere").string()), (home / "Pictures").string());
  EXPECT_EQ(picturesFolder(home.path().string(), "elsewhere"), (home / "Fotos").string());
  // Without a home there is no base even for the fallback, so the result is empty and not a
  // relative "Pictures".
  EXPECT_EQ(picturesFolder("", ""), std::nullopt);
}

TEST(SaveToFolder, MakesTheFolderAndNeverWritesOverAFile) {
  TestFolder root;
  const std::string folder = (root / "cards" / "Loomshine").string();
  const SharedFile file{"Level 7 2027-02-03", ".png", "image/png", {1, 2, 3}};
  const ShareOutcome first = saveToFolder(folder, file);
  ASSERT_TRUE(first.ok) << first.message;
  EXPECT_EQ(first.message, "Saved to " + folder + "/Level 7 2027-02-03.png");
  // One byte instead of three under the same name lets the file sizes below show which save each
  // file holds.
  const ShareOutcome second = saveToFolder(folder, {file.name, ".png", "image/png", {9}});
  ASSERT_TRUE(second.ok) << second.message;
  EXPECT_EQ(second.message, "Saved to " + folder + "/Level 7 2027-02-03 (2).png");
  EXPECT_EQ(std::filesystem::file_size(folder + "/Level 7 2027-02-03.png"), 3u);
  EXPECT_EQ(std::filesystem::file_size(folder + "/Level 7 2027-02-03 (2).png"), 1u);
  // A link in the name's place is not written through either.
  std::filesystem::create_symlink(root / "target", folder + "/Linked.png");
  // The link's target does not exist, so an ordinary open for writing would create it; the save
  // must succeed under this name or another and leave the target missing.
  EXPECT_TRUE(saveToFolder(folder, {"Linked", ".png", "image/png", {1}}).ok);
  EXPECT_FALSE(std::filesystem::exists(root / "target"));
  // A name cannot leave the folder.
  EXPECT_TRUE(saveToFolder(folder, {"../../escape", ".png", "image/png", {1}}).ok);
  // The slashes have become dashes and the leading dots are gone; the inner ".." is only part of a
  // name once no slash stands beside it.
  EXPECT_TRUE(std::filesystem::exists(folder + "/-..-escape.png"));
}

// A regular file stands where a parent folder is needed, which makes the save fail even for root,
// unlike a folder without write permission.
TEST(SaveToFolder, AFailureSaysWhyAndLeavesNothing) {
  TestFolder root;
  std::ofstream(root / "file") << "x";
  const ShareOutcome outcome = saveToFolder((root / "file" / "cards").string(), {"Level 1", ".png", "image/png", {1}});
  EXPECT_FALSE(outcome.ok);
  EXPECT_THAT(outcome.message, ::testing::HasSubstr("Could not make the folder"));
  // The one entry left is the blocking file itself; a leftover beside it would make the count two.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root.path()), {}), 1);
}

}  // namespace

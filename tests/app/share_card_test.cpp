// Sharing a carpet's card from the collection on a desktop: the card lands in --share-dir as a
// 1080 x 1350 PNG named after the carpet and the day, the note says where, and a folder that
// cannot be made is said so while the game plays on.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/backend/sdl/png.h"
#include "program_runner.h"

namespace fs = std::filesystem;

namespace {

ProgramRun shareFirstCard(const TestFolder& folder, const fs::path& shareDir) {
  std::ofstream(folder / "prefs.json") << R"({"Privacy": 1, "Level1": 1})";
  std::ofstream(folder / "share.jsonl") << R"({"t":0.3,"type":"click","object":"CollectionCard1"})" << "\n"
                                        << R"({"t":0.8,"type":"click","object":"ShareButton"})" << "\n";
  return runProgram({"--headless", "--scene", "CollectionScene", "--frames", "80", "--today", "2027-02-03", "--prefs",
                     (folder / "prefs.json").string(), "--input", (folder / "share.jsonl").string(), "--share-dir",
                     shareDir.string()});
}

TEST(ShareCard, TheCardIsSavedInTheShareFolderMadeForIt) {
  const TestFolder folder;
  const fs::path cards = folder / "new" / "cards";
  const ProgramRun run = shareFirstCard(folder, cards);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const fs::path card = cards / "Level 1 2027-02-03.png";
  EXPECT_NE(run.output.find("Saved to " + card.string()), std::string::npos) << run.output;
  eng::RgbaImage image;
  ASSERT_TRUE(eng::readPng(card.string(), image));
  EXPECT_EQ(image.width, 1080);
  EXPECT_EQ(image.height, 1350);
}

TEST(ShareCard, AFolderThatCannotBeMadeIsSaidAndTheGamePlaysOn) {
  const TestFolder folder;
  std::ofstream(folder / "file") << "x";
  const ProgramRun run = shareFirstCard(folder, folder / "file" / "cards");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Could not make the folder " + (folder / "file" / "cards").string()), std::string::npos)
      << run.output;
}

}  // namespace

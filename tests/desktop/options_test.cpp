/*
 * Checks how the desktop program's command line and environment become options: where saves go,
 * and which arguments are refused.
 */
#include "desktop/options.h"

#include <cstdlib>

#include "support/host_test.h"

namespace test {
namespace {

std::optional<desktop::Options> Parse(std::vector<const char*> arguments) {
  // As in main's own list, the program's name comes first.
  arguments.insert(arguments.begin(), "game");
  return desktop::ParseOptions("game", static_cast<int>(arguments.size()), arguments.data());
}

TEST(OptionsTest, SavesGoToTheUsersDataFolderUnlessTold) {
  setenv("HOME", "/home/player", 1);
  // A relative path here is passed over, so the result below is the default folder under HOME.
  setenv("XDG_DATA_HOME", "relative", 1);
  EXPECT_EQ(Parse({})->dataFolder, "/home/player/.local/share/game");
  setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(Parse({})->dataFolder, "/data/game");
  EXPECT_EQ(Parse({"--data-dir", "here"})->dataFolder, "here");
}

TEST(OptionsTest, NonsenseIsRefused) {
  EXPECT_EQ(Parse({"--size", "540x960"})->height, 960);
  const std::vector<std::vector<const char*>> refused{{"--size", "540"},
                                                      {"--size", "0x9"},
                                                      {"--frames", "-1"},
                                                      {"--fast"},
                                                      {"--headless", "--screenshot", "a.png"}};
  // Each list fails for its own reason; the last pairs two options that exclude each other.
  for (const auto& arguments : refused) EXPECT_THROW(Parse(arguments), host::Failure);
}

}  // namespace
}  // namespace test

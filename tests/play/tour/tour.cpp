// Not a test of its own: `scripts/screenshots` runs it to photograph every screen, panel and
// close-up of the game, as a player comes upon them.

#include <cstdlib>
#include <set>

#include "desktop/window.h"
#include "game/workers/silo.h"
#include "orvallo/shipped_game.h"

namespace test {
namespace {

struct Screen {
  std::string name;
  int width;
  int height;
};

class Tour : public ShippedGame, public testing::WithParamInterface<Screen> {
 protected:
  Tour() {
    gamer.onSight = [this](const std::string& sight) { Photograph(sight); };
  }

  /// Each sight once for each level.
  void Photograph(const std::string& sight) {
    const std::string name = host::ActiveSceneName() + "-" + sight;
    if (!taken_.insert(name).second) return;
    std::filesystem::create_directories(GetParam().name);
    window.Draw();
    window.Read().WritePng(GetParam().name + "/" + name + ".png");
  }

  desktop::Window window{{.width = GetParam().width,
                          .height = GetParam().height,
                          .hidden = true,
                          .quality = desktop::Quality::Best}};

 private:
  std::set<std::string> taken_;
};

TEST_P(Tour, OfTheGame) {
  Start();
  window.ReportSize();
  gamer.PressStart();
  gamer.WorkField(Nearest<Farm>());
  gamer.SellAll();
  gamer.Expand([] { return World().UnlockedIslands().size() == 15; });
  gamer.Sail();
  gamer.BuyUpgrades();
  gamer.LookAtMap();
  gamer.Expand();

  for (const std::size_t islands : {23, 36}) {
    gamer.Expand([&] { return World().UnlockedIslands().size() == islands; });
    gamer.LookAtMap();
    for (const auto& silo : All<Silo>()) gamer.EmptySilo(silo);
    for (const auto& farm : All<Farm>()) {
      gamer.WalkTo(DoorOf(*farm) - host::kForward * 3.2F);
      Photograph(farm->GetNode().Parent()->Name());
    }
    gamer.Expand();
  }
  gamer.ChooseLevel(1);
}

INSTANTIATE_TEST_SUITE_P(, Tour,
                         testing::Values(Screen{"wide", 1280, 720}, Screen{"tall", 540, 960}),
                         [](const auto& screen) { return screen.param.name; });

}  // namespace
}  // namespace test

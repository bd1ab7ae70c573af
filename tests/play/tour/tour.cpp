// Not a test of its own: `scripts/screenshots` runs it to photograph every screen, panel and
// close-up of the game, as a player comes upon them.

#include "game/workers/silo.h"
#include "orvallo/shipped_game.h"
#include "tour/album.h"

namespace test {
namespace {

class Tour : public ShippedGame, public Album {
 protected:
  Tour() {
    gamer.onSight = [this](const std::string& sight) { See(sight); };
  }

  /// Each sight once for each level.
  void See(const std::string& sight) { Photograph(host::ActiveSceneName() + "-" + sight); }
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
      See(farm->GetNode().Parent()->Name());
    }
    gamer.Expand();
  }
  gamer.ChooseLevel(1);
}

INSTANTIATE_TEST_SUITE_P(, Tour, kScreens, [](const auto& screen) { return screen.param.name; });

}  // namespace
}  // namespace test

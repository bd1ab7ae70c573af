// Not a test of its own: `scripts/screenshots` runs it to photograph every spot of the kit's
// sample, as a player comes upon them.

#include <set>

#include "desktop/window.h"
#include "kit/levelgen/pieces.h"
#include "lumora/shipped_sample.h"
#include "support/controls.h"

namespace test {
namespace {

struct Screen {
  std::string name;
  int width;
  int height;
};

class Tour : public ShippedSample, public testing::WithParamInterface<Screen> {
 protected:
  /// Each sight once.
  void See(const std::string& sight) override {
    if (!taken_.insert(sight).second) return;
    std::filesystem::create_directories(GetParam().name);
    window.Draw();
    window.Read().WritePng(GetParam().name + "/Lumora-" + sight + ".png");
  }

  desktop::Window window{{.width = GetParam().width,
                          .height = GetParam().height,
                          .hidden = true,
                          .quality = desktop::Quality::Best}};

 private:
  std::set<std::string> taken_;
};

TEST_P(Tour, OfTheSample) {
  Start();
  window.ReportSize();
  RunFrames(3);
  See("Loading");
  AwaitTown();
  See("Square");
  OpenChest(NodeAt("Square/Chest"), "Chest");
  Earn(140);
  SellApples();
  BuyAxe();
  HireWorker();
  RunFor(3.7F);
  See("Worker");
  Chop(12);
  WalkTo({0, 0, 4});
  RunFor(6);
  Press({150, 190});
  Step();
  DragTo({142, 140});
  RunFor(0.65F);
  See("Town");
  Release();
  Step();
  PayPlanks();
  PayStones();
  See("Bridge");
  SellToTrader();
  EnterLevel();
  Plunder();
  LeaveBy(InLevel<LevelGeneration::Portal>().back()->GetNode());
}

INSTANTIATE_TEST_SUITE_P(, Tour,
                         testing::Values(Screen{"wide", 1280, 720}, Screen{"tall", 540, 960}),
                         [](const auto& screen) { return screen.param.name; });

}  // namespace
}  // namespace test

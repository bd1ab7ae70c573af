// Not a test of its own: `scripts/screenshots` runs it to photograph every spot of the kit's
// sample, as a player comes upon them.

#include "kit/levelgen/pieces.h"
#include "lumora/shipped_sample.h"
#include "support/controls.h"
#include "tour/album.h"

namespace test {
namespace {

class Tour : public ShippedSample, public Album {
 protected:
  void See(const std::string& sight) override { Photograph("Lumora-" + sight); }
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

INSTANTIATE_TEST_SUITE_P(, Tour, kScreens, [](const auto& screen) { return screen.param.name; });

}  // namespace
}  // namespace test

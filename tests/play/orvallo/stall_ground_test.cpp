#include "game/economy/merchant.h"
#include "game/world/tags.h"
#include "shipped_game.h"

namespace test {
namespace {

/// Notes each frame in which the player comes onto or leaves its node's trigger.
class Footfall final : public host::Component {
 public:
  Lines* heard = nullptr;

 private:
  void OnEntered(Node& other) override { Note(other, "in"); }
  void OnExited(Node& other) override { Note(other, "out"); }
  void Note(const Node& other, const char* what) {
    if (other.HasTag(PlayerTag)) heard->push_back(host::Format("{} {}", host::FrameNumber(), what));
  }
};

class StallGround : public ShippedGame {};

TEST_F(StallGround, TheKeeperShowsThePricesOnlyWhereTheStallBuys) {
  Restart("Level01");
  gamer.Wait(3);
  const Ref<Stall> stall = Nearest<Stall>();
  Lines atStall;
  Lines atKeeper;
  stall->GetNode().Add<Footfall>().heard = &atStall;
  stall->GetNode().FindInChildren<Merchant>()->GetNode().Add<Footfall>().heard = &atKeeper;

  // From ahead, from either front corner and along the front.
  const Vec3 door = DoorOf(*stall);
  const auto out = [&](float x, float z) { return stall->GetNode().ToWorld({x, 0, z}); };
  for (const Vec3& start : {out(0, 5), out(3.5F, 4), out(-1, 4), out(3.5F, 1.2F)}) {
    gamer.WalkTo(start);
    gamer.WalkTo(door, 0.5F);
    gamer.WalkTo(start);
  }
  EXPECT_EQ(atStall.size(), 8);
  EXPECT_EQ(atKeeper, atStall);
}

}  // namespace
}  // namespace test

/*
 * Walks the player around a stall and notes when they cross two triggers, the stall's and its
 * keeper's. Each note holds the frame number and the direction, so equal lists mean that both were
 * crossed in the same frames. The watchers sit on nodes of the open level, so a test enters the
 * level before it calls WatchStall.
 */
#include "game/economy/merchant.h"
#include "game/world/tags.h"
#include "shipped_game.h"

namespace test {
namespace {

/// Notes each frame in which the player comes onto or leaves its node's trigger.
class Footfall final : public host::Component {
 public:
  // Must be set before the player can cross the trigger, as Note writes through it unchecked.
  Lines* heard = nullptr;
  bool playerWithin = false;

 private:
  void OnEntered(Node& other) override { Note(other, "in"); }
  void OnExited(Node& other) override { Note(other, "out"); }
  void Note(const Node& other, const char* what) {
    if (!other.HasTag(PlayerTag)) return;
    heard->push_back(host::Format("{} {}", host::FrameNumber(), what));
    playerWithin = std::string_view(what) == "in";
  }
};

class StallGround : public ShippedGame {
 protected:
  /// Watches the stall that the player meets first in Level01.
  Ref<Stall> WatchStall() {
    const Ref<Stall> stall = Nearest<Stall>();
    atStall = &stall->GetNode().Add<Footfall>();
    atStall->heard = &stallNotes;
    atKeeper = &stall->GetNode().FindInChildren<Merchant>()->GetNode().Add<Footfall>();
    atKeeper->heard = &keeperNotes;
    return stall;
  }

  Lines stallNotes;
  Lines keeperNotes;
  Footfall* atStall = nullptr;
  Footfall* atKeeper = nullptr;
};

TEST_F(StallGround, TheKeeperShowsThePricesOnlyWhereTheStallBuys) {
  Restart("Level01");
  gamer.Wait(3);
  const Ref<Stall> stall = WatchStall();

  // From ahead, from either front corner and along the front.
  const Vec3 door = CounterOf(*stall);
  const auto out = [&](float x, float z) { return stall->GetNode().ToWorld({x, 0, z}); };
  for (const Vec3& start : {out(0, 5), out(3.5F, 4), out(-1, 4), out(3.5F, 1.2F)}) {
    gamer.WalkTo(start);
    gamer.WalkTo(door);
    gamer.WalkTo(start);
  }
  // One "in" and one "out" for each of the four starts, which therefore have to lie outside the
  // trigger.
  EXPECT_EQ(stallNotes.size(), 8);
  EXPECT_EQ(keeperNotes, stallNotes);
}

TEST_F(StallGround, WhoeverStandsAgainstTheCounterAtItsFrontOrEitherSideSells) {
  Restart("Level01");
  gamer.Wait(3);
  const Ref<Stall> stall = WatchStall();
  const auto at = [&](float x, float z) { return stall->GetNode().ToWorld({x, 0, z}); };
  const auto& counter = stall->GetNode().FindChild("Counter")->Get<host::BoxCollider>();
  const Vec3 low = counter.Center() - counter.Size() / 2.0F;
  const Vec3 high = counter.Center() + counter.Size() / 2.0F;
  // Aimed a little way into the player's width, so that the walk keeps pressing on the counter.
  constexpr float kPressed = 0.1F;
  struct Face {
    const char* name;
    Vec3 from, to, away;
  };
  // In the stall's space, with its front toward positive z. The side walks run from front to back.
  const Face faces[] = {
      {"front", at(low.x, high.z + kPressed), at(high.x, high.z + kPressed), at(0, high.z + 3)},
      {"left side", at(low.x - kPressed, high.z), at(low.x - kPressed, low.z),
       at(low.x - 0.8F, high.z + 2)},
      {"right side", at(high.x + kPressed, high.z), at(high.x + kPressed, low.z),
       at(high.x + 0.8F, high.z + 2)},
  };
  for (const Face& face : faces) {
    Player().Inventory().AddItem(stall->AcceptedItems().front()->ItemId(), 20);
    gamer.WalkTo(face.away);
    // Starting outside makes the next walk a real entry.
    ASSERT_FALSE(atStall->playerWithin) << face.name;
    gamer.WalkTo(face.from);
    // Counted on arrival, so that the entry itself is not taken for coming and going.
    const std::size_t notes = stallNotes.size();
    int framesOutside = 0;
    // A second gamer, whose steps also count the frames that end with the player outside.
    Gamer hugger{[&] {
      Step();
      framesOutside += atStall->playerWithin ? 0 : 1;
    }};
    hugger.WalkTo(face.to);
    EXPECT_EQ(framesOutside, 0) << face.name;
    // Also catches an exit and a return within one frame, which framesOutside would miss.
    EXPECT_EQ(stallNotes.size(), notes) << face.name << ": the player came and went";
    // Shows that the player got along the whole face and was not stuck at its start.
    EXPECT_LT(host::Distance(Here(), face.to), 0.5F) << face.name;
    gamer.Wait(3);
    EXPECT_EQ(Player().Inventory().SumItems(), 0) << face.name;
  }
  // Adds the last "out", so that the lists are compared over complete visits.
  gamer.WalkTo(faces[0].away);
  EXPECT_EQ(keeperNotes, stallNotes);
}

}  // namespace
}  // namespace test

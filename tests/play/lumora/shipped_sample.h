#pragma once

#include <string>

#include "kit/storage/inventory.h"
#include "support/host_test.h"

namespace test {

using namespace Tindermark::LumoraEngine;
using host::Node;
using host::Ref;
using host::Vec2;
using host::Vec3;

/// Plays the shipped sample as a person would: it may look at anything, but touches only the
/// screen. An errand that takes far too long throws a failure that names it.
class ShippedSample : public HostTest {
 protected:
  ShippedSample();

  /// Told of each moment that would make a picture.
  virtual void See(const std::string& /*sight*/) {}

  // Looking.

  static bool InTown();
  static Vec3 Here() { return NodeAt("Player").Position(); }
  static int Money();
  static int Carried(const std::string& kind);

  /// The name of the tool in the player's hand; empty when there is none.
  static std::string ToolInHand();

  /// The generated level's pieces of that type, from south to north.
  template <class T>
  static std::vector<Ref<T>> InLevel() {
    auto pieces = host::SceneRoot().FindAllInChildren<T>();
    std::ranges::sort(pieces, {}, [](const auto& piece) { return piece->GetNode().Position().z; });
    return pieces;
  }

  // Getting about.

  void Await(std::string_view what, const std::function<bool()>& condition, float limit = 30);
  void AwaitTown();

  /// By the roads, until it is there or `done`.
  void WalkTo(
      const Vec3& goal, const std::function<bool()>& done = [] { return false; });
  void StandOn(std::string_view mark);

  /// Straight on, whatever is in the way.
  void Push(const Vec2& direction, float seconds);

  // Errands.

  /// Until the source is used up and what it gave is picked up. Returns the seconds spent hitting.
  float Gather(Node& source, const std::string& sight = {});
  void Chop(int logs);
  void Mine(int stones);
  void SawLogs();
  void SellToTrader();
  void SellApples();
  void OpenChest(Node& chest, const std::string& sight);

  /// Chops, saws and sells until it has that many coins.
  void Earn(int coins);
  void BuyAxe();
  void HireWorker();

  /// Fetches and pays what one of the bridge's two marks asks for.
  void PayPlanks();
  void PayStones();

  void EnterLevel();

  /// Every source and chest of the level.
  void Plunder();
  void LeaveBy(Node& portal);

 private:
  /// Puts the finger down first, if need be.
  void Steer(const Vec2& direction);
  void Halt();
  void Head(const Vec3& goal, const std::function<bool()>& done);
  void GatherIn(std::string_view place, const std::string& kind, int count);
  void Pay(std::string_view mark, const std::string& sight);
};

}  // namespace test

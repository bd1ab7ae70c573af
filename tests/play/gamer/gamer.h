#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "gamer/looking.h"

namespace Halvenmoor::Orvallo {
class Animal;
class FishingSpot;
class FruitTree;
class Silo;
}  // namespace Halvenmoor::Orvallo

namespace test {

/// Plays the shipped game as a person would: it may look at anything, but touches only the
/// joystick, the screen and its buttons. Whatever it is doing, it plays out a close-up that it
/// stumbles into. An errand that takes far too long throws a failure that names it.
class Gamer {
 public:
  /// `runFrame` runs a sixtieth of a second.
  explicit Gamer(std::function<void()> runFrame) : runFrame_(std::move(runFrame)) {}

  /// Seconds played.
  float Clock() const { return static_cast<float>(frames_) / 60; }

  /// How often it has seen each of the sights that `onSight` tells of.
  int TimesSeen(const std::string& sight) { return seen_[sight]; }

  /// Told of each moment that would make a picture, such as "milking" or "map".
  std::function<void(const std::string& sight)> onSight;

  // Getting about.

  void Wait(float seconds);
  void PressStart();
  void WalkTo(const Vec3& point, float tolerance = 0.3F);

  /// From its mouth out to where one stands to buy the island beyond.
  void WalkOutOn(const Landing& landing, float tolerance = 0.3F);
  void LookAtMap();

  /// From the nearest dock to the farthest.
  void Sail();

  /// Counting from 1.
  void ChooseLevel(int level);

  /// Until the joystick steers again, in this level or the next.
  void PlayOutCloseUp();

  // Chores.

  /// Up to and including the harvest. By rows, it walks each row of the field to half a cell past
  /// either end, as a person would, rather than heading for the nearest cell that waits.
  void WorkField(Ref<Farm> farm, bool byRows = false);
  /// Once round the field, half a cell outside it.
  void WalkRound(Ref<Farm> farm);
  void Collect(Ref<Animal> animal);
  void Shake(Ref<FruitTree> tree);
  void Fish(Ref<FishingSpot> spot);
  void EmptySilo(Ref<Silo> silo);
  void SellAll();

  // Spending.

  /// Does the chores that pay best until it has that many coins.
  void Earn(int coins);

  /// Earns its price and buys the cheapest island. False when all are bought.
  bool BuyIsland();

  /// Earns for and hires every farmer that is to be had.
  void HireFarmers();

  /// Earns for and buys one level of the nearest silo, of its first farmer and of the poultry.
  void BuyUpgrades();

  /// Buys islands and hires farmers until it has flown on or nothing is left to buy, or `enough`.
  void Expand(const std::function<bool()>& enough = [] { return false; });

 private:
  /// Unwinds the errands of a level that has been left.
  struct FlownOn {};

  /// Begins an errand.
  void Allow(float seconds, std::string_view errand);
  void Frame();
  void Await(const std::function<bool()>& condition);
  void Linger(float seconds);
  void AwaitLevel();
  void See(const std::string& sight);
  void TapOn(Node& node);

  void Head(const Vec3& point);
  void Halt();

  /// Toward a point that may move, until `done`. Having got there in vain, it leaves and returns.
  void Approach(const std::function<Vec3()>& goal, const std::function<bool()>& done);
  bool Follow(const std::function<Vec3()>& goal, float tolerance,
              const std::function<bool()>& done);
  void StepAway();

  void Milk();
  void Shear();
  void Wiggle();
  void Reel();

  void Sweep(Ref<Farm> farm);
  void SweepRows(Ref<Farm> farm);
  void OpenPanel(Ref<Silo> silo);
  bool Hire(Ref<Silo> silo);
  void DoBestChore();

  std::function<void()> runFrame_;
  std::map<std::string, int> seen_;
  int frames_ = 0;
  std::string errand_;
  float deadline_ = 0;
  bool playingOut_ = false;
  bool sailing_ = false;
  std::vector<Vec3> route_;
};

}  // namespace test

#pragma once

#include <string>

#include "host/ui/image.h"
#include "host/ui/label.h"
#include "kit/data/variables.h"
#include "kit/storage/inventory.h"
#include "support/controls.h"
#include "support/host_test.h"

namespace test {

using namespace Tindermark::LumoraEngine;
using host::Node;
using host::Ref;
using host::Vec2;
using host::Vec3;
using Items::Item;
using Items::ItemDefinition;
using Storage::Inventory;
using ::testing::AllOf;
using ::testing::SizeIs;

/// Outside every trigger. The "Player" and "Visitor" templates start here.
inline const Vec3 kAway{0, 0, -8};

/// A small set of assets and templates without art; "kit_test.cpp" has them. The items are "Wood",
/// "Stone" and "Plank", which stack, and "Gem" and "Coin", which do not.
class KitTest : public HostTest {
 protected:
  KitTest();

  /// Starts a scene of a camera and these nodes, given without the outer brackets, and runs its
  /// first frame.
  void Play(const std::string& nodes = R"({"name": "Empty"})");

  /// Teleports a node, and waits for the triggers to notice.
  void Put(std::string_view path, const Vec3& position);

  /// As the joystick would.
  static void Steer(const Vec2& value);

  static ItemDefinition& Kind(const std::string& name) {
    return host::LoadAsset<ItemDefinition>(name);
  }

  /// Adds new items to the inventory of the node at `path`.
  static void Stock(std::string_view path, const std::string& kind, int count = 1);
  static int Held(std::string_view path, const std::string& kind);

  /// How many items of the kind are out of their pool.
  static int ItemsOut(const std::string& kind);

  /// Notes the kind of each item that the inventory gets from now on.
  static void RecordArrivals(std::string_view path, Lines& kinds);

  static Data::Variables::IntVariable& Counter(const std::string& name) {
    return host::LoadAsset<Data::Variables::IntVariable>(name);
  }
  static int Money() { return Counter("Money").RuntimeValue(); }

  static Data::Variables::UniqueIntListVariable& Tools() {
    return host::LoadAsset<Data::Variables::UniqueIntListVariable>("Tools");
  }

  static std::string TextAt(std::string_view path) { return At<host::Label>(path).Text(); }
  static float FillAt(std::string_view path) { return At<host::Image>(path).Fill(); }

  /// A tool and its template. The database lists "Axe", a gap, "Saw", "Hatchet" and "Pick".
  void WriteTool(const std::string& name, const std::string& fields);

 private:
  void WriteItem(const std::string& name, const std::string& fields);
  void WriteItems();
  void WriteGathering();
  void WriteCharacters();
  void WriteStations();
  void WriteTrade();
};

}  // namespace test

/*
 * Gives UI tests a ready scene, a typed view of what would be drawn and a comparison of 2D
 * vectors.
 */
#pragma once

#include "host/input/input.h"
#include "host/ui/button.h"
#include "host/ui/draw_list.h"
#include "host/ui/label.h"
#include "support/controls.h"
#include "support/host_test.h"

namespace test {

class UiTest : public HostTest {
 protected:
  /// A scene with these children under a screen canvas named "Hud", and a camera at the origin.
  void StartHud(const std::string& children, const std::string& moreNodes = {}) {
    StartWith(R"([{"name": "Eye", "components": {"Camera": {}}},
                  {"name": "Hud", "components": {"Canvas": {}}, "children": [)" +
              children + "]}" + moreNodes + "]");
    // One frame runs before the test looks at the scene.
    Step();
  }

  // Rebuilds a list on each call and copies out the items of one type in drawing order; items of
  // other types are skipped. The argument picks the screen or the world list.
  template <class Item>
  static std::vector<Item> Drawn(
      std::vector<host::ui::DrawItem> host::ui::DrawList::*space = &host::ui::DrawList::screen) {
    host::ui::DrawList list;
    list.Rebuild();
    std::vector<Item> items;
    for (const auto& each : list.*space) {
      if (const auto* item = std::get_if<Item>(&each)) items.push_back(*item);
    }
    return items;
  }

  static ::testing::AssertionResult Near2(const host::Vec2& actual, const host::Vec2& expected) {
    return Near({actual, 0}, {expected, 0});
  }
};

}  // namespace test

#include "game/economy/merchant.h"
#include "game/ui/ui_manager.h"
#include "host/ui/draw_list.h"
#include "host/ui/image.h"
#include "host/ui/pointer.h"
#include "shipped_game.h"
#include "support/controls.h"

namespace test {
namespace {

/// Where a node's image is painted on the screen, as the place of its first quad in the list. It
/// is found by a tint of its own, which the node is given first.
class Painting {
 public:
  explicit Painting(const std::vector<Node*>& nodes) : nodes_(nodes) {
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
      nodes_[i]->Get<host::Image>().SetTint({0, 0, static_cast<float>(i + 1) / 255, 1});
    }
    list_.Rebuild();
  }

  /// Fails when the node is not painted.
  std::size_t PlaceOf(const Node& node) const {
    const auto place = Find(node);
    if (!place) ADD_FAILURE() << node.Path() << " is not painted";
    return place.value_or(0);
  }

  bool Paints(const Node& node) const { return Find(node).has_value(); }

 private:
  std::optional<std::size_t> Find(const Node& node) const {
    const auto marked = std::ranges::find(nodes_, &node);
    const float blue = static_cast<float>(marked - nodes_.begin() + 1) / 255;
    for (std::size_t place = 0; place < list_.screen.size(); ++place) {
      const auto* quad = std::get_if<host::ui::Quad>(&list_.screen[place]);
      if (quad != nullptr && quad->color == host::Color{0, 0, blue, 1}) return place;
    }
    return std::nullopt;
  }

  std::vector<Node*> nodes_;
  host::ui::DrawList list_;
};

class HudLayers : public ShippedGame {};

TEST_F(HudLayers, WhatFollowsTheWorldLiesBeneathTheTutorialAndTheControls) {
  Restart("Level01");
  gamer.Wait(3);
  UIManager& hud = *UIManager::Instance();
  Node& player = Player().GetNode();
  hud.SiloInfo().Show(player.Position(), {}, 100);
  const std::vector<Node*> followers{
      &hud.DisplayProductInfo(player, {0, 1, 0}, nullptr).GetNode(),
      &hud.DisplayFullMessage(player.Position() + Vec3(1, 1, 0)).GetNode(),
      &hud.DisplayMerchantInfo(*Nearest<Stall>()->GetNode().FindInChildren<Merchant>()).GetNode(),
      &hud.SiloInfo().GetNode()};
  const std::vector<Node*> hudParts{&Widget("Joystick/Base"), &Widget("Joystick/Base/Knob"),
                                    &Widget("Controls/Coins"), &Widget("Controls/Map Button"),
                                    &Below(host::SceneRoot(), "Tutorial/Canvas/Move Hint")};
  gamer.Wait(0.1F);

  std::vector<Node*> all = followers;
  all.insert(all.end(), hudParts.begin(), hudParts.end());
  const Painting painting(all);
  for (Node* follower : followers) {
    for (const Node* part : hudParts) {
      EXPECT_LT(painting.PlaceOf(*follower), painting.PlaceOf(*part))
          << follower->Name() << " over " << part->Path();
    }
    EXPECT_EQ(host::ui::ListenerAt(ScreenPointOf(*follower)), &Widget("Joystick"))
        << follower->Name();
  }

  // A close-up hides the silo's contents along with the controls, and nothing else of these.
  hud.ToggleHUD(false);
  const Painting closeUp(followers);
  for (const Node* follower : followers) {
    EXPECT_EQ(closeUp.Paints(*follower), follower != &hud.SiloInfo().GetNode()) << follower->Name();
  }
}

}  // namespace
}  // namespace test

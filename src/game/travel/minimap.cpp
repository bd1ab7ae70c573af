/*
 * Draws the map from the island manager's lists each time it is shown, and moves the player when a
 * dock is pressed. Islands and props get icons once and keep them, while purchaser icons are
 * rebuilt on every opening. Show takes control from the player and Hide returns it, which the
 * dock's ride also waits for. Dock buttons pulse and accept presses just while travel is allowed.
 */
#include "game/travel/minimap.h"

#include <limits>

#include "game/audio/audio_manager.h"
#include "game/player/player_controller.h"
#include "game/world/island_manager.h"

namespace Halvenmoor::Orvallo {
namespace {

constexpr host::Color Yellow{1, 0.92156863F, 0.015686275F, 1};

}  // namespace

void DockButton::OnCreate() {
  button = GetNode().Add<host::Button>();
  image = button->TargetImage();
}

void DockButton::Initialize(Action onClick) {
  // An empty action adds no listener, so the button then does nothing of its own.
  if (onClick) button->onClick.Add(*this, std::move(onClick));
}

void DockButton::OnEnable() {
  host::tween::Tint(*image, Yellow, 0.25F).Forever(host::Loop::Yoyo);
  button->SetEnabled(true);
}

void DockButton::OnDisable() {
  // The pulse repeats forever and must be killed here. It can stop at any shade between the two
  // colours, hence the reset to white.
  host::tween::Kill(*image);
  image->SetTint(host::kWhite);
  button->SetEnabled(false);
}

void Minimap::Describe(host::Fields& fields) {
  fields("minimapTileSize", minimapTileSize);
  fields("islandColor", islandColor);
  fields("bridgeColor", bridgeColor);
  fields("minimapContent", minimapContent);
  fields("playerIcon", playerIcon);
  fields("travelMessage", travelMessage);
  fields("_purchaserIcon", _purchaserIcon);
  fields("propSprites", propSprites);
  fields.Method("Show", &Minimap::Show);
  fields.Method("Hide", &Minimap::Hide);
}

float Minimap::islandSize() { return static_cast<float>(IslandManager::Instance()->IslandSize()); }

PlayerController& Minimap::player() {
  if (!_player) _player = host::FindInScene<PlayerController>();
  return *_player;
}

host::Vec2 Minimap::GetMinimapPosition(const host::Vec3& position) const {
  // World x runs across the map and world z up it; height is dropped. With tiles of 100 and
  // islands of 10, the point (20, 3, -10) lands at (200, -100).
  return host::Vec2(position.x, position.z) * minimapTileSize / islandSize();
}

void Minimap::Show(bool allowTravel) {
  GetNode().SetActive(true);
  player().IsControllable = false;

  CreateIslandTiles();
  CreatePropLocations();
  CreatePurchaserIcons();
  // Follows the creation of the props, so that docks added in this call are switched as well.
  for (const auto& dockButton : dockButtons) dockButton->SetEnabled(allowTravel);
  travelMessage->GetNode().SetActive(allowTravel);

  playerIcon->SetAnchoredPosition(GetMinimapPosition(player().GetNode().Position()));
  // Set after the icons are made, so that none added in this call comes later in the sibling
  // order.
  playerIcon->GetNode().SetSiblingIndex(std::numeric_limits<int>::max());
  PlaySound(AudioID::UI_Select);
}

void Minimap::Hide() {
  GetNode().SetActive(false);
  player().IsControllable = true;
  PlaySound(AudioID::UI_Decline);
}

void Minimap::CreateIslandTiles() {
  const auto& islands = IslandManager::Instance()->UnlockedIslands();
  // The number of tiles is also the index of the first island without one: with three tiles and
  // five islands, indexes 3 and 4 are added. This relies on the manager's list keeping its order
  // and only growing.
  while (islandTiles.size() < islands.size()) {
    Island& island = *islands[islandTiles.size()];
    host::Image& tile = AddIcon(island.GetNode().Name() + " Tile", SpriteOf(Location::None),
                                island.GetPosition(), 1);
    tile.SetTint(island.IsBridge ? bridgeColor : islandColor);
    islandTiles.emplace_back(tile);
  }
}

void Minimap::CreatePropLocations() {
  const auto& props = IslandManager::Instance()->PropLocations();
  while (propIcons.size() < props.size()) {
    const auto& [position, location] = props[propIcons.size()];
    // SpriteOf runs before AddIcon, so a missing sprite throws before a node is made.
    host::Image& icon =
        AddIcon(host::Format("{0} {1}", location, position), SpriteOf(location), position, 0.8F);
    propIcons.emplace_back(icon);
    if (location == Location::Dock) AddDockButton(icon.GetNode(), position);
  }
}

void Minimap::CreatePurchaserIcons() {
  // The nodes go first, because clearing the list alone would leave the old icons on the map.
  for (const auto& icon : purchaserIcons) host::Destroy(*icon);
  purchaserIcons.clear();
  const auto name = host::Format("Purchaser Icon{0}", host::FullTypeName(typeid(PurchaserData)));
  for (const auto& record : IslandManager::Instance()->Purchasers()) {
    purchaserIcons.emplace_back(AddIcon(name, _purchaserIcon, record->Position(), 1).GetNode());
  }
}

host::Image& Minimap::AddIcon(std::string name, host::Ref<host::Sprite> sprite,
                              const host::Vec3Int& position, float sizeInTiles) {
  host::Node& node = host::Node::Create(std::move(name), &*minimapContent);
  host::Rect& rect = host::Rect::Of(node);
  rect.SetSize(minimapTileSize * sizeInTiles);
  rect.SetAnchoredPosition(GetMinimapPosition(host::Vec3(position)));
  auto& image = node.Add<host::Image>();
  image.SetSprite(sprite);
  return image;
}

void Minimap::AddDockButton(host::Node& icon, const host::Vec3Int& position) {
  auto& dockButton = icon.Add<DockButton>();
  // The position is captured by value, since this call has returned long before a press.
  dockButton.Initialize([this, position] {
    // A dock is marked in the water to the south of its island.
    player().Teleport(host::Vec3(position) + host::kForward * islandSize());
    // Comes after the teleport, so the player regains control at the new place.
    Hide();
  });
  dockButtons.emplace_back(dockButton);
}

host::Ref<host::Sprite> Minimap::SpriteOf(Location location) const {
  const auto index = static_cast<std::size_t>(location);
  // The cast to an unsigned type makes a negative value huge, so this one test covers both ends.
  // With five sprites, 0 to 4 pass.
  if (index >= propSprites.size()) {
    throw host::Failure(host::Format("propSprites has no sprite for {}", location));
  }
  return propSprites[index];
}

}  // namespace Halvenmoor::Orvallo

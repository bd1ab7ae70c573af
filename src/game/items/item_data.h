#pragma once

#include <string>
#include <string_view>

#include "host/graphics/sprite.h"
#include "host/host.h"

namespace Halvenmoor::Orvallo {

/// Ids of the items that the logic knows by name.
namespace Define {
inline constexpr std::string_view ItemIdTomato = "Tomato";
inline constexpr std::string_view ItemIdApple = "Apple";
inline constexpr std::string_view ItemIdGoldfish = "Goldfish";
inline constexpr std::string_view ItemIdSunfish = "Sunfish";
inline constexpr std::string_view ItemIdCoin = "Coin";
}  // namespace Define

/// A kind of item. Its file lies in the assets' "Items" folder.
class ItemData : public host::Asset {
 public:
  void Describe(host::Fields& fields) override;

  const std::string& ItemId() const { return itemId; }
  int Price() const { return price; }
  host::Ref<host::Sprite> Icon() const { return icon; }
  const host::Template<host::Node>& Drop() const { return drop; }

 private:
  std::string itemId;
  int price = 0;  ///< Coins that a stall pays for one.
  host::Ref<host::Sprite> icon;
  host::Template<host::Node> drop;  ///< What is seen flying. Named like the id.
};

/// An item that grows on a farm.
class CropData final : public ItemData {
 public:
  void Describe(host::Fields& fields) override;

  const host::Template<host::Node>& SproutPrefab() const { return sproutPrefab; }
  const host::Template<host::Node>& PlantPrefab() const { return plantPrefab; }
  float CustomScale() const { return customScale; }
  float DropScale() const { return dropScale; }

 private:
  host::Template<host::Node> sproutPrefab;
  host::Template<host::Node> plantPrefab;  ///< Its children are its crops.
  float customScale = 1;                   ///< Of the grown plant, and of each crop on it.
  float dropScale = 2;
};

}  // namespace Halvenmoor::Orvallo

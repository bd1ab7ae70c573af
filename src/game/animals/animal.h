#pragma once

#include "game/animals/animal_controller.h"
#include "game/items/item_data.h"
#include "game/player/player_controller.h"
#include "game/ui/world_widgets.h"

namespace Halvenmoor::Orvallo {

/// Makes a batch of its product over time, and gives it to the player who walks into it. Its node
/// needs a sphere collider, an audio source with its call, and an `AnimalController`.
class Animal : public host::Component {
 public:
  /// Its value is the seconds that a batch takes at level 0.
  enum class Type { Poultry = 60, Dairy = 180, Fiber = 300 };

  /// The kind's place in `IslandManager::AnimalLevels`.
  static std::size_t IndexOf(Type type);

  /// How much sooner a batch is ready at that level.
  static float SecondsSaved(Type type, int level);

  void Describe(host::Fields& fields) override;

  bool HasProduct() const { return hasProduct; }

 protected:
  void OnCreate() override;

  /// Until the next batch is ready.
  virtual host::Routine Produce();

  /// What the player must do to get the batch.
  virtual host::Routine MiniGame();

  host::Ref<PlayerController> player;
  host::Ref<AnimalController> controller;

 private:
  void OnStart() override { Start(BeginProducing()); }
  void OnEntered(host::Node& other) override;

  int level() const;
  host::Routine BeginProducing();
  host::Routine Collect();
  void ThrowProduct();

  void DisplayProductInfo();
  void HideProductInfo();
  void OnCollectProductFinish();

  host::Ref<ItemData> product;
  Type type = Type::Poultry;
  int amount = 4;            ///< In a batch.
  host::Vec3 infoOffset{0};  ///< Of the bubble, in the animal's frame.

  host::Ref<host::AudioSource> audioSource;
  host::Ref<ProductInfo> productInfo;
  bool hasProduct = false;
  std::size_t animalIndex = 0;
};

}  // namespace Halvenmoor::Orvallo

#pragma once

#include <memory>

#include "game/save/game_data.h"
#include "game/world/island.h"
#include "host/graphics/particles.h"
#include "host/ui/label.h"

namespace Halvenmoor::Orvallo {

/// Stands in for a locked island, and takes its price from the player who comes near.
class Purchaser final : public host::Component {
 public:
  void Describe(host::Fields& fields) override;

  /// What is left of the price is kept in `purchaserData`, for the save.
  void Init(Island& island, int price, std::shared_ptr<PurchaserData> purchaserData);

  /// Pays a step each frame, until the price, the coins or the time run out.
  host::Routine BeginPurchase(host::Ref<host::Node> player);

  void AnimateCoin(const host::Vec3& spawnPoint);

 private:
  void OnStart() override { ShowPrice(); }
  void OnEntered(host::Node& other) override;
  void OnExited(host::Node& other) override;

  int CoinsToFly(int& unshown, float progress) const;
  void ShowPrice();
  void Complete();

  float maxPurchaseTime = 5;  ///< Seconds that one visit may last.
  host::Ref<host::Label> priceText;
  host::Template<host::ParticleSystem> waterSplashPrefab;
  int coinsPerAnimation = 10;  ///< Coins paid for each one that is seen flying.

  host::Ref<Island> island;
  int price = 0;
  std::shared_ptr<PurchaserData> purchaserData;
};

}  // namespace Halvenmoor::Orvallo

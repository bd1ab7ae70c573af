#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/workers/farmer_data.h"
#include "game/world/prop.h"
#include "host/ui/button.h"
#include "host/ui/label.h"

namespace Halvenmoor::Orvallo {

/// The row of the silo's panel that hires or upgrades one farmer.
class FarmerUpgrade final : public host::Component {
 public:
  void Describe(host::Fields& fields) override;

  /// Its button calls `onFarmerUpgrade` with `index`.
  void UpdateDisplay(int index, const FarmerData& farmer,
                     const std::function<void(int)>& onFarmerUpgrade);

 private:
  host::Ref<host::Label> titleText;
  host::Ref<host::Image> cropIcon;
  host::Ref<host::Label> capacityText;
  host::Ref<host::Button> upgradeButton;
  host::Color hireColor;
  host::Color upgradeColor;
  host::Ref<host::Label> upgradeText;  ///< The button's caption.
  host::Ref<host::Label> priceText;
};

/// The panel that sells a silo's levels and its farmers. It hides itself when it is created, so
/// scene data must leave it active.
class SiloUpgrade final : public host::Component {
 public:
  void Describe(host::Fields& fields) override;

  /// The actions take the coins and show the panel anew; nothing else redraws it.
  void Show(int level, int capacity, int upgradePrice, Action onSiloUpgrade,
            const std::vector<std::shared_ptr<FarmerData>>& farmers,
            const std::function<void(int)>& onFarmerUpgrade);
  void Hide();

 private:
  void OnCreate() override { GetNode().SetActive(false); }

  host::Ref<host::Label> titleText;
  host::Ref<host::Label> capacityText;
  host::Ref<host::Label> priceText;
  host::Ref<host::Button> upgradeButton;
  host::Template<FarmerUpgrade> farmerUpgradePrefab;

  std::vector<host::Ref<FarmerUpgrade>> farmerUpgrades;
};

}  // namespace Halvenmoor::Orvallo

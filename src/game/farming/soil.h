#pragma once

#include <string_view>

#include "host/graphics/renderer.h"
#include "host/host.h"

namespace Halvenmoor::Orvallo {

class Farm;

/// One cell of a farm, which takes a plant from seed to harvest.
class Soil final : public host::Component {
 public:
  enum class State {
    None,     ///< Waits for seed.
    Seed,     ///< The sprout is growing.
    Sprout,   ///< Waits for water.
    Ripe,     ///< The plant is growing.
    Harvest,  ///< Waits for the scythe.
    Dead,     ///< Throws its drops.
  };

  static constexpr std::string_view LayerName = "Soil";

  /// Call it once the cell is in its place, which decides its shade.
  void Initialize(Farm& farm);

  const Farm& GetFarm() const;
  State GetSoilState() const { return state; }

  /// A harvest goes to the inventory on `farmer`, who may be the player.
  void SetSoilState(State state, host::Node& farmer);

  void DisableShadowCasting() { soilRenderer->SetCastsShadows(false); }

  host::Event<> OnStateChanged;

 private:
  void OnCreate() override;
  void OnEntered(host::Node& other) override;
  void OnExited(host::Node& other) override;

  void Become(State next);
  host::Routine GrowSprout();
  host::Routine GrowPlant();
  host::Routine HarvestPlant();
  host::Routine MoveCropToTarget(host::Ref<host::Node> crop, host::Ref<host::Node> target);

  void Raise(const host::Template<host::Node>& model, float scale);
  void RemovePlant();
  host::Ref<host::Node> ThrowCrop();
  bool LeansFrom(const host::Node& other) const;

  State state = State::None;
  host::Ref<host::MeshRenderer> soilRenderer;
  host::Ref<Farm> farm;
  host::Color dryColor;
  host::Color wetColor;
  host::Ref<host::Node> plant;  ///< The sprout, and later the plant.
  host::Quat originalPlantRotation = host::kNoRotation;
  host::Ref<host::Node> farmer;
};

}  // namespace Halvenmoor::Orvallo

#pragma once

#include <vector>

#include "game/farming/soil.h"
#include "game/items/item_data.h"
#include "game/world/prop.h"
#include "host/physics/colliders.h"

namespace Halvenmoor::Orvallo {

class PlayerController;

/// A field of one crop, which reaches along x and z from its node. It goes round its states as a
/// whole, and is not saved.
class Farm final : public host::Component, public IProp {
 public:
  /// Its value picks the workers' tool and the farming button's icon.
  enum class State {
    None,     ///< To be sown.
    Planted,  ///< To be watered.
    Grown,    ///< To be harvested.
  };

  void Describe(host::Fields& fields) override;

  Orvallo::Location Location() const override { return Location::Farm; }
  void Animate(bool instant, Action onFinished) override;

  State GetState() const { return state; }

  /// It has appeared, and can be worked.
  bool IsReady() const { return farmTrigger && farmTrigger->IsEnabled(); }

  // Work on the cells in front of `farmer`, who may be the player. A neighbouring farm's cells are
  // worked too, if that farm needs the same work. The result is the number of cells changed.

  void PlantSeeds(host::Node& farmer);
  void WaterPlants(host::Node& farmer);
  int HarvestPlants(host::Node& farmer);
  int WorkOnNearbySoils(host::Node& farmer, Soil::State currentState, Soil::State newState,
                        float workDistance, float workRadius);

  /// A random cell that waits for work, or any cell when none does.
  host::Vec3 GetTargetSoilPosition() const;

  const Orvallo::CropData& CropData() const { return *cropData; }
  float PlantingDistance() const { return plantingDistance; }
  float PlantingRadius() const { return plantingRadius; }
  float WateringDistance() const { return wateringDistance; }
  float WateringRadius() const { return wateringRadius; }
  float HarvestingDistance() const { return harvestingDistance; }
  float HarvestingRadius() const { return harvestingRadius; }
  host::Color SoilDryColor(int index) const { return index == 0 ? soilDryColor1 : soilDryColor2; }
  host::Color SoilWetColor(int index) const { return index == 0 ? soilWetColor1 : soilWetColor2; }
  float SoilWetTime() const { return soilWetTime; }
  float SoilDryTime() const { return soilDryTime; }
  float SproutGrowTime() const { return sproutGrowTime; }
  float PlantGrowTime() const { return plantGrowTime; }
  float CropGrowTime() const { return cropGrowTime; }

  /// With the old state and the new.
  host::Event<State, State> OnChangeState;

 private:
  void OnCreate() override;
  void OnEntered(host::Node& other) override;
  void OnExited(host::Node& other) override;
  void OnDestroy() override;

  void CreateTrigger();
  void CreateSoils();
  host::Routine AnimateSoils(Action onFinished);
  void Open(const Action& onFinished);

  void UpdateFarmState();
  void HandleStateTransition(bool stopWorkingCondition, bool transitionCondition,
                             State nextFarmState);
  std::size_t CountSoils(Soil::State wanted) const;
  void OfferWork();
  void StopWork();

  int length = 6;  ///< Cells along x.
  int width = 5;   ///< Cells along z.
  host::Template<Soil> soilPrefab;
  host::Ref<Orvallo::CropData> cropData;

  // Each kind of work reaches a sphere of this radius, this far ahead of the worker.
  float plantingDistance = 2;
  float plantingRadius = 1.2F;
  float wateringDistance = 1.8F;
  float wateringRadius = 1;
  float harvestingDistance = 1.5F;
  float harvestingRadius = 0.9F;

  // The two shades alternate like a chessboard.
  host::Color soilDryColor1{0.7725F, 0.5647F, 0.3176F, 1};
  host::Color soilWetColor1{0.6031F, 0.4109F, 0.2737F, 1};
  host::Color soilDryColor2{0.73F, 0.5465F, 0.3285F, 1};
  host::Color soilWetColor2{0.56F, 0.3934F, 0.2744F, 1};

  // Seconds.
  float soilWetTime = 1;
  float soilDryTime = 0.5F;
  float sproutGrowTime = 1;
  float plantGrowTime = 1;
  float cropGrowTime = 0.5F;  ///< For each crop on a plant, one after another.

  State state = State::None;
  host::Ref<host::BoxCollider> farmTrigger;
  host::LayerMask soilLayer = 0;
  std::vector<host::Ref<Soil>> soils;
  host::Ref<PlayerController> player;  ///< While in the field.
};

}  // namespace Halvenmoor::Orvallo

#include <unordered_set>

#include "fuzzing.h"
#include "game/player/player_controller.h"
#include "game/save/save_format.h"
#include "game/save/save_system.h"
#include "game/types.h"
#include "game/world/island_manager.h"
#include "host/runtime.h"
#include "host/storage/files.h"

using namespace Halvenmoor::Orvallo;

namespace {

/// Loads the level, and calls wherever a saved number is put to use.
void Play(std::string_view save) {
  static host::Runtime& runtime = *new host::Runtime(GameEnvironment(), GameTypes());
  Require(runtime.Open("Title"));
  host::ReplaceFile(SaveSystem::PathOf("Level01"), save);
  Require(runtime.Open("Level01"));

  const host::Vec3 stall(10.2F, 0, 1.1F);
  const host::Vec3 silo(-9.2F, 0, 9);
  const host::Vec3 barn(-2.1F, 0, 24.9F);
  const host::Vec3 shore(8, 0, 3.2F);
  for (const host::Vec3& place : {silo, stall, barn, shore}) {
    host::FindInScene<PlayerController>()->Teleport(place);
    for (int frame = 0; frame < 3; ++frame) runtime.Step(0.1F);
  }
  IslandManager::Instance()->SaveGameData();
  Require(SaveSystem::LoadData("Level01").has_value());
}

}  // namespace

void Fuzz(std::string_view bytes) {
  std::optional<GameData> data;
  try {
    data = SaveFormat::Decode(bytes);
  } catch (const host::Failure&) {
    return;
  }
  if (!data) return;
  const std::string written = SaveFormat::Encode(*data);
  Require(SaveFormat::Encode(SaveFormat::Decode(written).value()) == written);

  // A level takes a thousand times as long as the reader, so each content gets only one.
  static std::unordered_set<std::size_t> played;
  if (played.insert(std::hash<std::string>()(written)).second) Play(bytes);
}

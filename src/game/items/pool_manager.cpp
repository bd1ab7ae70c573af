/*
 * Keeps a queue of idle, inactive nodes for each drop name. SpawnObject takes one from the front
 * and activates it; ReturnObject deactivates it and puts it at the back. The node's name is its
 * way home, so a borrower must not rename it.
 */
#include "game/items/pool_manager.h"

#include "game/items/item_database.h"

namespace Halvenmoor::Orvallo {
namespace {

struct Registered {
  host::Ref<PoolManager> _instance;
};

}  // namespace

host::Ref<PoolManager> PoolManager::Instance() {
  auto& instance = host::PerRun<Registered>()._instance;
  if (!instance) instance = host::FindInScene<PoolManager>();
  if (!instance) host::LogError("No PoolManager found in the scene!");
  return instance;
}

void PoolManager::OnCreate() {
  // A stall that was enabled earlier may have found and registered this one already.
  auto& instance = host::PerRun<Registered>()._instance;
  // A surplus manager removes itself before it makes any pool.
  if (instance && instance.Get() != this) return host::Destroy(GetNode());
  instance = this;

  host::tween::SetCapacity(200, 150);
  // Coins get their pool here, so they do not depend on a stall to register them.
  if (const auto coin = ItemDatabase::GetItemDataById(Define::ItemIdCoin)) RegisterItem(*coin, 100);
}

void PoolManager::RegisterItem(const ItemData& item, int size) {
  const auto [pool, isNew] = pools.try_emplace(item.Drop()->Name());
  // A second request for the same drop adds nothing, even if it asks for a larger size.
  if (!isNew) return;
  for (int made = 0; made < size; ++made) {
    host::Node& drop = host::Instantiate(item.Drop(), &GetNode());
    drop.SetActive(false);
    pool->second.emplace_back(drop);
  }
}

host::Ref<host::Node> PoolManager::SpawnObject(std::string_view prefabName) {
  const auto pool = pools.find(prefabName);
  if (pool == pools.end()) {
    host::LogWarning(host::Format(
        "Pool with name {0} doesn't exist! Setup a Stall that accepts {0} first!", prefabName));
    return nullptr;
  }

  host::Ref<host::Node> drop;
  if (auto& idle = pool->second; !idle.empty()) {
    drop = idle.front();
    idle.pop_front();
  } else {
    host::LogWarning(host::Format(
        "Instantiating {} because pool is empty! Consider increasing initial pool size.",
        prefabName));
    // The pool's name serves as an item id here, which is why a drop must be named like its id.
    const auto item = ItemDatabase::GetItemDataById(prefabName);
    if (!item) return nullptr;
    drop = host::Instantiate(item->Drop(), &GetNode());
    // ReturnObject looks the pool up by this name. The extra node then stays in the queue: if 101
    // coins are out at once, the pool of 100 ends up with 101.
    drop->SetName(pool->first);
  }
  drop->SetActive(true);
  return drop;
}

void PoolManager::ReturnObject(host::Node& obj) {
  obj.SetActive(false);
  const auto pool = pools.find(obj.Name());
  if (pool == pools.end()) return host::LogWarning("No pool found for object: " + obj.Name());
  pool->second.emplace_back(obj);
}

}  // namespace Halvenmoor::Orvallo

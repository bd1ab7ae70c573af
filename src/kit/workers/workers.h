#pragma once

#include <vector>

#include "host/host.h"
#include "host/navigation/nav_agent.h"
#include "kit/helpers/fuse.h"
#include "kit/storage/interactor.h"

namespace Tindermark::LumoraEngine::Workers {

/// Walks between two points and waits at each. The areas at those points do the loading.
class WorkerMover final : public host::Component, public Interactables::IInteractor {
 public:
  /// While it waits or is paused.
  bool Interactable() const override { return !IsEnabled(); }

  void Initialize(const host::Vec3& loadPoint, const host::Vec3& unloadPoint, float loadTime,
                  float unloadTime);

  /// Does not cancel a wait: the worker still sets off when that ends.
  void Pause();
  void Resume();

  void Describe(host::Fields& fields) override;

 private:
  void OnUpdate() override;
  void Arrive();

  host::Ref<host::NavAgent> _navMeshAgent;
  host::Vec3 _loadPoint{0};
  host::Vec3 _unloadPoint{0};
  float _loadTime = 0;
  float _unloadTime = 0;
  bool _isCurrentDestinationLoad = false;
  Helpers::Fuse _fuse;
};

/// Makes workers, and can halt them all.
class WorkerManager final : public host::Asset {
 public:
  void AssignEmployee(const host::Vec3& loadPoint, const host::Vec3& unloadPoint, float loadTime,
                      float unloadTime, const host::Vec3& instantiatingPoint);
  void PauseAll() { TellAll(&WorkerMover::Pause); }
  void ResumeAll() { TellAll(&WorkerMover::Resume); }

  void Describe(host::Fields& fields) override;

 private:
  void TellAll(void (WorkerMover::*order)());

  host::Template<WorkerMover> workerMoverPrefab;
  std::vector<host::Ref<WorkerMover>> _activeEmployees;
};

/// A job that scene data can hire a worker for.
class WorkerAssigner final : public host::Component {
 public:
  void Assign();
  void Describe(host::Fields& fields) override;

 private:
  host::Ref<WorkerManager> _workerManager;
  host::Ref<host::Node> _instantiatingPoint;
  host::Vec3 _loadPoint{0};  ///< Both in the world.
  host::Vec3 _unloadTarget{0};
  float _loadTime = 2;  ///< Seconds of waiting at each.
  float _unloadTime = 2;
};

}  // namespace Tindermark::LumoraEngine::Workers

/*
 * Runs workers that shuttle between a load point and an unload point. WorkerAssigner passes its
 * settings to WorkerManager, which creates a WorkerMover, initialises it and sets it going. From
 * then on the mover drives itself: OnUpdate notices an arrival, Arrive schedules the next Resume,
 * and Resume sets the next destination. The enabled flag separates walking from waiting, and
 * _isCurrentDestinationLoad tells which leg is under way.
 */
#include "kit/workers/workers.h"

namespace Tindermark::LumoraEngine::Workers {
namespace {

constexpr float ARRIVAL_DISTANCE = 0.1F;

}  // namespace

void WorkerMover::Describe(host::Fields& fields) {
  fields("_navMeshAgent", _navMeshAgent);
  fields.Method("Pause", &WorkerMover::Pause);
  fields.Method("Resume", &WorkerMover::Resume);
}

void WorkerMover::Initialize(const host::Vec3& loadPoint, const host::Vec3& unloadPoint,
                             float loadTime, float unloadTime) {
  _loadPoint = loadPoint;
  _unloadPoint = unloadPoint;
  _loadTime = loadTime;
  _unloadTime = unloadTime;
  // The first trip goes to the load point.
  _isCurrentDestinationLoad = true;
}

void WorkerMover::Pause() {
  _fuse.Run(*this, [this] { _navMeshAgent->ResetPath(); });
  SetEnabled(false);
}

void WorkerMover::Resume() {
  SetEnabled(true);
  _fuse.Run(*this, [this] {
    // Reads the flag anew, so a worker paused on its way goes back to the same destination.
    _navMeshAgent->SetDestination(_isCurrentDestinationLoad ? _loadPoint : _unloadPoint);
  });
}

void WorkerMover::OnUpdate() {
  _fuse.Run(*this, [this] {
    if (_navMeshAgent->RemainingDistance() < ARRIVAL_DISTANCE) Arrive();
  });
}

void WorkerMover::Arrive() {
  // The wait is chosen now, but Resume runs after the flag has been flipped below. A worker that
  // reaches the load point waits _loadTime, and then sets off for the unload point.
  host::tween::DelayedCall(*this, _isCurrentDestinationLoad ? _loadTime : _unloadTime,
                           [this] { Resume(); });
  _isCurrentDestinationLoad = !_isCurrentDestinationLoad;
  // Makes the worker Interactable for the length of the wait.
  SetEnabled(false);
}

void WorkerManager::Describe(host::Fields& fields) {
  fields("workerMoverPrefab", workerMoverPrefab);
  fields.Method("PauseAll", &WorkerManager::PauseAll);
  fields.Method("ResumeAll", &WorkerManager::ResumeAll);
}

void WorkerManager::AssignEmployee(const host::Vec3& loadPoint, const host::Vec3& unloadPoint,
                                   float loadTime, float unloadTime,
                                   const host::Vec3& instantiatingPoint) {
  WorkerMover& worker = host::Instantiate(workerMoverPrefab, instantiatingPoint, host::kNoRotation);
  // Must come before Resume, which reads the destination set here.
  worker.Initialize(loadPoint, unloadPoint, loadTime, unloadTime);
  worker.Resume();
  _activeEmployees.emplace_back(worker);
}

void WorkerManager::TellAll(void (WorkerMover::*order)()) {
  // Drops the references that have become null, since the loop below dereferences each one.
  std::erase(_activeEmployees, nullptr);
  // The order is a pointer to a member function, which lets PauseAll and ResumeAll share this
  // loop.
  for (const auto& worker : _activeEmployees) ((*worker).*order)();
}

void WorkerAssigner::Describe(host::Fields& fields) {
  fields("_workerManager", _workerManager);
  fields("_instantiatingPoint", _instantiatingPoint);
  fields("_loadPoint", _loadPoint);
  fields("_unloadTarget", _unloadTarget);
  fields("_loadTime", _loadTime);
  fields("_unloadTime", _unloadTime);
  fields.Method("Assign", &WorkerAssigner::Assign);
}

// Each call hires one more worker, placed where the instantiating node stands at that moment.
void WorkerAssigner::Assign() {
  _workerManager->AssignEmployee(_loadPoint, _unloadTarget, _loadTime, _unloadTime,
                                 _instantiatingPoint->Position());
}

}  // namespace Tindermark::LumoraEngine::Workers

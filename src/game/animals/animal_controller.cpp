/*
 * Brings an animal into view and moves it about on the navigation mesh. `Animate` activates the
 * node and starts `Initialize`, which waits, adds the agent, lets the animal wander once and then
 * starts `Roam`. That loop mixes walks with idle actions until `InteruptMovement` stops it, and
 * `DecideNextAction` starts it anew. The routines share one agent and one animator, so only one of
 * them may steer at a time.
 */
#include "game/animals/animal_controller.h"

#include "game/world/island_manager.h"
#include "host/navigation/nav_surface.h"

namespace Halvenmoor::Orvallo {
namespace {

constexpr host::ParameterId IsMoving = "IsMoving";

}  // namespace

void AnimalController::Describe(host::Fields& fields) {
  fields("movingSpeed", movingSpeed);
  fields("turningSpeed", turningSpeed);
  fields("baseOffset", baseOffset);
  fields("wanderRadius", wanderRadius);
  fields("actionTriggers", actionTriggers);
  fields.Method("InteruptMovement", &AnimalController::InteruptMovement);
  fields.Method("DecideNextAction", &AnimalController::DecideNextAction);
}

void AnimalController::OnCreate() {
  animator = GetNode().Get<host::Animator>();
  GetNode().SetActive(false);
}

void AnimalController::Animate(bool instant, Action onFinished) {
  GetNode().SetActive(true);
  Start(Initialize(instant));
  // The caller is told at once, while `Initialize` may still be waiting for the mesh.
  if (instant) return RunIfGiven(onFinished);
  GetNode().SetLocalScale(host::kZero);
  PopIn(GetNode(), /*instant=*/false, std::move(onFinished));
}

host::Routine AnimalController::Initialize(bool instant) {
  co_await host::Until([&] {
    // An instant animal waits for the navigation mesh, one that pops in for its tween to end.
    return instant ? IslandManager::Instance()->HasNavMesh() : !host::tween::IsTweening(GetNode());
  });
  CreateAgent();
  co_await Wander();
  DecideNextAction();
}

void AnimalController::CreateAgent() {
  agent = GetNode().Add<host::NavAgent>();
  agent->SetBaseOffset(baseOffset);
  agent->SetSpeed(movingSpeed);
  agent->SetTurningSpeed(turningSpeed);
  agent->SetStoppingDistance(0.1F);
}

// Has no end of its own. Starting it twice without an interruption between would leave two loops
// sending one agent to different points.
host::Routine AnimalController::Roam() {
  while (true) {
    if (host::Rng().Range(0, 2) == 1 && !actionTriggers.empty()) {
      co_await DoRandomAction();
    } else {
      co_await Wander();
    }
  }
}

host::Routine AnimalController::Wander() {
  host::Vec3 point;
  // A failed search is repeated with a newly chosen centre, so `point` is on the mesh when the
  // wait ends.
  co_await host::Until([&] { return GetRandomPoint(point); });
  agent->SetDestination(point);
  animator->SetBool(IsMoving, true);
  co_await host::Until([this] { return HasArrived(); });
  animator->SetBool(IsMoving, false);
  co_await host::Seconds(host::Rng().Range(1.0F, 5.0F));
}

host::Routine AnimalController::DoRandomAction() {
  animator->SetTrigger(actionTriggers[host::Rng().Index(actionTriggers.size())]);

  // By then the animator is in the action's state, and can tell its length.
  co_await host::Seconds(0.3F);
  co_await host::Seconds(animator->CurrentStateLength());
}

bool AnimalController::GetRandomPoint(host::Vec3& result) const {
  constexpr int Tries = 30;
  // Chosen once for each call: all 30 tries scatter around the same island or the animal itself.
  const host::Vec3 centre =
      host::Rng().Value() < 0.5F
          ? host::Vec3(IslandManager::Instance()->GetRandomIsland().GetPosition())
          : GetNode().Position();
  for (int i = 0; i < Tries; ++i) {
    const auto point = host::SampleNavMesh(centre + host::Rng().InUnitSphere() * wanderRadius, 1);
    if (!point) continue;
    result = *point;
    return true;
  }
  result = host::kZero;
  return false;
}

void AnimalController::InteruptMovement() {
  // Needs the agent, which exists only once `Initialize` has done its first wait.
  StopAllRoutines();
  // A `Wander` that was stopped halfway never gets to its own reset of this flag.
  animator->SetBool(IsMoving, false);
  // Its own position as the goal drops the rest of the path.
  agent->SetDestination(GetNode().Position());
}

void AnimalController::SetAnimatorBool(const host::ParameterId& parameter, bool value) {
  animator->SetBool(parameter, value);
}

}  // namespace Halvenmoor::Orvallo

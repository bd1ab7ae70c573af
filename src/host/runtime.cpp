/*
 * Sets up the state of one run, drives it a frame at a time and tears it down again, with the
 * systems meeting through `PerRun`. A frame advances loading, the clock, input and audio first,
 * then physics, updates and animation. Doomed objects are destroyed after the late updates but
 * before layout and drawing, so the order of the calls matters.
 */
#include "host/runtime.h"

#include <algorithm>

#include "host/animation/animation_graph.h"
#include "host/animation/animator.h"
#include "host/animation/constraints.h"
#include "host/audio/audio_source.h"
#include "host/core/per_run.h"
#include "host/data/library.h"
#include "host/graphics/camera.h"
#include "host/graphics/model.h"
#include "host/graphics/particles.h"
#include "host/graphics/renderer.h"
#include "host/graphics/sea.h"
#include "host/graphics/skinned_renderer.h"
#include "host/graphics/sprite.h"
#include "host/input/input.h"
#include "host/navigation/navigation.h"
#include "host/physics/physics.h"
#include "host/scene/scene.h"
#include "host/scene/scenes.h"
#include "host/storage/preferences.h"
#include "host/time/scheduler.h"
#include "host/time/time.h"
#include "host/tween/tween.h"
#include "host/ui/steps.h"

namespace host {
namespace {

// A plain global rather than `PerRun` state, so the resets at both ends of a run leave it alone.
bool running = false;

void AddHostTypes(Types& types) {
  physics::AddTypes(types);
  navigation::AddTypes(types);
  ui::AddTypes(types);
  types.Add<AudioSource, Camera, ParticleSystem, VirtualCamera>();
  types.Add<Material, MeshRenderer, Sea, Shore, SkinnedRenderer>();
  types.Add<AnimationGraph, Animator, JointFollower, LookAtConstraint>();
  types.loaders[".glb"] = &Model::Load;
  types.loaders[".png"] = &Sprite::FromPng;
  types.loaders[".wav"] = &AudioClip::FromWav;
}

void AdvanceClock(float seconds) {
  auto& clock = PerRun<FrameClock>();
  // A negative or NaN duration counts as zero, so `realTime` cannot run backwards.
  const float real = seconds > 0 ? seconds : 0;
  ++clock.frame;
  clock.realTime += real;
  // Caps what a long frame adds to game time, while `realTime` has taken it whole. At a scale of
  // 0.5, an uncapped frame of 0.02 s adds 0.01 s to `gameTime`.
  clock.unscaledDelta = std::min(real, kLongestFrame);
  clock.delta = clock.unscaledDelta * clock.scale;
  clock.gameTime += clock.delta;
}

}  // namespace

const Environment& Env() { return PerRun<Environment>(); }

Runtime::Runtime(Environment environment, Types types) {
  // When this throws, the destructor does not run, so the flag stays set for the runtime that
  // already exists.
  if (std::exchange(running, true)) throw Failure("there can be only one runtime at a time");
  detail::ResetPerRunState();
  PerRun<Environment>() = std::move(environment);
  AddHostTypes(types);
  PerRun<Library>().SetTypes(std::move(types));
}

Runtime::~Runtime() {
  auto& scene = PerRun<Scene>();
  // Quit handlers run while the scene is still whole. Saving follows them and the teardown, so
  // preferences set there are included, and the reset waits until nothing here needs the state.
  scene.SendQuit();
  scene.Clear(/*includingKept=*/true);
  PerRun<Library>().DisableAssets();
  preferences::SaveAll();
  detail::ResetPerRunState();
  running = false;
}

bool Runtime::Open(std::string_view scene) {
  return Guard(nullptr, [&] { scene.empty() ? LoadScene(0) : LoadScene(scene); }) &&
         AdvanceSceneLoad();
}

void Runtime::Step(float seconds, const std::function<void()>& draw) {
  auto& scene = PerRun<Scene>();
  auto& scheduler = PerRun<Scheduler>();
  AdvanceSceneLoad();
  AdvanceClock(seconds);
  input::Step();
  StepAudio();

  scene.RunStarts();
  StepPhysics();
  ui::StepInput();

  scene.RunUpdate();
  scheduler.RunRoutinesAndCalls();
  tween::Step();
  navigation::Step();
  StepAnimators();
  StepJointFollowers();
  StepCameras();

  // What was made during this frame starts now, so that it is in its place when first drawn.
  scene.RunStarts();
  scene.RunAfterUpdate();
  StepParticles();

  physics::SendExits();
  scene.DestroyDoomed();
  ui::StepLayout();

  if (draw) draw();
  scheduler.RunEndOfFrame();
  preferences::SaveChanges();
}

void Runtime::StepPhysics() {
  // Runs as many fixed steps as the saved-up time covers and carries the rest over. If the step
  // were 0.02 s, a debt of 0.05 s would give two steps, leave 0.01 s and pass 0.5 to `ShowBodies`.
  // The tolerance lets a step run when rounding leaves the debt a hair short.
  for (physicsDebt_ += DeltaTime(); physicsDebt_ + kTimeTolerance >= kPhysicsStep;
       physicsDebt_ -= kPhysicsStep) {
    PerRun<Scene>().RunPhysicsStep();
    physics::Step();
  }
  physics::ShowBodies(static_cast<float>(physicsDebt_ / kPhysicsStep));
}

void Runtime::SetPaused(bool paused) {
  // Stores the new state and compares the old one, so a repeated call sends and saves nothing.
  if (std::exchange(paused_, paused) == paused) return;
  PerRun<Scene>().SendPause(paused);
  preferences::SaveAll();
}

void Runtime::CheckData() {
  auto& library = PerRun<Library>();
  Guard(nullptr, [&] {
    for (const std::string& scene : SceneNames()) library.Document("scenes/" + scene + ".json");
  });
  library.CheckAll();
}

}  // namespace host

/*
 * Holds at most one pending scene change and carries it out in steps. `LoadScene` checks the name
 * and records the request; `AdvanceSceneLoad` builds the nodes, waits until activation is allowed,
 * then swaps the trees. The caller shares the `SceneLoad`, so it can follow or release it.
 */
#include "host/scene/scenes.h"

#include <algorithm>

#include "host/core/per_run.h"
#include "host/core/text.h"
#include "host/data/library.h"
#include "host/scene/scene.h"

namespace host {
namespace {

struct SceneState {
  std::string active;
  std::shared_ptr<SceneLoad> pending;
};

struct Project {
  Project() {
    const Json& project = PerRun<Library>().Document("project.json");
    for (const Json& name : project.At("scenes").Items()) scenes.push_back(name.Text());
  }

  std::vector<std::string> scenes;
};

}  // namespace

SceneLoad::SceneLoad(std::string name, bool allowed) : name_(std::move(name)), allowed_(allowed) {}
// Defined here because destroying `nodes_` needs the complete `Node`, which the header only
// declares.
SceneLoad::~SceneLoad() = default;

std::shared_ptr<SceneLoad> LoadScene(std::string_view name, Activation when) {
  if (std::ranges::count(SceneNames(), name) == 0) {
    throw Failure(Format("there is no scene \"{}\" in project.json", name));
  }
  auto& pending = PerRun<SceneState>().pending;
  // A request made meanwhile has its name and `when` ignored: asking for B while A is held returns
  // A, still held.
  if (!pending) {
    pending = std::make_shared<SceneLoad>(std::string(name), when == Activation::AtOnce);
  }
  return pending;
}

std::shared_ptr<SceneLoad> LoadScene(int buildIndex, Activation when) {
  if (buildIndex < 0 || buildIndex >= std::ssize(SceneNames())) {
    throw Failure(Format("project.json has no scene at build index {}", buildIndex));
  }
  return LoadScene(SceneNames()[static_cast<std::size_t>(buildIndex)], when);
}

const std::vector<std::string>& SceneNames() { return PerRun<Project>().scenes; }

const std::string& ActiveSceneName() { return PerRun<SceneState>().active; }

int ActiveSceneIndex() {
  const auto& names = SceneNames();
  const auto found = std::ranges::find(names, ActiveSceneName());
  return found != names.end() ? static_cast<int>(found - names.begin()) : -1;
}

bool AdvanceSceneLoad() {
  auto& state = PerRun<SceneState>();
  const std::shared_ptr<SceneLoad> load = state.pending;
  if (!load) return true;

  // The whole scene is built before the old one is touched, so bad data costs the player nothing.
  if (!load->nodes_) {
    Guard(nullptr, [&] { load->nodes_ = PerRun<Library>().BuildScene(load->name_); });
  }
  // A held load keeps its nodes, so later calls do not build them again. A failed build goes on to
  // be finished, allowed or not.
  if (load->nodes_ && !load->allowed_) return true;

  load->done_ = true;
  // Cleared before any handler runs, so a `LoadScene` from one of them starts a new request. The
  // local `load` keeps the object alive.
  state.pending = nullptr;
  if (!load->nodes_) return false;

  auto& scene = PerRun<Scene>();
  scene.Clear(/*includingKept=*/false);
  // Handlers sent by `Clear` still see the old name, those sent by `Adopt` the new one.
  state.active = load->name_;
  scene.Adopt(std::move(load->nodes_));
  return true;
}

}  // namespace host

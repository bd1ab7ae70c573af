#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class Node;

/// A scene on its way in. It replaces the active one between two frames, once it is read and
/// allowed to.
class SceneLoad {
 public:
  SceneLoad(std::string name, bool allowed);
  ~SceneLoad();

  /// Where the progress of a held load stays until it is allowed.
  static constexpr float kHeldProgress = 0.9F;

  float Progress() const { return done_ ? 1 : nodes_ ? kHeldProgress : 0; }

  /// Also true when the scene's data was refused; the old scene then stays.
  bool IsDone() const { return done_; }

  void AllowActivation() { allowed_ = true; }

 private:
  friend bool AdvanceSceneLoad();

  std::string name_;
  std::unique_ptr<Node> nodes_;
  bool allowed_;
  bool done_ = false;
};

enum class Activation { AtOnce, Held };

/// While a load is pending, a further request gets that load. Throws for a scene not in the build.
std::shared_ptr<SceneLoad> LoadScene(std::string_view name, Activation when = Activation::AtOnce);
std::shared_ptr<SceneLoad> LoadScene(int buildIndex, Activation when = Activation::AtOnce);

/// The scenes of the build, by build index, as "project.json" lists them.
const std::vector<std::string>& SceneNames();

const std::string& ActiveSceneName();

/// -1 when no scene is loaded.
int ActiveSceneIndex();

/// For the runtime, between frames. False when a pending scene's data was refused.
bool AdvanceSceneLoad();

}  // namespace host

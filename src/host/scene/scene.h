#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/scene/component.h"
#include "host/scene/node.h"

namespace host {

/// The live nodes and their lifecycle. Internal to the host; reached through `PerRun<Scene>()`.
///
/// Memory is freed in `DestroyDoomed` alone, so a plain pointer stays good through any handler.
class Scene {
 public:
  Scene();

  Node& Root() const { return *root_; }

  // Building. These run no handler: the nodes lie dormant until they are introduced.

  static std::unique_ptr<Node> MakeNode(std::string name);

  /// A parent for nodes that will be a scene's top level.
  static std::unique_ptr<Node> MakeRoot();
  static Node& AddChild(Node& parent, std::string name);
  static Component& AddComponent(Node& node, ComponentFactory factory);
  static Component* FindMadeBy(const Node& node, ComponentFactory factory);
  static void MarkKept(Node& node) { node.kept_ = true; }

  // Lifecycle.

  /// Brings what was just built under a live parent to life.
  void Introduce(Node& node);
  void Introduce(Component& component);

  /// Takes over a dormant root's children and brings them to life.
  void Adopt(std::unique_ptr<Node> dormantRoot);

  /// Sends the handlers that a change of parent or of an active or enabled flag calls for.
  void Settle(Node& node);
  void Settle(Component& component);

  void Doom(Node& node);
  void Doom(Component& component);
  void DestroyDoomed();

  /// Disables, then destroys, everything; the kept nodes only when asked.
  void Clear(bool includingKept);

  // Handlers.

  void RunStarts();
  void RunPhysicsStep();
  void RunUpdate();
  void RunAfterUpdate();
  void SendPause(bool paused);
  void SendQuit();

  /// To the live components of `node`.
  static void SendEntered(Node& node, Node& other);
  static void SendExited(Node& node, Node& other);

  static void SendMoved(Node& node);
  static void CheckData(Node& dormant);

 private:
  friend Object& detail::Instantiate(Object&, Node*, const detail::WorldPlacement*);

  using Components = std::vector<Component*>;

  template <class Visit>
  void ForEachComponent(Node& node, Visit visit);
  template <void (Component::*Handler)()>
  static void RunPass(Components& pass, std::uint8_t passBit);
  static void RefreshActive(Node& node);
  static void Disable(Component& component);
  static Node& CopyTree(const Node& original, Node& parent);
  void Build(Node& node);
  static void Free(const std::vector<Node*>& nodes, const Components& components);

  std::unique_ptr<Node> root_;
  Components walk_;  ///< A stack of snapshots, since handlers may change the tree being walked.
  Components awaitingStart_;
  Components physicsPass_;
  Components updatePass_;
  Components afterUpdatePass_;
  Components doomedComponents_;
  std::vector<Node*> doomedNodes_;  ///< Only the top of each doomed tree.
};

}  // namespace host

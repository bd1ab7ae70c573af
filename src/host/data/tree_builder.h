#pragma once

#include <string>
#include <vector>

#include "host/data/fields.h"
#include "host/scene/node.h"

namespace host {

/// The node itself, or its first component, that is what a reference wants; or null.
Object* FindOnNode(Node& node, const Linker::Wanted& wanted);

/// Resolves the references of one component or asset.
class DataLinker final : public Linker {
 public:
  /// `top` is the root of the file that the references are written in, beyond which they cannot
  /// see. An asset has neither node.
  DataLinker(Node* self, Node* top) : self_(self), top_(top) {}

  Object& InScene(const Json& path, Wanted wanted) override;
  Object& InTemplate(const Json& path, Wanted wanted) override;
  Object& InAssets(const Json& pathOrDefinition, Wanted wanted) override;
  Binding Bind(const Json& listener, Signature arguments) override;

 private:
  Node& FindNode(const Json& path) const;
  Object& FindListener(const Json& listener, const std::string& method);

  Node* self_;
  Node* top_;
};

/// Builds dormant nodes from JSON in two passes: first every node and component, then the fields,
/// which may by then refer to any of them.
class TreeBuilder {
 public:
  void PlaceScene(Node& root, const Json& scene);
  void PlaceTemplate(Node& node, const std::string& path, const Json* from);
  void ReadFields() const;

 private:
  struct PendingFields {
    Component* component;
    const Json* fields;
    Node* top;
  };

  void Place(Node& node, const Json& description, Node& top);
  void Apply(Node& node, const Json& description, Node& top);
  void AddChildren(Node& parent, const Json& children, Node& top);
  void SetComponents(Node& node, const Json& components, Node& top);
  void Override(Node& node, const Json& overrides, Node& top);

  std::vector<std::string> openTemplates_;
  std::vector<PendingFields> pending_;  ///< A template's values come before what overrides them.
  int nodeCount_ = 0;
};

}  // namespace host

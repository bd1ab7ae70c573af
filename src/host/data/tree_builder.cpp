/*
 * Builds node trees from scene and template data in two passes. The first places nodes and
 * components, applying a template before the changes made where it is used, and queues component
 * fields in pending_. ReadFields is the second pass and must be called once placing is done, so
 * that a reference can lead to a node that comes later in the data; the documents must live until
 * then. DataLinker resolves the references: node paths within the tree under the component's top,
 * templates and assets through Library, which may start further builders.
 */
#include "host/data/tree_builder.h"

#include <algorithm>
#include <filesystem>

#include "host/core/per_run.h"
#include "host/core/text.h"
#include "host/data/library.h"
#include "host/scene/scene.h"

namespace host {
namespace {

// Templates within templates multiply, so a few small files could ask for any number of nodes.
constexpr int kMaxNodes = 200'000;
constexpr std::size_t kMaxTemplateDepth = 16;

Vec3 ReadVec3(const Json& json) {
  constexpr float kFarthest = 1e9F;
  Vec3 value;
  detail::Read(json, value);
  if (!Bounds::Around(kZero, Vec3(kFarthest)).Contains(value)) json.Fail("the number is too large");
  return value;
}

/// Takes the text before the next "/" off the front of `path`.
std::string_view TakeSegment(std::string_view& path) {
  const std::string_view segment = path.substr(0, path.find('/'));
  // "a/b" gives "a" and leaves "b". For the last segment "b" the min removes 1 character rather
  // than 2, as going past the end is undefined behaviour.
  path.remove_prefix(std::min(segment.size() + 1, path.size()));
  return segment;
}

// An empty path gives the node itself, and a step that is not found gives null.
Node* Descend(Node* node, std::string_view path) {
  while (node != nullptr && !path.empty()) node = node->FindChild(TakeSegment(path));
  return node;
}

void ReadConstant(const Json& json, Binding& binding) {
  // The method's parameter decides how the value is read, not the look of the JSON: 3 is fine for
  // a float, while 3.5 for an int fails in Int().
  const Signature parameters = binding.method.parameters;
  const auto takes = [&](const std::type_info& type) {
    return parameters.size() == 1 && *parameters[0] == type;
  };
  if (takes(typeid(bool))) {
    binding.constant = json.Bool();
  } else if (takes(typeid(int))) {
    binding.constant = json.Int();
  } else if (takes(typeid(float))) {
    binding.constant = json.Float();
  } else if (takes(typeid(std::string))) {
    binding.constant = json.Text();
  } else {
    json.Fail("the method takes no single flag, number or text");
  }
}

}  // namespace

Object* FindOnNode(Node& node, const Linker::Wanted& wanted) {
  if (wanted.matches(node)) return &node;
  for (const auto& component : node.Components()) {
    if (wanted.matches(*component)) return component.get();
  }
  return nullptr;
}

Node& DataLinker::FindNode(const Json& path) const {
  if (self_ == nullptr) path.Fail("an asset cannot refer to a node of a scene");
  // The climb ends at top_. For a component described in a template that is the template's own
  // root, so its paths cannot reach the nodes around the place of use.
  const auto above = [&](Node* node) -> Node* {
    if (node == nullptr || node == top_) return nullptr;
    return node->Parent() != nullptr ? node->Parent() : top_;
  };

  std::string_view rest = path.Text();
  Node* start = self_;
  if (rest.starts_with('/') || rest == "." || rest.starts_with("./")) {
    // A leading "/" yields an empty segment and starts from top_, whereas "." yields a segment
    // with text and stays at self_.
    if (TakeSegment(rest).empty()) start = top_;
  } else if (rest.starts_with("..")) {
    // "../../Door" climbs two levels and leaves "Door" for Descend. Climbing beyond top_ makes
    // start null, which ends in the error below.
    for (; rest == ".." || rest.starts_with("../"); TakeSegment(rest)) start = above(start);
  } else {
    // A bare path starts at the nearest node, from self_ upwards, with a child of the first name.
    // That choice is final: for "Door/Handle", a nearer Door without a Handle fails even if a
    // farther one has it.
    const std::string_view first = rest.substr(0, rest.find('/'));
    while (start != nullptr && start->FindChild(first) == nullptr) start = above(start);
  }

  Node* node = Descend(start, rest);
  // A top without a name is taken for the holder of a scene's nodes, which data may not refer to.
  // PlaceTemplate names a template's top before fields are read, so "/" can lead there.
  const bool isSceneRoot = node == top_ && top_->Name().empty();
  if (node == nullptr || isSceneRoot) {
    path.Fail(Format("there is no node \"{}\" to be seen from {}", path.Text(), self_->Path()));
  }
  return *node;
}

Object& DataLinker::InScene(const Json& path, Wanted wanted) {
  Node& node = FindNode(path);
  Object* match = FindOnNode(node, wanted);
  if (match == nullptr) path.Fail(Format("{} has no {}", node.Path(), ShortTypeName(wanted.type)));
  return *match;
}

Object& DataLinker::InTemplate(const Json& path, Wanted wanted) {
  return PerRun<Library>().GetTemplate(path.Text(), wanted, &path);
}

Object& DataLinker::InAssets(const Json& pathOrDefinition, Wanted wanted) {
  auto& library = PerRun<Library>();
  if (!pathOrDefinition.IsObject()) {
    return library.GetAsset(pathOrDefinition.Text(), wanted, &pathOrDefinition);
  }
  Asset& asset = library.Define(pathOrDefinition);
  if (!wanted.matches(asset)) pathOrDefinition.Fail("expected a " + ShortTypeName(wanted.type));
  return asset;
}

Object& DataLinker::FindListener(const Json& listener, const std::string& method) {
  if (const Json* asset = listener.Find("asset")) {
    return InAssets(*asset, detail::WantedAs<Asset>());
  }
  Node& node = FindNode(listener.At("target"));
  // Components come before the node itself. When none has the method the node is returned
  // untested, and Bind reports the failure if it lacks the method too.
  for (const auto& component : node.Components()) {
    if (FindMethod(*component, method)) return *component;
  }
  return node;
}

Binding DataLinker::Bind(const Json& listener, Signature arguments) {
  for (const auto& [key, value] : listener.Members()) {
    if (key != "target" && key != "asset" && key != "method" && key != "value") {
      value.Fail(Format("a listener has no \"{}\"; it has target or asset, method and value", key));
    }
  }
  const Json& name = listener.At("method");
  Object& target = FindListener(listener, name.Text());
  Binding binding{target, FindMethod(target, name.Text()), {}};
  if (!binding.method) name.Fail(Format("{} has no method \"{}\"", target.Path(), name.Text()));

  // With a constant, the event's own arguments are not compared with the method's parameters.
  if (const Json* value = listener.Find("value")) {
    ReadConstant(*value, binding);
  } else if (!binding.method.Accepts(arguments)) {
    name.Fail(Format("{} does not take this event's arguments; give it a \"value\"", name.Text()));
  }
  return binding;
}

void TreeBuilder::PlaceScene(Node& root, const Json& scene) {
  for (const auto& [key, value] : scene.Members()) {
    if (key != "nodes") value.Fail(Format("a scene has no \"{}\"; it has only nodes", key));
  }
  AddChildren(root, scene.At("nodes"), root);
}

void TreeBuilder::PlaceTemplate(Node& node, const std::string& path, const Json* from) {
  const Json& description = PerRun<Library>().Document(path + ".json", from);
  // Only the outermost template can come with a null from, and then openTemplates_ is empty, so
  // neither check below can reach through it.
  if (std::ranges::count(openTemplates_, path) > 0) {
    from->Fail(Format("the template \"{}\" contains itself", path));
  }
  if (openTemplates_.size() == kMaxTemplateDepth) from->Fail("the templates are nested too deeply");

  openTemplates_.push_back(path);
  Place(node, description, node);
  // Without a name of its own, "enemies/Bee" is called "Bee", even if a template it builds on set
  // another name. Place may still rename the node for the description that uses it.
  if (description.Find("name") == nullptr) {
    node.SetName(std::filesystem::path(path).filename().string());
  }
  openTemplates_.pop_back();
}

void TreeBuilder::Place(Node& node, const Json& description, Node& top) {
  // The template goes first, so that the name and the keys given here win over what it set.
  if (const Json* path = description.Find("template")) PlaceTemplate(node, path->Text(), path);
  if (const Json* name = description.Find("name")) node.SetName(name->Text());
  Apply(node, description, top);
}

void TreeBuilder::Apply(Node& node, const Json& description, Node& top) {
  // Keys take effect in the order of the data, so overrides reach children from the template or an
  // earlier "children" key, but not those of a later one.
  for (const auto& [key, value] : description.Members()) {
    if (key == "tag") {
      node.SetTag(value.Text());
    } else if (key == "layer") {
      node.SetLayer(LayerNamed(value.Text()));
    } else if (key == "active") {
      node.SetActive(value.Bool());
    } else if (key == "position") {
      node.SetLocalPosition(ReadVec3(value));
    } else if (key == "rotation") {
      // A single number fills all three components, and the product with kUp keeps just the turn
      // about that axis: 90 becomes 90 * kUp.
      node.SetLocalRotation(Euler(value.IsNumber() ? ReadVec3(value) * kUp : ReadVec3(value)));
    } else if (key == "scale") {
      node.SetLocalScale(ReadVec3(value));
    } else if (key == "components") {
      SetComponents(node, value, top);
    } else if (key == "children") {
      AddChildren(node, value, top);
    } else if (key == "overrides") {
      Override(node, value, top);
    } else if (key != "name" && key != "template") {
      value.Fail(
          Format("a node has no \"{}\"; it has name, template, tag, layer, active, position, "
                 "rotation, scale, components, children and overrides",
                 key));
    }
  }
}

void TreeBuilder::AddChildren(Node& parent, const Json& children, Node& top) {
  for (const Json& child : children.Items()) {
    if (++nodeCount_ > kMaxNodes) child.Fail("there are too many nodes");
    Place(Scene::AddChild(parent, "Node"), child, top);
  }
}

void TreeBuilder::SetComponents(Node& node, const Json& components, Node& top) {
  const auto& factories = PerRun<Library>().GetTypes().components;
  for (const auto& [type, fields] : components.Members()) {
    const auto factory = factories.find(type);
    if (factory == factories.end()) fields.Fail(Format("there is no component type \"{}\"", type));
    // A component that a template has already put here is reused, so the fields change it instead
    // of adding a second one.
    Component* component = Scene::FindMadeBy(node, factory->second);
    if (component == nullptr) component = &Scene::AddComponent(node, factory->second);
    if (const Json* enabled = fields.Find("enabled")) component->SetEnabled(enabled->Bool());
    // A template's fields are queued before those of its user, so the user's values are set last
    // and win. Each entry keeps its own top, as the paths in the two descriptions have different
    // limits.
    pending_.push_back({component, &fields, &top});
  }
}

void TreeBuilder::Override(Node& node, const Json& overrides, Node& top) {
  for (const auto& [path, changes] : overrides.Members()) {
    Node* target = Descend(&node, path);
    if (target == nullptr) changes.Fail(Format("{} has no child \"{}\"", node.Path(), path));
    // Place handles these two keys, and Override does not go through it; Apply would pass over
    // them in silence.
    if (changes.Find("name") != nullptr || changes.Find("template") != nullptr) {
      changes.Fail("an override cannot change a node's name or template");
    }
    Apply(*target, changes, top);
  }
}

void TreeBuilder::ReadFields() const {
  for (const auto& [component, fields, top] : pending_) {
    DataLinker linker(&component->GetNode(), top);
    // The describer casts its void* back to Object*, hence the conversion to that base first.
    // "enabled" was dealt with in SetComponents.
    detail::ReadFields(*fields, static_cast<Object*>(component), detail::kDescriber<Object>,
                       typeid(*component), linker, "enabled");
  }
}

}  // namespace host

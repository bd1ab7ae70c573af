#pragma once

#include <string>
#include <string_view>

#include "host/ui/rect.h"
#include "host/ui/typeset.h"

namespace host {

/// Text, aligned within its node's rectangle, which it may overflow. It never takes the pointer.
/// With no canvas above it, it stands free in the world and is read looking along its +z.
class Label final : public Component {
 public:
  /// With its tags; `Typeset` says which there are.
  const std::string& Text() const { return text_; }
  void SetText(std::string_view text);

  Color Tint() const { return tint_; }

  /// The height of an em, in the node's own units.
  float FontSize() const { return size_; }
  Align Alignment() const { return align_; }

  /// In ems; 0 for none.
  float Outline() const;
  Color OutlineColor() const { return outlineColor_; }

  const TextBlock& Block();

  /// The room that the text takes, in the node's own units.
  Vec2 Measure() { return Block().size * size_; }

  void Describe(Fields& fields) override;

 private:
  void OnBuilt() override;
  void OnEnable() override;
  void OnDisable() override;

  std::string text_;
  float size_ = 32;
  Color tint_ = kWhite;
  Align align_ = Align::Centre;
  float outline_ = 0;
  Color outlineColor_{0, 0, 0, 1};

  TextBlock block_;
  bool blockIsStale_ = true;
};

}  // namespace host

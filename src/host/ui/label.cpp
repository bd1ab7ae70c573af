/*
 * Keeps a text and typesets it only when its block is next asked for. A change of text marks the
 * block stale and requests a layout, since rows and columns may take their size from it.
 */
#include "host/ui/label.h"

#include <algorithm>

#include "host/scene/live.h"
#include "host/ui/font.h"
#include "host/ui/layout_state.h"

namespace host {
namespace {

/// Leaves the rim of a glyph's field for smoothing the edge.
constexpr float kWidestOutline = Font::kFieldReach * 0.8F;

}  // namespace

void Label::Describe(Fields& fields) {
  fields("text", text_);
  fields("size", size_);
  fields("tint", tint_);
  fields("align", align_);
  fields("outline", outline_);
  fields("outlineColor", outlineColor_);
}

void Label::OnBuilt() { Rect::Of(GetNode()); }

void Label::OnEnable() {
  Live<Label>::Add(*this);
  ui::RequestLayout();
}

void Label::OnDisable() { Live<Label>::Remove(*this); }

void Label::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  blockIsStale_ = true;
  // A label that is not live can skip this, as `OnEnable` makes the request.
  if (IsLive()) ui::RequestLayout();
}

float Label::Outline() const { return std::clamp(outline_, 0.0F, kWidestOutline); }

// Clearing the flag while testing it makes repeated calls reuse the block.
const TextBlock& Label::Block() {
  if (std::exchange(blockIsStale_, false)) Typeset(text_, FractionOf(align_).x, block_);
  return block_;
}

}  // namespace host

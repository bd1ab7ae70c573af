#include "host/ui/label.h"

#include <algorithm>
#include <limits>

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
  fields("wrap", wrap_);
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
  blockWidth_.reset();
  if (IsLive()) ui::RequestLayout();
}

float Label::Outline() const { return std::clamp(outline_, 0.0F, kWidestOutline); }

const TextBlock& Label::Block() {
  const float room = wrap_ && size_ > 0 ? GetNode().Get<Rect>().Size().x : 0;
  // A little slack, so that rounding cannot break a line that was measured to fit.
  const float width = room > 0 ? room / size_ + 0.001F : std::numeric_limits<float>::infinity();
  if (blockWidth_ != width) {
    Typeset(text_, width, FractionOf(align_).x, block_);
    blockWidth_ = width;
  }
  return block_;
}

}  // namespace host

#pragma once

#include <cstdint>

#include "host/ui/rect.h"

namespace host {

/// The root of a tree of UI nodes. Later siblings are drawn above earlier ones and get the pointer
/// first.
///
/// On the screen, a canvas covers all of it and the world positions of its nodes are screen points;
/// a node at a negative z, behind the camera, is hidden with its children. In the world, a canvas
/// is posed like any other node and is read looking along its +z.
class Canvas final : public Component {
 public:
  enum class Space : std::uint8_t { Screen, World };

  /// A screen canvas has this many units across the screen's shorter side.
  static constexpr float kShorterSide = 720;

  bool IsOnScreen() const { return space_ == Space::Screen; }

  /// Among screen canvases, a higher one lies on top.
  int Order() const { return order_; }

  /// For the runtime.
  void FitScreen();

  void Describe(Fields& fields) override;

 private:
  void OnBuilt() override;
  void OnEnable() override;
  void OnDisable() override;

  Space space_ = Space::Screen;
  int order_ = 0;
  Vec2 fittedScreen_{0};
};

/// Fades its node and all below it. At opacity 0 they let the pointer through.
class OpacityGroup final : public Component {
 public:
  float Opacity() const { return opacity_; }
  void SetOpacity(float opacity) { opacity_ = Clamp01(opacity); }

  void Describe(Fields& fields) override { fields("opacity", opacity_); }

 private:
  float opacity_ = 1;
};

}  // namespace host

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/core/event.h"
#include "host/ui/pointer.h"
#include "host/ui/rect.h"

namespace host {

/// A floating stick on a screen canvas. A press anywhere on its node's rectangle brings the base to
/// the finger; on release it goes back to its place. WASD and the arrows push it too, unless a
/// finger holds it.
class Joystick final : public Component, public PointerListener {
 public:
  /// "Horizontal" or "Vertical" of the live joystick; 0 when there is none. Throws on other names.
  static float Axis(std::string_view name);

  /// Whether a `VirtualButton` of that name went down in this frame.
  static bool ButtonPressed(std::string_view name);

  /// No longer than 1; zero while the joystick is not live.
  Vec2 Value() const { return value_; }

  bool IsUnderFinger() const { return grip_ == Grip::Finger; }

  /// The screen point at which a finger gives that value.
  Vec2 ScreenPointFor(const Vec2& value) const;

  /// As if the finger were lifted: it has to press anew. A key that stays down presses again in the
  /// next frame.
  void Release();

  /// For the runtime, once a frame.
  void ReadKeys();

  void Describe(Fields& fields) override;

  /// When a finger or a key takes hold of the stick.
  Event<> onPress;

 private:
  enum class Grip : std::uint8_t { None, Finger, Keys };

  void OnBuilt() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  void Push(const Vec2& offset);

  Ref<Rect> base_;
  Ref<Rect> knob_;         ///< A child of the base.
  float radius_ = 70;      ///< Canvas units that the knob travels for a full value.
  float deadZone_ = 0.1F;  ///< A shorter value reads as zero.

  Grip grip_ = Grip::None;
  Vec2 value_{0};
  Vec2 restPosition_{0};
};

/// A control that the logic polls by name, through `Joystick::ButtonPressed`.
class VirtualButton final : public Component, public PointerListener {
 public:
  void Describe(Fields& fields) override { fields("name", name_); }

 private:
  friend class Joystick;

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;

  std::string name_;
  std::optional<std::uint64_t> pressFrame_;
};

}  // namespace host

#pragma once

#include "host/host.h"
#include "host/ui/canvas.h"
#include "kit/actors/input_channel.h"
#include "kit/helpers/fuse.h"

namespace Tindermark::LumoraEngine::Actors {

/// A stick that appears wherever the pointer goes down, on a button too.
class UIJoystick final : public host::Component {
 public:
  static constexpr float TAP_THRESHOLD = 0.2F;  ///< Seconds.

  void Describe(host::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void Press();
  void Hold();
  void Release();
  void CentreOn(const host::Vec2& point);

  host::Ref<host::OpacityGroup> _background;  ///< Its first child is the knob.
  host::Ref<InputChannel> inputChannel;
  float _pressedOpacity = 0.5F;
  float _maxRange = 50;  ///< Pixels of drag for a full value.
  bool _horizontalAxisEnabled = true;
  bool _verticalAxisEnabled = true;
  bool _isCenterDynamic = false;  ///< The centre follows the knob, so only motion gives a value.

  host::Ref<host::Node> _knobTransform;
  host::Vec3 _newJoystickPosition{0};
  host::Vec2 _joystickValue{0};
  host::Vec2 _neutralPosition{0};
  float _initialOpacity = 1;
  float _touchTime = 0;
  Helpers::Fuse _fuse;
};

}  // namespace Tindermark::LumoraEngine::Actors

#pragma once

#include <string>

#include "host/host.h"
#include "host/ui/image.h"
#include "host/ui/pointer.h"

namespace Halvenmoor::Orvallo {

/// The button of one level: the first among its siblings stands for "Level01", and so on. It is
/// locked unless that level has a save when the button is first shown.
class LevelSelect final : public host::Component, public host::PointerListener {
 public:
  void Describe(host::Fields& fields) override;

  void OnPointerClick(const host::PointerEvent& eventData) override;

  host::Routine LoadSceneAsync() const;

 private:
  void OnStart() override;

  host::Ref<host::Image> levelIcon;
  host::Ref<host::Sprite> lockSprite;

  bool interactable = false;
  std::string sceneName;
};

}  // namespace Halvenmoor::Orvallo

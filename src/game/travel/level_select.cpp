#include "game/travel/level_select.h"

#include "game/audio/audio_manager.h"
#include "game/save/save_system.h"
#include "game/travel/scene_change.h"
#include "game/ui/ui_manager.h"
#include "host/scene/scenes.h"

namespace Halvenmoor::Orvallo {

void LevelSelect::Describe(host::Fields& fields) {
  fields("levelIcon", levelIcon);
  fields("lockSprite", lockSprite);
}

void LevelSelect::OnStart() {
  sceneName = "Level" + host::ToPaddedText(GetNode().SiblingIndex() + 1, 2);
  interactable = SaveSystem::SaveFileExists(sceneName);
  if (!interactable) levelIcon->SetSprite(lockSprite);
}

void LevelSelect::OnPointerClick(const host::PointerEvent& /*eventData*/) {
  if (!interactable || sceneName == host::ActiveSceneName()) return PlaySound(AudioID::UI_Decline);
  PlaySound(AudioID::UI_Accept);

  // The HUD runs it: this button's own routines end if its panel is hidden, and the screen would
  // then stay covered for good.
  UIManager::Instance()->Start(LoadSceneAsync());
}

host::Routine LevelSelect::LoadSceneAsync() const {
  return FadeThenLoad(UIManager::Instance()->FadeInScreen(), sceneName);
}

}  // namespace Halvenmoor::Orvallo

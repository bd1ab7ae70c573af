/*
 * Swaps the HUD for a progress bar with a prompt, and back. A game calls ShowPrompt, then
 * ShowProgress as it goes, and must end with HidePrompt, or the HUD stays hidden.
 */
#include "game/player/close_up.h"

#include "game/ui/ui_manager.h"

namespace Halvenmoor::Orvallo {

void CloseUp::ShowPrompt(std::string_view prompt) {
  UIManager& hud = *UIManager::Instance();
  hud.ToggleHUD(false);
  hud.ProgressBar().Toggle(prompt);
}

void CloseUp::ShowProgress(float progress) {
  UIManager::Instance()->ProgressBar().UpdateDisplay(progress);
}

void CloseUp::HidePrompt() {
  UIManager& hud = *UIManager::Instance();
  hud.ProgressBar().Toggle("");
  hud.ToggleHUD(true);
}

}  // namespace Halvenmoor::Orvallo

#pragma once

#include <string_view>

/// The screen during a mini-game. Each game handles the player and its camera at its own pace.
namespace Halvenmoor::Orvallo::CloseUp {

/// The HUD gives way to the prompt, over an empty progress bar.
void ShowPrompt(std::string_view prompt);

/// From 0 to 1.
void ShowProgress(float progress);

/// The progress bar goes and the HUD comes back.
void HidePrompt();

}  // namespace Halvenmoor::Orvallo::CloseUp

/*
 * Small displays that put a value on a label or image. `CoinDisplay` follows an event and
 * `FPSCounter` measures every frame, while the other two change only when called.
 */
#include "game/ui/readouts.h"

#include <cmath>

#include "game/world/extensions.h"
#include "game/world/island_manager.h"

namespace Halvenmoor::Orvallo {

void CoinDisplay::OnStart() {
  IslandManager& manager = *IslandManager::Instance();
  manager.OnCoinChanged.Add(*this, &CoinDisplay::UpdateDisplay);
  // The event reports later changes, so the starting amount is shown by hand.
  UpdateDisplay(manager.Coin());
}

void CoinDisplay::UpdateDisplay(int coin) {
  displayText->SetText(NumericExtensions::ToAbbreviatedString(coin));
}

void FPSCounter::OnCreate() {
  displayText = GetNode().Get<host::Label>();
  GetNode().SetActive(false);
}

void FPSCounter::OnUpdate() {
  // Moves a tenth of the way to the latest frame time: 0.020 followed by a frame of 0.030 gives
  // 0.021, shown as 48. Starting from 0, the first readings are far too high.
  deltaTime += (host::UnscaledDeltaTime() - deltaTime) * 0.1F;
  UpdateDisplay(deltaTime > 0 ? 1 / deltaTime : 0);
}

void FPSCounter::UpdateDisplay(float fps) {
  const int whole = host::TruncateToInt(std::ceil(fps));
  displayText->SetText(host::Format("<mspace={0}em>FPS:{1}", monoSpace, whole));
}

void LineTension::Describe(host::Fields& fields) {
  fields("tensionImage", tensionImage);
  fields("tensionGradient", tensionGradient);
}

void LineTension::UpdateDisplay(float amount) {
  tensionImage->GetNode().SetLocalScale({amount, 1, 1});
  tensionImage->SetTint(tensionGradient.At(amount));
}

void ProgressBar::Describe(host::Fields& fields) {
  fields("progressTitle", progressTitle);
  fields("progressFill", progressFill);
}

void ProgressBar::OnCreate() {
  if (!progressTitle) progressTitle = GetNode().FindInChildren<host::Label>();
  for (const auto& image : GetNode().FindAllInChildren<host::Image>()) {
    // The first match is kept, and an image set in scene data is not replaced.
    if (!progressFill && image->Fill() < 1) progressFill = image;
  }
  GetNode().SetActive(false);
}

void ProgressBar::Toggle(std::string_view message) {
  progressTitle->SetText(message);
  UpdateDisplay(0);
  GetNode().SetActive(!message.empty());
}

}  // namespace Halvenmoor::Orvallo

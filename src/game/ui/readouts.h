#pragma once

#include <string_view>

#include "host/host.h"
#include "host/ui/gradient.h"
#include "host/ui/image.h"
#include "host/ui/label.h"

// Those that hide themselves do so when they are created, so scene data must leave them active.

namespace Halvenmoor::Orvallo {

/// Shows the player's coins on its node's label.
class CoinDisplay final : public host::Component {
 public:
  void UpdateDisplay(int coin);

 private:
  void OnCreate() override { displayText = GetNode().Get<host::Label>(); }
  void OnStart() override;

  host::Ref<host::Label> displayText;
};

/// Shows the frame rate on its node's label. Hidden until someone switches it on.
class FPSCounter final : public host::Component {
 public:
  void Describe(host::Fields& fields) override { fields("monoSpace", monoSpace); }

  void UpdateDisplay(float fps);

 private:
  void OnCreate() override;
  void OnStart() override { UpdateDisplay(0); }
  void OnUpdate() override;

  float monoSpace = 1;  ///< Ems for each character.

  host::Ref<host::Label> displayText;
  float deltaTime = 0;  ///< Smoothed.
};

/// How near the fishing line is to breaking. Hidden at first.
class LineTension final : public host::Component {
 public:
  void Describe(host::Fields& fields) override;

  void Toggle(bool active) { GetNode().SetActive(active); }

  /// From 0 to 1.
  void UpdateDisplay(float amount);

 private:
  void OnCreate() override { Toggle(false); }

  host::Ref<host::Image> tensionImage;
  host::Gradient tensionGradient;
};

/// A mini-game's prompt and progress. Hidden at first.
class ProgressBar final : public host::Component {
 public:
  void Describe(host::Fields& fields) override;

  /// Shows the message over an empty bar; with no message, hides.
  void Toggle(std::string_view message);

  /// From 0 to 1.
  void UpdateDisplay(float progress) { progressFill->SetFill(progress); }

 private:
  void OnCreate() override;

  host::Ref<host::Label> progressTitle;  ///< By default the first label on or below its node.
  host::Ref<host::Image> progressFill;   ///< By default the first image there that is not full.
};

}  // namespace Halvenmoor::Orvallo

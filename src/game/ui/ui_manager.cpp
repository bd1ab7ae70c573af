/*
 * The level's single entry point to its on-screen controls. On creation it registers itself,
 * covers the screen and fades the cover away, and the end of the fade starts the tutorial. Game
 * code then hands it actions for the farming and activity buttons, item rows to draw, and widgets
 * to place on the canvas. A press runs the action given by the caller before raising the matching
 * event, so listeners see its result.
 */
#include "game/ui/ui_manager.h"

#include "game/travel/scene_change.h"
#include "game/tutorial/tutorial_manager.h"

namespace Halvenmoor::Orvallo {

// Gives this manager only once its `OnCreate` has run.
host::Ref<UIManager> UIManager::Instance() { return host::Current<UIManager>(); }

void UIManager::Describe(host::Fields& fields) {
  fields("joystick", joystick);
  fields("activityButton", activityButton);
  fields("progressBar", progressBar);
  fields("lineTension", lineTension);
  fields("minimap", minimap);
  fields("minimapButton", minimapButton);
  fields("screenFader", screenFader);
  fields("huds", huds);
  fields("itemInfoPrefab", itemInfoPrefab);
  fields("itemInfoContainer", itemInfoContainer);
  fields("farmingButton", farmingButton);
  fields("farmingIcons", farmingIcons);
  fields("siloInfo", siloInfo);
  fields("fullMessagePrefab", fullMessagePrefab);
  fields("siloUpgrade", siloUpgrade);
  fields("animalUpgrade", animalUpgrade);
  fields("productInfoPrefab", productInfoPrefab);
  fields("merchantInfoPrefab", merchantInfoPrefab);
  fields("OnFarmingButtonClick", OnFarmingButtonClick);
  fields("OnActivityButtonClick", OnActivityButtonClick);
  fields.Method("DisableFarmingButton", &UIManager::DisableFarmingButton);
  fields.Method("ToggleHUD", &UIManager::ToggleHUD);
  fields.Method("SetActiveJoystick", &UIManager::SetActiveJoystick);
  fields.Method("ReleaseJoystick", &UIManager::ReleaseJoystick);
}

void UIManager::OnCreate() {
  host::Current<UIManager>() = this;
  screenFader->GetNode().SetActive(true);
  host::tween::Fade(*screenFader, 0, 1).Delay(1).OnComplete(*this, [this] { FinishOpeningFade(); });
}

void UIManager::OnEnable() {
  minimapButton->onClick.Add(*this, [this] { minimap->Show(/*allowTravel=*/false); });
}

// Removes every handler on the button, so that `OnEnable` does not add a second one when it runs
// again.
void UIManager::OnDisable() { minimapButton->onClick.Clear(); }

void UIManager::FinishOpeningFade() {
  using Tutorial::TutorialManager;
  screenFader->GetNode().SetActive(false);
  // A scene may do without a tutorial. Where there is one, its own delay starts only after the
  // screen is clear.
  if (TutorialManager::IsInstanceValid()) TutorialManager::Instance()->Init();
}

host::Routine UIManager::FadeInScreen() const { return CoverScreen(screenFader); }

void UIManager::ShowButton(host::Button& button, host::Ref<host::Sprite> icon, Action onClick) {
  // The icon belongs to the button's first child, so that order must be kept in scene data.
  button.GetNode().Child(0).Get<host::Image>().SetSprite(icon);
  // Each call replaces the last action, so a press never runs one meant for an earlier target.
  button.onClick.Clear();
  button.onClick.Add(*this, std::move(onClick));
  button.GetNode().SetActive(true);
}

void UIManager::ToggleFarmingButton(Farm::State farmState, Action farmingAction) {
  // The state's number is the index, so `farmingIcons` must follow the order of `Farm::State`.
  // With three icons, a state numbered 3 is refused.
  const auto icon = static_cast<std::size_t>(farmState);
  if (icon >= farmingIcons.size()) {
    throw host::Failure(host::Format("farmingIcons has no icon for {}", farmState));
  }
  ShowButton(*farmingButton, farmingIcons[icon], [this, action = std::move(farmingAction)] {
    RunIfGiven(action);
    // Runs after the action, so the button ends up hidden even if the action showed it again.
    DisableFarmingButton();
    OnFarmingButtonClick.Raise();
  });
}

void UIManager::DisableFarmingButton() { farmingButton->GetNode().SetActive(false); }

void UIManager::ToggleActivityButton(host::Ref<host::Sprite> icon, Action activity) {
  // An empty action means that there is nothing to do here. Unlike the farming button, this one
  // stays visible after a press.
  if (!activity) return activityButton->GetNode().SetActive(false);
  ShowButton(*activityButton, icon, [this, activity = std::move(activity)] {
    activity();
    OnActivityButtonClick.Raise();
  });
}

void UIManager::UpdateItemInfos(const ItemList& items) {
  // Rows are matched to items by count alone: with five rows and three items the last two are
  // destroyed, and missing rows are made below.
  for (; itemInfos.size() > items.size(); itemInfos.pop_back()) {
    host::Destroy(itemInfos.back()->GetNode());
  }
  while (itemInfos.size() < items.size()) {
    itemInfos.emplace_back(host::Instantiate(itemInfoPrefab, &*itemInfoContainer));
  }
  for (std::size_t i = 0; i < items.size(); ++i) {
    // A kept row may now stand for another item, so its data is set anew before `UpdateInfo` reads
    // it.
    itemInfos[i]->Init(items[i]->Data());
    itemInfos[i]->UpdateInfo(*items[i]);
  }
}

void UIManager::ToggleHUD(bool active) {
  for (const auto& hud : huds) hud->SetActive(active);
}

void UIManager::SetActiveJoystick(bool active) { joystick->GetNode().SetActive(active); }

void UIManager::ReleaseJoystick() {
  joystick->Release();
  // Makes the next shake reading start from the centre instead of from where the stick was before.
  lastJoystickPosition = host::Vec2(0);
}

float UIManager::GetJoystickShakeIntensity() {
  const host::Vec2 now = joystick->Value();
  // Distance moved since the previous call, which also stores the new position: from (0, 0) to
  // (0.6, 0.8) gives 1. A second call with the stick unmoved gives 0.
  return host::Length(now - std::exchange(lastJoystickPosition, now));
}

host::Canvas& UIManager::canvas() {
  // Looked up on first use and then kept. The search includes inactive nodes, so a hidden canvas
  // is found too.
  if (!_canvas) _canvas = GetNode().FindInChildren<host::Canvas>(host::Search::IncludeInactive);
  return *_canvas;
}

// Creates the widget as the canvas's first child, ahead of older ones. It is still blank, so each
// caller must run its `Initialize` before handing it out.
template <class Widget>
Widget& UIManager::AddWidget(const host::Template<Widget>& prefab) {
  Widget& widget = host::Instantiate(prefab, &canvas().GetNode());
  widget.GetNode().SetSiblingIndex(0);
  return widget;
}

FullMessage& UIManager::DisplayFullMessage(const host::Vec3& displayPosition) {
  FullMessage& message = AddWidget(fullMessagePrefab);
  message.Initialize(displayPosition);
  return message;
}

ProductInfo& UIManager::DisplayProductInfo(host::Node& animal, const host::Vec3& offset,
                                           host::Ref<host::Sprite> icon) {
  ProductInfo& info = AddWidget(productInfoPrefab);
  info.Initialize(animal, offset, icon);
  return info;
}

MerchantInfo& UIManager::DisplayMerchantInfo(Merchant& merchant) {
  MerchantInfo& info = AddWidget(merchantInfoPrefab);
  info.Initialize(merchant);
  return info;
}

}  // namespace Halvenmoor::Orvallo

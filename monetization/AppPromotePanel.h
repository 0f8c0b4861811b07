#pragma once
// Advertises a sibling app in place of a rewarded video when none is loaded. Closing the panel, by
// its close button or its download button, grants one hint 0.3 s later; the download button also
// opens the app's store page 0.2 s after the press.
#include <string>

#include "core/Singleton.h"
#include "engine/ui/Button.h"

namespace game {

class AppPromotePanel : public Singleton<AppPromotePanel> {
 public:
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::GameObject> FadeIn;
  engine::Ref<engine::GameObject> FadeOut;
  engine::Ref<engine::GameObject> calmPulseContent;
  std::string calmPulseID = "com.quellhaven.calm_pulse";
  engine::Ref<engine::Button> calmPulseDownload;
  std::string selectedAppID;

  void Start() override;
  void Show();
  void Hide();
  void CloseAppPromotePanel() { Hide(); }
  void OpenAppInGooglePlayStore();
};

// An empty marker component.
class InternalAppPromoteHelper : public engine::Component {};

}  // namespace game

#pragma once
// Keeps a flag saying whether the internet answered the last probe, and is the small panel that
// tells the player there is no connection. The probe is a plain GET of a public page at start and
// every 15 s under the timer name "checkInternet".
#include <functional>
#include <string>

#include "core/Singleton.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"

namespace game {

class NoInternetPanel : public Singleton<NoInternetPanel> {
 public:
  engine::Ref<engine::Button> closePanel;
  engine::Ref<engine::GameObject> fadeInObj;
  engine::Ref<engine::GameObject> fadeOutObj;
  bool isInternetConnected = false;              // the last finished probe
  std::string probeUrl = "http://example.com/";  // a setting: any reliable public page over plain HTTP

  void Start() override;
  void Show();
  void Hide();
  void ClickHandler() { Hide(); }
  engine::Routine checkInternetConnection(std::function<void(bool)> callback);

 private:
  void Probe();
};

}  // namespace game

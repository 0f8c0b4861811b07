#pragma once
// The game scene's switchboard for its overlay panels: the congratulations panel (opened after a
// delay when a level is solved), the hint panel, the skip panel and the exit confirmation. The
// hide operations do not ask whether a panel shows: hiding a hidden panel plays its fade-out again.
#include "core/Singleton.h"
#include "engine/object/Object.h"

namespace game {

class UIPanelManager : public Singleton<UIPanelManager> {
 public:
  engine::Ref<engine::GameObject> settingPanel;   // no operation uses it
  engine::Ref<engine::GameObject> congratsPanel;  // carries the CongratsPanel
  engine::Ref<engine::GameObject> hintPanel;      // no operation uses it; see HintPanel::Instance
  engine::Ref<engine::GameObject> skipPanel;
  engine::Ref<engine::GameObject> exitConfirmPanel;

  // Closes the hint panel at once; the congratulations panel fades in after delaySeconds of game
  // time, with the clapping sound. Nothing cancels the wait but leaving the scene.
  void ShowWinPanel(float delaySeconds);
  void ShowWinPanel();
  void HideWinPanel();
  void ShowHintPanel();
  void HideHintPanel();
  void ShowSkipLevelPanel();
  void HideSkipLevelPanel();
  void ShowExitConfirmPanel();
  void HideExitConfirmPanel();
  void ShowSettingPanel();  // hides the in-level panels; the settings panel opens on its own
  void HideSettingPanel();
  void HideAllPanels();
};

}  // namespace game

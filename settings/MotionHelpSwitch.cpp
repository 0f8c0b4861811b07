/*
 * Flips a stored preference and shows it as a picture. The store holds the only copy of the state,
 * so each query and redraw reads it again.
 */
#include "settings/MotionHelpSwitch.h"

#include "engine/Engine.h"
#include "engine/content/Registry.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PreferenceStore.h"

namespace game {

bool MotionHelpSwitch::Enabled() {
  auto v = engine::Engine::Get().prefs().Get(PREF_KEY);
  // Only the exact text "1" means on; an absent key or any other text is off.
  return v && *v == "1";
}

void MotionHelpSwitch::SetEnabled(bool on) { engine::Engine::Get().prefs().Set(PREF_KEY, on ? "1" : "0"); }

void MotionHelpSwitch::Start() {
  image_ = gameObject()->GetComponent<engine::Image>();
  UpdateUI();
}

void MotionHelpSwitch::ChangeStateByClick() {
  SetEnabled(!Enabled());
  // Follows the write, since the picture is chosen from the stored value.
  UpdateUI();
}

void MotionHelpSwitch::UpdateUI() {
  if (engine::Image* i = image_.get()) i->SetSprite(Enabled() ? onImage : offImage);
}

MF_REGISTER(MotionHelpSwitch) {
  r.field("onImage", &MotionHelpSwitch::onImage);
  r.field("offImage", &MotionHelpSwitch::offImage);
  r.op("ChangeStateByClick", &MotionHelpSwitch::ChangeStateByClick);
  r.op("UpdateUI", &MotionHelpSwitch::UpdateUI);
}

}  // namespace game

/*
 * Paints one language entry as chosen or not; it keeps no selected state of its own, so the list
 * must call the right operation on each button.
 */
#include "settings/LanguageButton.h"

#include "engine/content/Registry.h"

namespace game {

void LanguageButton::Start() {
  background = gameObject()->GetComponent<engine::Image>();
  button = gameObject()->GetComponent<engine::Button>();
}

void LanguageButton::OnSelected() {
  // Looks the image up directly when a highlight arrives before Start has filled `background`.
  if (auto* image = background ? background.get() : gameObject()->GetComponent<engine::Image>())
    image->color = kSelected;
}

void LanguageButton::OnDeselect() {
  if (auto* image = background ? background.get() : gameObject()->GetComponent<engine::Image>())
    image->color = kDeselected;
}

MF_REGISTER(LanguageButton) {
  r.field("systemLanguage", &LanguageButton::systemLanguage);
  r.op("OnSelected", &LanguageButton::OnSelected);
  r.op("OnDeselect", &LanguageButton::OnDeselect);
}

}  // namespace game

/*
 * Shows the game's version name in a text component, doing nothing if the object has none.
 */
#include "ui/VersionUI.h"

#include "engine/content/Registry.h"
#include "engine/ui/Text.h"
#include "persistence/GameInfomation.h"

namespace game {

void VersionUI::Start() {
  if (auto* text = gameObject()->GetComponent<engine::Text>()) text->SetText(GameInfomation::version_name);
}

MF_REGISTER(VersionUI) {}

}  // namespace game

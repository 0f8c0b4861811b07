#pragma once
// What every language chooser does with the player's pick (the language buttons, the first-play
// panel, the drop-down): store the code in the settings record, show the language at once, and save
// the record.
#include "persistence/DeviceLanguage.h"

namespace game {

void ChooseLanguage(DeviceLanguage code);

}  // namespace game

#pragma once
#include <filesystem>
#include <vector>

#include "engine/content/Resources.h"

namespace game {

// Every template file (scenes and prefabs) under content/, as resource paths. Folders that hold
// other data (phrase tables, sounds, scripted solutions) are skipped.
std::vector<std::string> ListTemplates();
// Loads every template, phrase table and scripted solution, collecting every problem, and checks
// TotalLevel. Returns the number of files checked.
int CheckAllContent(std::vector<engine::ContentError>& errors);
// TotalLevel of the level manager in Scenes/MainMenuScene must be the highest n for which
// LevelPrefabs/level1 … level<n> all exist; a problem names the field and the right value.
void CheckTotalLevel(std::vector<engine::ContentError>& errors);

}  // namespace game

#pragma once
#include <filesystem>
#include <vector>

#include "engine/content/Resources.h"

namespace game {

// Every template file (scenes and prefabs) under content/, as resource paths. Folders that hold
// other data (phrase tables, sounds, scripted solutions) are skipped.
std::vector<std::string> ListTemplates();
// Loads every template, phrase table and scripted solution, collecting every problem. Returns the number of files checked.
int CheckAllContent(std::vector<engine::ContentError>& errors);

}  // namespace game

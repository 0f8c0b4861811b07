#pragma once
#include <filesystem>
#include <vector>

#include "engine/content/Resources.h"

namespace game {

// Every template file (scenes and prefabs) under content/, as resource paths. Folders that hold
// other data (phrase tables, sounds) are skipped.
std::vector<std::string> ListTemplates();
// Loads every template and phrase table, collecting every problem. Returns the number of files checked.
int CheckAllContent(std::vector<engine::ContentError>& errors);

}  // namespace game

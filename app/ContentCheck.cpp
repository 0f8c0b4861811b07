/*
 * Checks the game's content without playing it: walks the content folder for templates, loads each
 * of them along with the phrase tables and level solutions, and compares the TotalLevel stored in
 * the main menu scene with the level templates that exist. Problems from all steps gather in the
 * caller's one list, which is capped per file at the end.
 */
#include "app/ContentCheck.h"

#include <fmt/format.h>
#include <algorithm>

#include "app/AutoplaySolution.h"
#include "engine/loc/Localization.h"

namespace game {

namespace fs = std::filesystem;

std::vector<std::string> ListTemplates() {
  std::vector<std::string> out;
  const fs::path& root = engine::Resources::contentRoot();
  std::error_code ec;
  // Every call takes an error code: a link that loops or points nowhere is a file that cannot be
  // read (its load reports it), never an exception.
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    fs::path rel = it->path().lexically_relative(root);  // the link itself, not where it leads
    std::string top = rel.begin() == rel.end() ? "" : rel.begin()->string();
    std::error_code typeEc;
    // Only the first part of the path is tested, so Sounds/ at the root is not entered, while a
    // folder Prefabs/Sounds would still be searched.
    if (it->is_directory(typeEc) && (top == "Phrases" || top == "Sounds" || top == "Solutions")) {
      it.disable_recursion_pending();
      continue;
    }
    // A link that cannot be followed is listed too, so that its load names the problem.
    bool file = it->is_regular_file(typeEc) || (it->is_symlink(typeEc) && !it->is_directory(typeEc));
    if (file && it->path().extension() == ".json") {
      // Scenes/MainMenuScene.json becomes Scenes/MainMenuScene, with forward slashes on every
      // platform.
      rel.replace_extension();
      out.push_back(rel.generic_string());
    }
  }
  // Directory iteration has no set order; sorting keeps the problems in the same order from run to
  // run.
  std::sort(out.begin(), out.end());
  return out;
}

namespace {

// Depth first, an object's own components before its children's; null when none matches. The
// result points into the given tree and must not outlive it.
const engine::ComponentDef* FindComponentDef(const engine::ObjectDef& o, std::string_view type) {
  for (auto& c : o.components)
    if (c.type && c.type->name == type) return &c;
  for (auto& child : o.children)
    if (auto* c = FindComponentDef(child, type)) return c;
  return nullptr;
}

}  // namespace

void CheckTotalLevel(std::vector<engine::ContentError>& errors) {
  const std::string scene = "Scenes/MainMenuScene";
  std::vector<engine::ContentError> unused;  // the template's own problems are reported with the others
  auto tpl = engine::Resources::LoadUncached(scene, unused);
  if (!tpl) return;
  const engine::ComponentDef* lm = nullptr;
  for (auto& root : tpl->roots)
    if ((lm = FindComponentDef(root, "LevelManager"))) break;
  if (!lm) {
    errors.push_back({scene, "", "no LevelManager, so no TotalLevel"});
    return;
  }
  const std::string path = lm->jsonPath + "/TotalLevel";
  auto levels = autoplay::ListLevelTemplates();
  int inOrder = autoplay::HighestLevelInOrder(levels);
  auto total = lm->fields.find("TotalLevel");
  if (total == lm->fields.end() || !total->is_number_integer()) {
    errors.push_back({scene, path, fmt::format("TotalLevel is not set; levels 1 to {} exist", inOrder)});
    return;
  }
  int value = total->get<int>();
  if (inOrder == 0) {
    errors.push_back({scene, path, "LevelPrefabs/level1 does not exist"});
    return;
  }
  if (value == inOrder) return;
  // With templates 1, 2, 3 and 5, inOrder is 3: a TotalLevel of 5 is answered with "level4 does
  // not exist", a TotalLevel of 2 with "levels 1 to 3 all exist".
  std::string why = value > inOrder ? fmt::format("LevelPrefabs/level{} does not exist", inOrder + 1)
                                    : fmt::format("levels 1 to {} all exist", inOrder);
  errors.push_back({scene, path, fmt::format("TotalLevel is {}, but {}: set it to {}", value, why, inOrder)});
}

int CheckAllContent(std::vector<engine::ContentError>& errors) {
  auto files = ListTemplates();
  for (auto& f : files) engine::Resources::LoadUncached(f, errors);
  auto tables = engine::Localization::ReadTables(errors);
  auto solutions = autoplay::ListSolutionLevels();
  for (int level : solutions) autoplay::LoadSolution(level, errors);
  CheckTotalLevel(errors);
  // Last, so that the cap covers the problems of every check above.
  engine::CapProblemsPerFile(errors);
  return static_cast<int>(files.size() + tables.size() + solutions.size());
}

}  // namespace game

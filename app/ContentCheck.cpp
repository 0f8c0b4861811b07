#include "app/ContentCheck.h"

#include <algorithm>

#include "app/AutoplaySolution.h"
#include "engine/loc/Localization.h"

namespace game {

namespace fs = std::filesystem;

std::vector<std::string> ListTemplates() {
  std::vector<std::string> out;
  const fs::path& root = engine::Resources::contentRoot();
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator(); ++it) {
    fs::path rel = fs::relative(it->path(), root, ec);
    std::string top = rel.begin() == rel.end() ? "" : rel.begin()->string();
    if (it->is_directory() && (top == "Phrases" || top == "Sounds" || top == "Solutions")) {
      it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file() && it->path().extension() == ".json") {
      rel.replace_extension();
      out.push_back(rel.generic_string());
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

int CheckAllContent(std::vector<engine::ContentError>& errors) {
  auto files = ListTemplates();
  for (auto& f : files) engine::Resources::LoadUncached(f, errors);
  auto tables = engine::Localization::ReadTables(errors);
  auto solutions = autoplay::ListSolutionLevels();
  for (int level : solutions) autoplay::LoadSolution(level, errors);
  return static_cast<int>(files.size() + tables.size() + solutions.size());
}

}  // namespace game

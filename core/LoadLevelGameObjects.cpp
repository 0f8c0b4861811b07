#include "core/LoadLevelGameObjects.h"

#include "engine/base/Log.h"
#include "engine/render/RenderModule.h"

namespace game {

namespace {

std::string LevelPath(const std::string& level) { return "LevelPrefabs/level" + level; }
std::string HintPath(int level) { return "HintPrefabs/hint" + std::to_string(level); }
std::string CongratsPath(int level) { return "CongratsPrefabs/congrats" + std::to_string(level); }

LoadLevelGameObjects::TemplatePtr LoadObjectTemplate(const std::string& path) {
  auto tpl = engine::Resources::Load(path);
  if (tpl && tpl->roots.empty()) {
    engine::log::Error("LEVEL: \"{}\" holds no object", path);
    return nullptr;
  }
  return tpl;
}

}  // namespace

LoadLevelGameObjects::TemplatePtr LoadLevelGameObjects::LoadGameObjects(int level) {
  return LoadObjectTemplate(LevelPath(std::to_string(level)));
}

LoadLevelGameObjects::TemplatePtr LoadLevelGameObjects::LoadGameObjects(const std::string& level) {
  if (level.empty() || level.find_first_of("/\\:") != std::string::npos || level.find("..") != std::string::npos) {
    engine::log::Error("LEVEL: refused the level name \"{}\": it must name a file in LevelPrefabs/", level);
    return nullptr;
  }
  return LoadObjectTemplate(LevelPath(level));
}

LoadLevelGameObjects::TemplatePtr LoadLevelGameObjects::LoadHintObjects(int level) {
  return LoadObjectTemplate(HintPath(level));
}

LoadLevelGameObjects::TemplatePtr LoadLevelGameObjects::LoadCongratsObject(int level) {
  return LoadObjectTemplate(CongratsPath(level));
}

void LoadLevelGameObjects::PrepareLevel(int level, bool end) {
  std::string levelPath = LevelPath(end ? "End" : std::to_string(level));
  engine::Resources::Preload({levelPath, HintPath(level), CongratsPath(level)});
  // Its first frame shows the level alone (the hint and the congratulations wait for their panels).
  engine::RenderModule::Get().DrawSoon({levelPath});
}

}  // namespace game

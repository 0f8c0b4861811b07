#include "core/LoadLevelGameObjects.h"

#include "engine/base/Log.h"
#include "engine/render/RenderModule.h"

namespace game {

namespace {

std::string LevelPath(const std::string& level) { return "LevelPrefabs/level" + level; }
std::string HintPath(int level) { return "HintPrefabs/hint" + std::to_string(level); }
std::string CongratsPath(int level) { return "CongratsPrefabs/congrats" + std::to_string(level); }
// The scene that holds the congratulations panel.
constexpr const char* kPanelsScene = "Scenes/GameScene";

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

void LoadLevelGameObjects::PrepareLevel(int level, bool end, int playing) {
  std::string levelPath = LevelPath(end ? "End" : std::to_string(level));
  engine::Resources::Preload({levelPath, HintPath(level), CongratsPath(level)});
  // Its first frame shows the level alone (the hint and the congratulations wait for their panels).
  // Before it comes, the congratulations panel opens over the level played, with that level's
  // content and the panel's own pictures: the first frames of its opening would make them all.
  std::vector<std::string> soon;
  if (playing > 0) soon = {CongratsPath(playing), kPanelsScene};
  soon.push_back(levelPath);
  engine::RenderModule::Get().DrawSoon(std::move(soon));
}

}  // namespace game

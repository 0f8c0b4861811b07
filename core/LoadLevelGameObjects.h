#pragma once
// Finds the stored templates of a level by resource path: "LevelPrefabs/level<N>" (or
// "LevelPrefabs/levelEnd"), "HintPrefabs/hint<N>", "CongratsPrefabs/congrats<N>". Null when the
// template is missing, malformed or holds no object (the loader logs why).
#include <memory>
#include <string>

#include "engine/content/Resources.h"

namespace game {

class LoadLevelGameObjects {
 public:
  using TemplatePtr = std::shared_ptr<const engine::Template>;

  static TemplatePtr LoadGameObjects(int level);
  // A named level file ("End"). The text may only name a file in LevelPrefabs/.
  static TemplatePtr LoadGameObjects(const std::string& level);
  static TemplatePtr LoadHintObjects(int level);
  static TemplatePtr LoadCongratsObject(int level);

  // Starts reading the three templates of `level` in the background (the end content's for `end`),
  // so that placing that level next finds them read and checked, and names the level as what the
  // drawing will show soon, after the congratulations of `playing` (the level placed now, 0: none),
  // which its panel opens with. Problems are still reported by the loads above.
  static void PrepareLevel(int level, bool end, int playing = 0);
};

}  // namespace game

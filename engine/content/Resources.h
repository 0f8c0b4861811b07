#pragma once
// Content loading by resource path: "LevelPrefabs/level12" is content/LevelPrefabs/level12.json.
// A file is read into plain definitions and checked in full (syntax, component types, fields, value
// types, references) before anything is built from it; a file with any problem is logged, every
// problem with the file, its JSON path and what is wrong, and counts as missing (Load returns null).
//
// File format:
//   { "objects": [ {                                   a scene lists its roots; a prefab has one root
//       "name": "Egg", "active": true, "tag": "",
//       "position": [x, y] or [x, y, z], "rotation": degrees, "scale": [sx, sy] or s,
//       "prefab": "Prefabs/Button",                      optional: this object is an instance of that
//                                                         template (name, transform and active flag
//                                                         override its root; components whose type the
//                                                         root has are merged into it, others added)
//       "components": [ { "type": "SpriteRenderer", "enabled": true, "<field>": value, ... } ],
//       "children": [ ...objects... ] } ] }
// References name objects of the same file by path from a root ("Canvas/Panel/Text").
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/content/Registry.h"

namespace engine {

class Transform;
class Scene;

struct ContentError {
  std::string file;      // resource file, relative to content/
  std::string jsonPath;  // "/objects/0/components/1/speed"
  std::string message;
  std::string ToString() const;
};

// At most this many problems are listed for one file; one more line counts the rest. A broken file
// (a long array of bad values) says what is wrong without burying everything else.
inline constexpr size_t kMaxProblemsPerFile = 20;
// Keeps the first kMaxProblemsPerFile problems of each file in `errors` and replaces the others by
// one line per file that counts them, keeping the order of the first appearance. (A file read by
// Resources is capped already: its count is its last line, one past the cap, and stays.)
void CapProblemsPerFile(std::vector<ContentError>& errors);

struct Template;

struct ComponentDef {
  const TypeEntry* type = nullptr;
  bool enabled = true;
  nlohmann::json fields;  // the field values, checked against the type
  std::string jsonPath;
};

struct ObjectDef {
  std::string name;
  bool active = true;
  bool hasActive = false, hasPosition = false, hasRotation = false, hasScale = false;
  std::string tag;
  Vec3 position;
  float rotation = 0;
  Vec2 scale{1, 1};
  std::shared_ptr<const Template> prefab;  // set for an instance of another template
  std::vector<ComponentDef> components;
  std::vector<ObjectDef> children;
  std::string jsonPath;
};

// A checked content file.
struct Template {
  std::string path;  // resource path
  std::vector<ObjectDef> roots;
};

class Resources {
 public:
  // Cached; null (with the problems logged) when the file is missing or malformed.
  static std::shared_ptr<const Template> Load(std::string_view resourcePath);
  // The template if it is read already (by a Load or ahead); null otherwise. Never reads or waits.
  static std::shared_ptr<const Template> Cached(std::string_view resourcePath);
  // Every text the template's field values hold (its prefabs' included), in file order.
  static void ForEachText(const Template& tpl, const std::function<void(const std::string&)>& visit);
  // An object's definitions in the order building it applies them: a prefab's root (its own prefab's
  // first), then the instance that places it.
  static std::vector<const ObjectDef*> DefLayers(const ObjectDef& def);
  // The object's own values as the layers give them (the last one that sets each).
  struct DefValues {
    bool active = true;
    float rotation = 0;
    Vec2 scale{1, 1};
  };
  static DefValues ObjectValues(const std::vector<const ObjectDef*>& layers);
  // A component of type T with the values the layers give it, in order, made on its own (no object, no
  // life cycle, references left empty) to read a template's values without building it; null when
  // none of them has one, or the last one disables it.
  template <class T>
  static std::unique_ptr<T> ReadDetached(const std::vector<const ObjectDef*>& layers) {
    return std::unique_ptr<T>(static_cast<T*>(ReadDetached(layers, typeid(T)).release()));
  }
  static std::unique_ptr<Component> ReadDetached(const std::vector<const ObjectDef*>& layers,
                                                 std::type_index type);
  // Reads and checks these files on a worker thread into the cache, so that a later Load finds them
  // ready (a level prepares the next one while it is played). Quiet: a missing or faulty file is
  // left to Load, which reports it. A Load of a file not read yet reads it itself, the one in hand
  // too: the worker runs only in the time frames leave, so a frame never waits for it. Without
  // threads (a browser build) nothing is read ahead.
  static void Preload(std::vector<std::string> resourcePaths);
  // Stops reading ahead: the files not begun are dropped and the one in hand is finished (the engine
  // does so when it goes).
  static void FinishPreloads();
  // Tests: called on the worker as it takes a file in hand, before reading it (null: nothing).
  static void OnPreloadTaken(std::function<void(const std::string&)> taken);
  // Reads and checks a file without caching; every problem goes to `errors`.
  static std::shared_ptr<const Template> LoadUncached(std::string_view resourcePath,
                                                      std::vector<ContentError>& errors);
  // The first (for a prefab, the only) root of the template, built under `parent` or at the root of
  // the active scene, awoken and enabled.
  static GameObject* Instantiate(const Template& tpl, Transform* parent = nullptr);
  static GameObject* Instantiate(const Template& tpl, Vec3 position, float rotation, Transform* parent = nullptr);
  // Every root of the template into `scene`.
  static void InstantiateAll(const Template& tpl, Scene& scene);

  // The file behind a resource path, confined to content/: absolute paths, ".." and links leading out
  // are refused (error set). `extension` is added when the path has none.
  static std::optional<std::filesystem::path> ResolvePath(std::string_view resourcePath,
                                                          std::string_view extension, std::string& err);
  // A text file under content/ (phrase tables and the like); nullopt with the problem logged.
  static std::optional<std::string> ReadText(std::string_view resourcePath, std::string_view extension);

  static const std::filesystem::path& contentRoot();
  static void SetContentRoot(std::filesystem::path root);
  static void ClearCache();
};

}  // namespace engine

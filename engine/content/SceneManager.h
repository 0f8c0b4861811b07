#pragma once
// Scene loading by name. A scene is the template "Scenes/<name>" under content/. Loads happen at the
// end of the frame: the active scene's objects are destroyed (except those kept by
// DontDestroyOnLoad), the new scene is instantiated and `sceneLoaded` is raised with it.
#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "engine/object/Event.h"
#include "engine/object/Scene.h"

namespace engine {

struct Template;

enum class LoadSceneMode { Single, Additive };
const char* LoadSceneModeName(LoadSceneMode mode);

// A background scene load. progress runs 0 … 0.9 while the file is read and checked, and becomes 1
// with isDone when the scene has replaced the active one. The file is read on a thread of its own,
// or, where there are no threads, on the main thread at the start of the next frame.
class AsyncOperation {
 public:
  std::atomic<float> progress{0};
  std::atomic<bool> isDone{false};
  bool failed = false;  // the scene's content could not be loaded; the active scene stays

 private:
  friend class SceneManager;
  std::string sceneName;
  std::shared_ptr<const Template> loaded;
  std::thread worker;
  std::atomic<bool> parsed{false};
};

class Dispatcher;
class ModuleList;
class WorldState;

class SceneManager {
 public:
  // The scenes live in `world`; `modules` hear when the active one goes; a read without threads
  // runs from `dispatcher`. The engine builds it with its own.
  SceneManager(WorldState& world, ModuleList& modules, Dispatcher& dispatcher);
  ~SceneManager();

  Event<Scene&, LoadSceneMode> sceneLoaded;

  void LoadScene(const std::string& name);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  Scene* GetActiveScene() const;
  // The active scene first, then the scene of the objects that survive scene changes.
  std::array<Scene*, 2> loadedScenes() const;
  Scene& dontDestroyScene();

  // A background load whose file is still being read. A headless run that must be the same every
  // time waits for it between frames, so the switch comes at the end of the next frame.
  // (A read done on the main thread needs no waiting: it runs at the start of the next frame.)
  bool backgroundLoadReading() const {
    return pendingAsync_ && pendingAsync_->worker.joinable() && !pendingAsync_->parsed;
  }
  // Engine side: runs a pending load at the end of the frame. Returns true if a scene was switched.
  bool ProcessPendingLoad();
  // Makes an empty active scene (tests and start-up).
  Scene& CreateEmptyScene(const std::string& name);

 private:
  void SwitchTo(const std::string& name, std::shared_ptr<const Template> tpl);
  void NotifySceneUnloading();

  WorldState& world_;
  ModuleList& modules_;
  Dispatcher& dispatcher_;
  std::string pending_;
  std::shared_ptr<AsyncOperation> pendingAsync_;
};

}  // namespace engine

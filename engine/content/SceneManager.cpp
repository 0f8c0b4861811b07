/*
 * Replaces the active scene in two stages, a request now and the switch in a later
 * ProcessPendingLoad. A request is either a name in `pending_`, read when it is taken up, or an
 * operation in `pendingAsync_`, read beforehand. Both end in SwitchTo; the read itself never
 * touches the world.
 */
#include "engine/content/SceneManager.h"

#include "engine/base/Dispatcher.h"
#include "engine/base/Log.h"
#include "engine/base/Threading.h"
#include "engine/content/Resources.h"
#include "engine/object/EngineModule.h"
#include "engine/object/World.h"

namespace engine {

const char* LoadSceneModeName(LoadSceneMode mode) { return mode == LoadSceneMode::Single ? "Single" : "Additive"; }

SceneManager::SceneManager(WorldState& world, ModuleList& modules, Dispatcher& dispatcher)
    : world_(world), modules_(modules), dispatcher_(dispatcher) {}

SceneManager::~SceneManager() {
  // Destroying a std::thread that is still joinable ends the program.
  if (pendingAsync_ && pendingAsync_->worker.joinable()) pendingAsync_->worker.join();
}

Scene* SceneManager::GetActiveScene() const { return world_.activeScene(); }
std::array<Scene*, 2> SceneManager::loadedScenes() const { return world_.loadedScenes(); }
Scene& SceneManager::dontDestroyScene() { return world_.keepScene(); }

void SceneManager::NotifySceneUnloading() {
  modules_.Each([](EngineModule& m) { m.OnSceneUnloading(); });
}

Scene& SceneManager::CreateEmptyScene(const std::string& name) {
  if (!world_.activeScene()->roots().empty()) NotifySceneUnloading();
  return world_.ReplaceActiveScene(name);
}

// The last name given before the switch wins.
void SceneManager::LoadScene(const std::string& name) { pending_ = name; }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName = name;
  // Only one background load is kept: an earlier one is waited for here, then dropped without a
  // switch.
  if (pendingAsync_ && pendingAsync_->worker.joinable()) pendingAsync_->worker.join();
  pendingAsync_ = op;
  // Reading and checking the file (and the templates it uses) happens on a thread of its own, or,
  // where there are none, as the next frame starts; the switch itself waits for the end of a frame.
  AsyncOperation* raw = op.get();
  // A raw pointer, so that the worker never becomes the last owner of the operation that holds its
  // own thread.
  auto read = [raw] {
    raw->progress = 0.1f;
    raw->loaded = Resources::Load("Scenes/" + raw->sceneName);
    raw->progress = 0.9f;
    // Set last: `loaded` is not atomic, and ProcessPendingLoad looks at it only after seeing this
    // flag.
    raw->parsed = true;
  };
  if (ThreadsAvailable())
    op->worker = std::thread(read);
  else
    dispatcher_.Post([op, read] { read(); });  // `op` keeps what `read` points at
  return op;
}

bool SceneManager::ProcessPendingLoad() {
  // A finished background load goes first; a name also waiting in `pending_` is left for the next
  // call.
  if (pendingAsync_ && pendingAsync_->parsed) {
    auto op = pendingAsync_;
    pendingAsync_.reset();
    if (op->worker.joinable()) op->worker.join();
    if (!op->loaded) {
      log::Error("SCENE: cannot load scene \"{}\"", op->sceneName);
      op->failed = true;
      op->isDone = true;
      return false;
    }
    SwitchTo(op->sceneName, op->loaded);
    op->progress = 1.f;
    op->isDone = true;
    return true;
  }
  if (pending_.empty()) return false;
  // Emptied before the switch, so a LoadScene made by a `sceneLoaded` handler stays pending for
  // the next call.
  std::string name = std::exchange(pending_, {});
  auto tpl = Resources::Load("Scenes/" + name);
  if (!tpl) {
    log::Error("SCENE: cannot load scene \"{}\"", name);
    return false;
  }
  SwitchTo(name, tpl);
  return true;
}

void SceneManager::SwitchTo(const std::string& name, std::shared_ptr<const Template> tpl) {
  // Modules hear while the old scene is still active; handlers run once the new one is built.
  NotifySceneUnloading();
  Scene& scene = world_.ReplaceActiveScene(name);
  Resources::InstantiateAll(*tpl, scene);
  sceneLoaded.Raise(scene, LoadSceneMode::Single);
}

}  // namespace engine

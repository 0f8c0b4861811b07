#include "engine/content/SceneManager.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Threading.h"
#include "engine/content/Resources.h"

namespace engine {

const char* LoadSceneModeName(LoadSceneMode mode) { return mode == LoadSceneMode::Single ? "Single" : "Additive"; }

SceneManager::SceneManager()
    : active_(std::make_unique<Scene>("")), keep_(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneManager::~SceneManager() {
  if (pendingAsync_ && pendingAsync_->worker.joinable()) pendingAsync_->worker.join();
}

std::vector<Scene*> SceneManager::loadedScenes() const { return {active_.get(), keep_.get()}; }

Scene& SceneManager::CreateEmptyScene(const std::string& name) {
  if (active_ && !active_->roots().empty()) Engine::Get().NotifySceneUnloading();
  if (active_)
    while (!active_->roots().empty())
      Engine::Get().DestroyImmediate(active_->RemoveRoot(active_->roots().back().get()));
  active_ = std::make_unique<Scene>(name);
  return *active_;
}

void SceneManager::LoadScene(const std::string& name) { pending_ = name; }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName = name;
  if (pendingAsync_ && pendingAsync_->worker.joinable()) pendingAsync_->worker.join();
  pendingAsync_ = op;
  // Reading and checking the file (and the templates it uses) happens on a thread of its own, or,
  // where there are none, as the next frame starts; the switch itself waits for the end of a frame.
  AsyncOperation* raw = op.get();
  auto read = [raw] {
    raw->progress = 0.1f;
    raw->loaded = Resources::Load("Scenes/" + raw->sceneName);
    raw->progress = 0.9f;
    raw->parsed = true;
  };
  if (ThreadsAvailable())
    op->worker = std::thread(read);
  else
    Engine::Get().dispatcher.Post([op, read] { read(); });  // `op` keeps what `read` points at
  return op;
}

bool SceneManager::ProcessPendingLoad() {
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
  Engine& e = Engine::Get();
  e.NotifySceneUnloading();
  for (auto* m : std::vector<Scene*>{active_.get()})
    if (m) {
      // Destroy every root of the old scene now (OnDisable, OnDestroy), before the new one wakes.
      while (!m->roots().empty()) {
        auto owned = m->RemoveRoot(m->roots().back().get());
        e.DestroyImmediate(std::move(owned));
      }
    }
  active_ = std::make_unique<Scene>(name);
  Resources::InstantiateAll(*tpl, *active_);
  sceneLoaded.Raise(*active_, LoadSceneMode::Single);
}

void SceneManager::UnloadAll() {
  Engine& e = Engine::Get();
  for (Scene* s : {active_.get(), keep_.get()}) {
    while (!s->roots().empty()) {
      auto owned = s->RemoveRoot(s->roots().back().get());
      e.DestroyImmediate(std::move(owned));
    }
  }
}

}  // namespace engine

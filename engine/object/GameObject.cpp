/*
 * Builds and searches the object tree and makes the life-cycle calls that follow from activation.
 * Each object owns its children and components, while `parent_` is a plain pointer back up.
 * Activation changes go through RefreshActivation, which uses flags on each component to decide
 * what is still to be called; AddComponent sets the same flags for a late arrival. Destroy only
 * marks and queues, and the searches pass over what is marked.
 */
#include "engine/object/GameObject.h"

#include "engine/base/Log.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/Scene.h"
#include "engine/object/World.h"

namespace engine {

GameObject::GameObject(std::string n) : name(std::move(n)) { transform_.owner_ = this; }

// Children go first, while this object's components still exist. Each component is untracked
// before it is freed, so the world keeps no pointer to it; the world itself may already be gone.
GameObject::~GameObject() {
  children_.clear();
  if (WorldState* world = FindWorld())
    for (auto& c : components_) world->Untrack(c.get());
  components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return Attach(std::make_unique<GameObject>(std::move(name)), parent);
}

// The object may arrive with a subtree: all of it takes the parent's scene, and its count is added
// to the parent and every object above. A subtree with 2 world-drawn components adds 2 at each
// level.
GameObject* GameObject::Attach(std::unique_ptr<GameObject> obj, Transform* parent) {
  if (!parent) return World().activeScene()->AddRoot(std::move(obj));
  GameObject* raw = obj.get();
  raw->parent_ = parent->owner_;
  raw->SetSceneInTree(parent->owner_->scene_);
  parent->owner_->children_.push_back(std::move(obj));
  parent->owner_->CountWorldDrawn(raw->worldDrawnBelow_);
  return raw;
}

void GameObject::SetSceneInTree(Scene* scene) {
  scene_ = scene;
  for (auto& ch : children_) ch->SetSceneInTree(scene);
}

// The whole subtree is marked at once, so a later Destroy on a child returns early and the child
// goes with its parent.
void GameObject::Destroy(GameObject* obj) {
  if (!obj || obj->destroyPending_) return;
  obj->MarkDestroyPending();
  World().QueueDestroy(obj);
}

void GameObject::Destroy(Component* c) {
  if (!c || c->destroyPending_) return;
  c->destroyPending_ = true;
  World().QueueDestroy(c);
}

void GameObject::CountWorldDrawn(int n) {
  if (n == 0) return;
  for (GameObject* o = this; o; o = o->parent_) o->worldDrawnBelow_ += n;
}

void GameObject::MarkDestroyPending() {
  destroyPending_ = true;
  for (auto& ch : children_) ch->MarkDestroyPending();
}

// An inactive object ends the search of its whole branch. The object itself is tested before its
// children, and children in order.
static GameObject* FindActive(GameObject* at, std::string_view name) {
  if (!at->activeInHierarchy()) return nullptr;
  if (at->name == name && !at->destroyPending()) return at;
  for (auto& ch : at->children())
    if (auto* f = FindActive(ch.get(), name)) return f;
  return nullptr;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
  WorldState* world = FindWorld();
  if (!world) return nullptr;
  for (Scene* s : world->loadedScenes()) {
    for (auto& root : s->roots()) {
      if (nameOrPath.find('/') != std::string_view::npos) {
        // "/Canvas/HintPanel" loses its leading slash, then "Canvas" must match the root and
        // "HintPanel" goes to Transform::Find. "/Canvas" has no slash left and means the root
        // itself. An inactive match doesn't end the search, since another root may share the name.
        std::string_view path = nameOrPath[0] == '/' ? nameOrPath.substr(1) : nameOrPath;
        size_t slash = path.find('/');
        if (root->name != path.substr(0, slash)) continue;
        GameObject* o = root.get();
        if (slash != std::string_view::npos) {
          Transform* t = root->transform().Find(path.substr(slash + 1));
          o = t ? t->gameObject() : nullptr;
        }
        if (o && o->activeInHierarchy() && !o->destroyPending()) return o;
      } else if (auto* f = FindActive(root.get(), nameOrPath)) {
        return f;
      }
    }
  }
  return nullptr;
}

Component* FindFirstActiveComponent(const std::function<bool(const Component*)>& isA) {
  WorldState* world = FindWorld();
  if (!world) return nullptr;
  for (Scene* s : world->loadedScenes()) {
    std::vector<GameObject*> stack;
    // Pushed in reverse so that the first root, and below the first child, is popped first: a
    // depth-first walk in tree order. Children of an inactive object are never pushed, so testing
    // `activeSelf` is enough.
    for (auto it = s->roots().rbegin(); it != s->roots().rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
      GameObject* o = stack.back();
      stack.pop_back();
      if (!o->activeSelf() || o->destroyPending()) continue;
      for (auto& c : o->components())
        if (c->isActiveAndEnabled() && isA(c.get())) return c.get();
      for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(it->get());
    }
  }
  return nullptr;
}

void GameObject::DontDestroyOnLoad(GameObject* obj) {
  if (!obj) return;
  while (obj->parent_) obj = obj->parent_;  // the whole tree survives, as the common engines do
  Scene& keep = World().keepScene();
  if (obj->scene_ == &keep) return;
  if (!obj->scene_) return;
  // The tree is moved, not rebuilt: ownership passes through `owned`, and pointers to its objects
  // stay valid.
  auto owned = obj->scene_->RemoveRoot(obj);
  if (owned) keep.AddRoot(std::move(owned));
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

// Under an inactive parent only the flag changes in effect: no component there is enabled, so the
// hooks wait until the parent becomes active.
void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActivation();
}

// Can be run again without repeating calls: `awoken_` lets Awake run once, and `onEnableCalled_`
// pairs each OnEnable with one OnDisable. Flags are set before the call they stand for, so a
// nested refresh from inside a callback doesn't make it twice.
void GameObject::RefreshActivation() {
  bool active = activeInHierarchy() && !destroyPending_;
  // Components may deactivate or destroy things from their callbacks: index loops, re-checks.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (active) {
      // A callback of an earlier component may have deactivated this object; the nested refresh
      // has then already disabled those that were enabled.
      if (!activeInHierarchy()) break;
      if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
      }
      // Checked after Awake, which may itself disable or destroy the component or deactivate the
      // object.
      if (c->enabled_ && !c->onEnableCalled_ && !c->destroyPending_ && activeInHierarchy()) {
        c->onEnableCalled_ = true;
        c->OnEnable();
      }
    } else if (c->onEnableCalled_) {
      c->onEnableCalled_ = false;
      c->OnDisable();
    }
  }
  // A child switched off by its own flag stays inactive whatever its parent does, so its branch is
  // skipped. The others work out their state afresh, seeing changes made by the callbacks above.
  for (size_t i = 0; i < children_.size(); ++i) {
    GameObject* ch = children_[i].get();
    if (ch->activeSelf_) ch->RefreshActivation();
  }
}

Component* GameObject::GetComponent(std::string_view typeName) const {
  const TypeEntry* want = ComponentRegistry::Get().Find(typeName);
  if (!want || !want->is) return nullptr;
  for (auto& c : components_)
    if (!c->destroyPending_ && want->is(c.get())) return c.get();
  return nullptr;
}

// The component is linked, stored and tracked before Awake, so its callbacks can already reach its
// object and siblings. On an inactive object no hook runs here; RefreshActivation makes the calls
// on activation.
Component* GameObject::AddComponent(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(c));
  ++componentChanges_;
  if (raw->worldDrawn_) CountWorldDrawn(1);
  World().Track(raw);
  if (activeInHierarchy() && !destroyPending_) {
    raw->awoken_ = true;
    raw->Awake();
    if (raw->enabled_ && activeInHierarchy() && !raw->destroyPending_) {
      raw->onEnableCalled_ = true;
      raw->OnEnable();
    }
  }
  return raw;
}

}  // namespace engine

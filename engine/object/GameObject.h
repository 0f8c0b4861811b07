#pragma once
// GameObject: a named node of a scene tree with a transform, an active flag and components.
// Objects are created by content instantiation (Resources) or `GameObject::Create`, and removed with
// `Destroy`, which takes effect at the end of the frame.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
 public:
  std::string name;
  std::string tag;

  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;

  // A new active object at the root of the active scene (or under `parent`), its components awake.
  static GameObject* Create(std::string name, Transform* parent = nullptr);
  // Destroys the object and its children at the end of the frame: OnDisable, then OnDestroy, for each
  // component, children first.
  static void Destroy(GameObject* obj);
  static void Destroy(Component* component);
  // The first active object with this name in any loaded scene; a path "A/B" starts at a root.
  static GameObject* Find(std::string_view nameOrPath);
  // Keeps a root object (and its tree) alive across scene changes.
  static void DontDestroyOnLoad(GameObject* obj);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene* scene() const { return scene_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  bool destroyPending() const { return destroyPending_; }

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) out.push_back(t);
    return out;
  }
  // Depth first, this object first; inactive objects only when includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parentObject())
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  // By registered type name (including registered base types).
  Component* GetComponent(std::string_view typeName) const;

  // Adds a component at run time; it is awoken and enabled at once when the object is active.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    static_cast<Component*>(c.get())->frameHooks_ = FrameHooksOf<T>();
    return static_cast<T*>(AddComponent(std::move(c)));
  }
  Component* AddComponent(std::unique_ptr<Component> c);

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  GameObject* parentObject() const { return parent_; }
  // Whether this object or one below it holds a component the world's drawing reads (a renderer or
  // a camera, destroyed or not, enabled or not, active or not).
  bool hasWorldDrawnBelow() const { return worldDrawnBelow_ > 0; }
  // Goes up each time a component is added to this object or removed from it: while it holds, the
  // component list is the one seen before, and what was worked out from their types still holds.
  uint32_t componentChanges() const { return componentChanges_; }

 private:
  friend class Transform;
  friend class Scene;
  friend class WorldState;
  friend class Component;
  friend class Instantiator;
  friend class Resources;

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (auto& ch : children_) ch->CollectInChildren<T>(out, includeInactive);
  }
  // Takes `obj` as the last child of `parent` (in its scene), or without one as a root of the
  // active scene. Runs no life-cycle call.
  static GameObject* Attach(std::unique_ptr<GameObject> obj, Transform* parent);
  // Sets the scene of this object and its whole subtree.
  void SetSceneInTree(Scene* scene);
  // Runs Awake/OnEnable (becoming active) or OnDisable (becoming inactive) over the subtree.
  void RefreshActivation();
  void MarkDestroyPending();
  // Adds `n` to the count of world-drawn components below this object and every object above it.
  void CountWorldDrawn(int n);

  Transform transform_;
  Scene* scene_ = nullptr;
  GameObject* parent_ = nullptr;
  bool activeSelf_ = true;
  bool destroyPending_ = false;
  int worldDrawnBelow_ = 0;  // on this object and its subtree
  uint32_t componentChanges_ = 0;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
};

// The first active and enabled component that `isA` accepts, over every loaded scene (the active
// scene first), each scene depth first in tree order.
Component* FindFirstActiveComponent(const std::function<bool(const Component*)>& isA);
// The first active and enabled component of type T in the loaded scenes, or null.
template <class T>
T* FindObjectOfType() {
  return dynamic_cast<T*>(
      FindFirstActiveComponent([](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; }));
}

}  // namespace engine

#pragma once
// The UI module: lays out every canvas each frame, hands presses to UI controls before the world
// sees them, and adds the canvases' draw commands after the world's.
//
// Each frame, before updates (order -100): the canvases are laid out, then every finger that went
// down over a UI graphic that takes presses is claimed (Input().ClaimFinger), so world objects ignore
// it, and given to the control on or above that graphic; fingers already held by controls move,
// lift or cancel. When the frame is drawn the canvases are laid out again, so what is drawn shows
// this frame's changes.
//
// A canvas is laid out again only when something its layout reads has changed (see ChangeKey): a
// moved, shown or hidden object, a running tween, a pressed control, another screen size. Its
// graphics are drawn again when it was laid out or when something they read besides their nodes has
// changed (a text, a colour). A still canvas keeps its nodes and its draw commands. Controls still
// update their looks in every pass.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/object/EngineModule.h"
#include "engine/object/Object.h"
#include "engine/object/TypeMemo.h"
#include "engine/render/ChangeKey.h"
#include "engine/render/ComingTemplates.h"
#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas;
class Graphic;
class Selectable;

// One laid-out UI object.
struct UiNode {
  Ref<GameObject> object;  // null once the object is gone (until the next layout drops the node)
  size_t parent = kNone;   // index in the node list
  Rect rect;               // in the object's own frame (origin at its pivot), reference units
  UiMatrix toScreen;       // own frame → screen pixels
  UiMatrix fromScreen;
  float alpha = 1;           // product of the canvas groups above and on it
  float scale = 1;           // product of the objects' own scales from the canvas down (mean of the axes)
  bool interactable = true;  // every canvas group above and on it allows interaction
  bool blocksRaycasts = true;
  bool clipped = false;  // drawn and hit only inside `clip` (screen pixels)
  Rect clip;
  bool clipsChildren = false;
  bool hasControl = false;  // a control on it updates its look in every pass

  static constexpr size_t kNone = static_cast<size_t>(-1);

  Rect ScreenBounds() const;
  bool Contains(Vec2 screen) const;  // inside the rect and the clip
  Vec2 ScreenToLocal(Vec2 screen) const { return fromScreen.Apply(screen); }
  float PixelScale() const;  // screen pixels per reference unit, averaged over the axes
};

class UiModule : public EngineModule, public DrawSource {
 public:
  // The engine's UI module, created on first use.
  static UiModule& Get();

  int order() const override { return -100; }
  void PreUpdate() override;
  void CollectDraws(DrawList& list) override;
  void OnSceneUnloading() override;

  // Lays out every canvas that changed since its last layout (the module does it each frame; tests and
  // code that needs fresh rects after moving things may call it).
  void Layout();
  // How many times a canvas was laid out (not kept from the pass before), since the module began.
  uint64_t canvasLayouts() const { return canvasLayouts_; }
  // How many times a canvas's graphics were drawn again (not kept from the frame before).
  uint64_t canvasDraws() const { return canvasDraws_; }
  // The next pass lays out and draws every canvas afresh.
  void Invalidate();
  // The node of an object in the last layout, or null.
  const UiNode* Find(const GameObject* obj) const;
  // The topmost object whose graphic takes presses at this screen point, or null.
  GameObject* Raycast(Vec2 screen) const;

  // Canvases and controls report themselves.
  void AddCanvas(Canvas* c);
  void RemoveCanvas(Canvas* c);
  // Ends the press a control holds, calling its OnCancel; the finger stays claimed.
  void CancelPress(Selectable* s);

 private:
  struct Press {
    int finger = 0;
    Ref<Selectable> owner;    // the control pressed, or null (nothing interactable there)
    Ref<Selectable> dragger;  // the control above that takes the drag, if any
    Vec2 start, last;
    bool dragging = false;
  };

  // What a laid-out object's components are to the layout, as of its layout: roles[first + i] is
  // the role of its i-th component while its componentChanges() is still `changes`, and
  // keyed[keyedFirst, keyedEnd) are those with a role.
  struct NodeRoles {
    uint32_t changes = 0;
    uint32_t first = 0;
    uint32_t keyedFirst = 0, keyedEnd = 0;
  };
  struct KeyedComponent {
    const Component* component;
    unsigned roles;
  };

  // One top-level canvas: its nodes from the last layout, what that layout read, what its graphics
  // read besides their nodes, and their commands.
  struct CanvasPart {
    Ref<Canvas> canvas;
    ChangeKey key;
    ChangeKey drawKey;
    std::vector<UiNode> nodes;         // draw order; parent indices are into this list
    std::vector<NodeRoles> nodeRoles;  // one for each node
    std::vector<unsigned> roles;
    std::vector<KeyedComponent> keyed;
    // The enabled graphics as of the layout, each with its node, in draw order. They hold while the
    // key does: the key has every node's object, its component changes and each one's enabled flag.
    std::vector<std::pair<const Graphic*, size_t>> graphics;
    std::vector<DrawCommand> draws;
    bool drawn = false;    // draws are those of the current nodes
    bool indexed = false;  // the index holds the current nodes
  };

  // Lists the texts of the content the list names as coming, as the screen and language are.
  void NoteComingTexts(DrawList& list);

  void LayoutCanvas(CanvasPart& part);
  void LayoutObject(CanvasPart& part, GameObject* obj, size_t parent, const Rect* cell);
  // Notes the roles of a laid-out object's components. Its roles begin at `first` and its components
  // with a role at `keyedFirst`; those the layout found are there already.
  void NoteNode(CanvasPart& part, const GameObject* obj, uint32_t first, uint32_t keyedFirst);
  // Notes the enabled graphics of the laid-out objects.
  void NoteGraphics(CanvasPart& part);
  // The roles of the components of node `i`'s object, or null where they have changed since.
  const unsigned* KnownRoles(const CanvasPart& part, size_t i, const GameObject* obj) const;
  void UpdateLooks(GameObject* obj, UiNode& node, const unsigned* roles);
  // Adds what the layout of a canvas reads to its key (see UiModule.cpp).
  struct LayoutKeyer;
  void KeyCanvas(CanvasPart& part, bool checking);
  const UiNode* FindNode(const GameObject* obj) const;
  void Route();
  bool Over(Vec2 screen, const Selectable* s) const;

  // What a component is to the layout, by its dynamic type.
  static constexpr unsigned kRect = 1, kGroup = 2, kButton = 4, kGrid = 8, kScroll = 16, kGraphic = 32,
                            kSelectable = 64;
  unsigned RolesOf(const Component* c) const;

  mutable TypeMemo<unsigned> roles_;
  std::vector<Canvas*> canvases_;                   // in the order they were enabled
  std::vector<std::unique_ptr<CanvasPart>> parts_;  // draw order, as of the last Layout
  std::vector<Canvas*> order_;                      // scratch of Layout, kept for its room
  std::vector<std::unique_ptr<CanvasPart>> nextParts_;
  std::unordered_map<const GameObject*, std::pair<const CanvasPart*, size_t>> index_;
  ComingTemplates coming_;
  uint64_t canvasLayouts_ = 0;
  uint64_t canvasDraws_ = 0;
  std::vector<Press> presses_;
};

}  // namespace engine

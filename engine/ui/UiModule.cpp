#include "engine/ui/UiModule.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/content/Resources.h"
#include "engine/input/Input.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextsAhead.h"

namespace engine {

namespace {

Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// How far a finger travels before a press inside a scroll view becomes a scroll, in pixels.
float DragThreshold() { return std::max(8.f, 0.01f * static_cast<float>(Screen().height)); }

}  // namespace

// ---- nodes ----------------------------------------------------------------------------------------

Rect UiNode::ScreenBounds() const {
  Vec2 c[4] = {toScreen.Apply({rect.x, rect.y}), toScreen.Apply({rect.x + rect.w, rect.y}),
               toScreen.Apply({rect.x, rect.y + rect.h}), toScreen.Apply({rect.x + rect.w, rect.y + rect.h})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (auto& p : c) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool UiNode::Contains(Vec2 screen) const {
  if (clipped && !clip.Contains(screen)) return false;
  if (rect.w <= 0 || rect.h <= 0 || toScreen.Determinant() == 0) return false;
  return rect.Contains(ScreenToLocal(screen));
}

float UiNode::PixelScale() const {
  float sx = std::sqrt(toScreen.a * toScreen.a + toScreen.b * toScreen.b);
  float sy = std::sqrt(toScreen.c * toScreen.c + toScreen.d * toScreen.d);
  return (sx + sy) / 2;
}

// ---- module ---------------------------------------------------------------------------------------

UiModule& UiModule::Get() { return Modules().GetOrAdd<UiModule>(); }

void UiModule::AddCanvas(Canvas* c) {
  if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
}

void UiModule::RemoveCanvas(Canvas* c) {
  canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), c), canvases_.end());
}

const UiNode* UiModule::Find(const GameObject* obj) const {
  auto it = index_.find(obj);
  if (it == index_.end()) return nullptr;
  const auto& [part, i] = it->second;
  // The address may belong to a newer object than the one laid out, or to one that has left a canvas
  // laid out since.
  if (i >= part->nodes.size()) return nullptr;
  const UiNode& n = part->nodes[i];
  return n.object == obj ? &n : nullptr;
}

unsigned UiModule::RolesOf(const Component* c) const {
  return roles_.Get(c, [](const Component* comp) {
    return (dynamic_cast<const RectTransform*>(comp) ? kRect : 0) |
           (dynamic_cast<const CanvasGroup*>(comp) ? kGroup : 0) |
           (dynamic_cast<const Button*>(comp) ? kButton : 0) |
           (dynamic_cast<const GridLayout*>(comp) ? kGrid : 0) |
           (dynamic_cast<const ScrollRect*>(comp) ? kScroll : 0) |
           (dynamic_cast<const Graphic*>(comp) ? kGraphic : 0) |
           (dynamic_cast<const Selectable*>(comp) ? kSelectable : 0);
  });
}

void UiModule::NoteNode(CanvasPart& part, const GameObject* obj, uint32_t first, uint32_t keyedFirst) {
  // The components a look added after the layout took their roles.
  const auto& comps = obj->components();
  for (size_t i = part.roles.size() - first; i < comps.size(); ++i) {
    unsigned roles = RolesOf(comps[i].get());
    part.roles.push_back(roles);
    if (roles) part.keyed.push_back({comps[i].get(), roles});
  }
  part.nodeRoles.push_back({obj->componentChanges(), first, keyedFirst, static_cast<uint32_t>(part.keyed.size())});
}

void UiModule::NoteGraphics(CanvasPart& part) {
  part.graphics.clear();
  for (size_t i = 0; i < part.nodeRoles.size(); ++i) {
    const NodeRoles& known = part.nodeRoles[i];
    for (uint32_t k = known.keyedFirst; k < known.keyedEnd; ++k) {
      auto [c, roles] = part.keyed[k];
      if ((roles & kGraphic) && c->enabled()) part.graphics.emplace_back(static_cast<const Graphic*>(c), i);
    }
  }
}

const unsigned* UiModule::KnownRoles(const CanvasPart& part, size_t i, const GameObject* obj) const {
  if (i >= part.nodeRoles.size() || part.nodes[i].object.get() != obj) return nullptr;
  const NodeRoles& known = part.nodeRoles[i];
  return known.changes == obj->componentChanges() ? part.roles.data() + known.first : nullptr;
}

void UiModule::UpdateLooks(GameObject* obj, UiNode& node, const unsigned* roles) {
  // A look that adds a component puts it last: the ones before keep their known roles.
  size_t known = roles ? obj->components().size() : 0;
  for (size_t i = 0; i < obj->components().size(); ++i) {
    Component* c = obj->components()[i].get();
    if (c->enabled() && ((i < known ? roles[i] : RolesOf(c)) & kSelectable)) {
      node.hasControl = true;
      static_cast<Selectable*>(c)->UpdateLook(node);
    }
  }
}

void UiModule::Invalidate() {
  for (auto& p : parts_) p->key.Invalidate(), p->drawKey.Invalidate();
}

void UiModule::Layout() {
  std::vector<Canvas*>& order = order_;
  order.clear();
  for (Canvas* c : canvases_) {
    if (!c->isActiveAndEnabled() || c->gameObject()->destroyPending()) continue;
    // A canvas inside another canvas is laid out as part of it.
    GameObject* up = c->gameObject()->parentObject();
    if (up && up->GetComponentInParent<Canvas>()) continue;
    order.push_back(c);
  }
  std::stable_sort(order.begin(), order.end(), [](const Canvas* a, const Canvas* b) {
    bool ao = a->renderMode == CanvasRenderMode::ScreenSpaceOverlay;
    bool bo = b->renderMode == CanvasRenderMode::ScreenSpaceOverlay;
    if (ao != bo) return bo;  // camera canvases first, overlays on top
    return a->sortingOrder < b->sortingOrder;
  });

  // The parts in the new order, each kept, made, or laid out again where its key changed.
  bool moved = order.size() != parts_.size();
  bool laidOut = false;
  std::vector<std::unique_ptr<CanvasPart>>& parts = nextParts_;
  parts.clear();
  for (Canvas* c : order) {
    auto it = std::find_if(parts_.begin(), parts_.end(), [&](auto& p) { return p && p->canvas.get() == c; });
    if (it == parts_.end()) {
      parts.push_back(std::make_unique<CanvasPart>());
      parts.back()->canvas = c;
      moved = true;
    } else {
      moved = moved || it - parts_.begin() != static_cast<long>(parts.size());
      parts.push_back(std::move(*it));
    }
    CanvasPart& part = *parts.back();
    // Controls set their looks first (a button's tint, a slider's fill), so the check sees them.
    for (size_t i = 0; i < part.nodes.size(); ++i) {
      UiNode& n = part.nodes[i];
      if (GameObject* o = n.hasControl ? n.object.get() : nullptr) UpdateLooks(o, n, KnownRoles(part, i, o));
    }
    part.key.Begin();
    KeyCanvas(part, true);
    if (!part.key.End()) continue;
    ++canvasLayouts_;
    LayoutCanvas(part);
    NoteGraphics(part);
    part.drawn = false;
    part.indexed = false;
    // What it was laid out from (the controls' looks may have changed in the layout).
    part.key.Begin();
    KeyCanvas(part, false);
    part.key.End();
    laidOut = true;
  }
  parts_.swap(parts);
  parts.clear();
  // The index is made afresh when the parts themselves changed (or it holds many objects no longer
  // laid out); otherwise the nodes of the parts laid out again are written over what it held. An
  // entry left for an object that is no longer laid out is told apart by Find.
  if (!moved && !laidOut) return;
  size_t nodes = 0;
  for (auto& p : parts_) nodes += p->nodes.size();
  bool afresh = moved || index_.size() > 2 * nodes + 64;
  if (afresh) index_.clear();
  for (auto& p : parts_) {
    if (afresh || !p->indexed)
      for (size_t i = 0; i < p->nodes.size(); ++i) index_[p->nodes[i].object.get()] = {p.get(), i};
    p->indexed = true;
  }
}

// Adds what the layout of an object and its subtree reads to the part's key, node by node: each
// node's object (the one laid out there, with the components it had), its parent node, its place and
// its components' layout values. Stops at the first difference while checking.
struct UiModule::LayoutKeyer {
  ChangeKey& key;
  const CanvasPart& part;
  bool checking;
  size_t at = 0;  // the next node

  void Object(const GameObject* obj, uint32_t parent) {
    // While checking, the first difference settles it: the canvas is laid out and keyed again.
    if (checking && !key.same()) return;
    size_t self = at++;
    // Another object in this place, or one whose components came or went since, is a new layout. With
    // the same objects in the same order, each one's parent node gives the tree.
    if (self >= part.nodeRoles.size() || part.nodes[self].object.get() != obj ||
        part.nodeRoles[self].changes != obj->componentChanges()) {
      key.AddUnknown();
      return;
    }
    const NodeRoles& known = part.nodeRoles[self];

    // The object's words are gathered here and compared in one go.
    constexpr size_t kRoom = 64, kMostForOne = 1 + 10 + 2 + 2 + 8;
    uint32_t words[kRoom];
    size_t n = 0;
    auto put = [&](const auto& v) {
      static_assert(sizeof(v) % 4 == 0);
      std::memcpy(words + n, &v, sizeof(v));
      n += sizeof(v) / 4;
    };
    const Transform& t = obj->transform();
    struct {
      Vec2 position;
      float rotation;
      Vec2 scale;
      uint32_t parent;
    } place{t.localPosition.xy(), t.localRotation, t.localScale, parent};
    put(place);
    const KeyedComponent* end = part.keyed.data() + known.keyedEnd;
    for (const KeyedComponent* k = part.keyed.data() + known.keyedFirst; k != end; ++k) {
      const Component* c = k->component;
      unsigned roles = k->roles;
      if (n > kRoom - kMostForOne) key.AddWords(words, n), n = 0;
      uint32_t on = c->enabled();
      put(on);
      if (!on) continue;
      if (roles & kRect) {
        auto* rt = static_cast<const RectTransform*>(c);
        struct {
          Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        } rect{rt->anchorMin, rt->anchorMax, rt->pivot, rt->sizeDelta, rt->anchoredPosition};
        put(rect);
      }
      if (roles & (kGroup | kButton | kGrid)) KeyRarer(c, roles, words, n);
    }
    key.AddWords(words, n);
    for (auto& ch : obj->children()) {
      // Layout skips these objects and their subtrees.
      if (!ch->activeSelf() || ch->destroyPending()) continue;
      Object(ch.get(), static_cast<uint32_t>(self));
    }
  }

  // The layout values of groups, buttons and grids, after the `n` words in `words`.
  static void KeyRarer(const Component* c, unsigned roles, uint32_t* words, size_t& n) {
    auto put = [&](const auto& v) {
      std::memcpy(words + n, &v, sizeof(v));
      n += sizeof(v) / 4;
    };
    if (roles & kGroup) {
      auto* g = static_cast<const CanvasGroup*>(c);
      struct {
        float alpha;
        uint32_t flags;
      } group{g->alpha, uint32_t{g->interactable} | uint32_t{g->blocksRaycasts} << 1};
      put(group);
    }
    if (roles & kButton) {
      auto* b = static_cast<const Button*>(c);
      struct {
        float pressedScale;
        uint32_t flags;
      } button{b->pressedScale, uint32_t{b->isPointerOver()} | uint32_t{b->interactable} << 1};
      put(button);
    }
    if (roles & kGrid) {
      auto* g = static_cast<const GridLayout*>(c);
      struct {
        Vec2 cellSize, spacing, padding;
        int32_t columns;
        uint32_t fitHeight;
      } grid{g->cellSize, g->spacing, g->padding, g->columns, g->fitHeight};
      put(grid);
    }
  }
};

void UiModule::KeyCanvas(CanvasPart& part, bool checking) {
  Canvas* canvas = part.canvas.get();
  part.key.Add(canvas->scaleFactor()), part.key.Add(canvas->size());
  LayoutKeyer keyer{part.key, part, checking};
  keyer.Object(canvas->gameObject(), static_cast<uint32_t>(UiNode::kNone));
  part.key.Add(keyer.at);
}

void UiModule::LayoutCanvas(CanvasPart& part) {
  Canvas* canvas = part.canvas.get();
  part.nodes.clear();
  part.nodeRoles.clear();
  part.roles.clear();
  part.keyed.clear();
  float s = canvas->scaleFactor();
  Vec2 size = canvas->size();
  GameObject* obj = canvas->gameObject();
  UiNode root;
  root.object = obj;
  root.rect = {0, 0, size.x, size.y};
  root.toScreen = UiMatrix::Scale({s, s});
  root.fromScreen = root.toScreen.Inverse();
  if (auto* g = obj->GetComponent<CanvasGroup>(); g && g->enabled()) {
    root.alpha = g->alpha;
    root.interactable = g->interactable;
    root.blocksRaycasts = g->blocksRaycasts;
  }
  part.nodes.push_back(std::move(root));
  auto first = static_cast<uint32_t>(part.roles.size()), keyedFirst = static_cast<uint32_t>(part.keyed.size());
  for (auto& comp : obj->components()) {
    unsigned roles = RolesOf(comp.get());
    part.roles.push_back(roles);
    if (roles) part.keyed.push_back({comp.get(), roles});
  }
  UpdateLooks(obj, part.nodes.back(), part.roles.data() + first);
  NoteNode(part, obj, first, keyedFirst);
  for (auto& ch : obj->children()) LayoutObject(part, ch.get(), 0, nullptr);
}

void UiModule::LayoutObject(CanvasPart& part, GameObject* obj, size_t parentIndex, const Rect* cell) {
  if (!obj->activeSelf() || obj->destroyPending()) return;
  RectTransform* rt = nullptr;
  CanvasGroup* group = nullptr;
  Button* button = nullptr;
  GridLayout* grid = nullptr;
  bool scroll = false, control = false;
  // Each component's role is noted as it is found.
  auto first = static_cast<uint32_t>(part.roles.size()), keyedFirst = static_cast<uint32_t>(part.keyed.size());
  for (auto& comp : obj->components()) {
    Component* c = comp.get();
    unsigned roles = RolesOf(c);
    part.roles.push_back(roles);
    if (!roles) continue;
    part.keyed.push_back({c, roles});
    if (!c->enabled()) continue;
    control = control || (roles & kSelectable);
    if ((roles & kRect) && !rt) rt = static_cast<RectTransform*>(c);
    if ((roles & kGroup) && !group) group = static_cast<CanvasGroup*>(c);
    if ((roles & kButton) && !button) button = static_cast<Button*>(c);
    if ((roles & kGrid) && !grid) grid = static_cast<GridLayout*>(c);
    scroll = scroll || (roles & kScroll);
  }

  std::vector<UiNode>& nodes = part.nodes;
  const UiNode& parent = nodes[parentIndex];
  UiNode n;
  n.object = obj;
  n.parent = parentIndex;
  n.alpha = parent.alpha;
  n.interactable = parent.interactable;
  n.blocksRaycasts = parent.blocksRaycasts;
  n.clipped = parent.clipped;
  n.clip = parent.clip;
  if (parent.clipsChildren) {
    Rect view = parent.ScreenBounds();
    n.clip = parent.clipped ? Intersect(parent.clip, view) : view;
    n.clipped = true;
  }
  if (group) {
    n.alpha *= group->alpha;
    n.interactable = n.interactable && group->interactable;
    n.blocksRaycasts = n.blocksRaycasts && group->blocksRaycasts;
  }

  // The rect in the parent's frame: the pivot's place and the size.
  Vec2 pivot = rt ? rt->pivot : Vec2{0.5f, 0.5f};
  const Rect& pr = parent.rect;
  Vec2 size, pivotPos;
  if (cell) {
    size = {cell->w, cell->h};
    pivotPos = {cell->x + size.x * pivot.x, cell->y + size.y * pivot.y};
  } else if (rt) {
    Vec2 amin{pr.x + pr.w * rt->anchorMin.x, pr.y + pr.h * rt->anchorMin.y};
    Vec2 amax{pr.x + pr.w * rt->anchorMax.x, pr.y + pr.h * rt->anchorMax.y};
    size = amax - amin + rt->sizeDelta;
    pivotPos =
        Vec2{amin.x + (amax.x - amin.x) * pivot.x, amin.y + (amax.y - amin.y) * pivot.y} + rt->anchoredPosition;
  } else {
    size = {pr.w, pr.h};
    pivotPos = pr.Center();
  }
  int activeChildren = 0;
  for (auto& ch : obj->children()) activeChildren += ch->activeSelf() && !ch->destroyPending();
  if (grid && grid->fitHeight) size.y = grid->PreferredHeight(activeChildren);
  size = {std::max(0.f, size.x), std::max(0.f, size.y)};
  n.rect = {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};

  const Transform& t = obj->transform();
  Vec2 scale = t.localScale;
  if (button && button->isPointerOver() && button->interactable && n.interactable)
    scale = scale * button->pressedScale;
  n.scale = parent.scale * (std::abs(scale.x) + std::abs(scale.y)) / 2;
  n.toScreen = parent.toScreen * UiMatrix::Translate(pivotPos + t.localPosition.xy()) *
               UiMatrix::Rotate(t.localRotation) * UiMatrix::Scale(scale);
  n.fromScreen = n.toScreen.Inverse();
  n.clipsChildren = scroll;

  size_t self = nodes.size();
  nodes.push_back(std::move(n));
  // Before the children: a slider places its fill and handle here.
  if (control) UpdateLooks(obj, nodes.back(), part.roles.data() + first);
  NoteNode(part, obj, first, keyedFirst);

  int i = 0;
  for (auto& ch : obj->children()) {
    if (grid && ch->activeSelf() && !ch->destroyPending()) {
      Rect c = grid->CellRect(i++, nodes[self].rect);
      LayoutObject(part, ch.get(), self, &c);
    } else {
      LayoutObject(part, ch.get(), self, nullptr);
    }
  }
}

GameObject* UiModule::Raycast(Vec2 screen) const {
  for (size_t p = parts_.size(); p-- > 0;) {
    const std::vector<UiNode>& nodes = parts_[p]->nodes;
    for (size_t i = nodes.size(); i-- > 0;) {
      const UiNode& n = nodes[i];
      GameObject* o = n.object.get();
      if (!o || !n.blocksRaycasts || !n.Contains(screen)) continue;
      for (auto& comp : o->components())
        if (comp->enabled() && (RolesOf(comp.get()) & kGraphic) &&
            static_cast<Graphic*>(comp.get())->raycastTarget)
          return o;
    }
  }
  return nullptr;
}

bool UiModule::Over(Vec2 screen, const Selectable* s) const {
  for (GameObject* o = Raycast(screen); o; o = o->parentObject())
    if (o == s->gameObject()) return true;
  return false;
}

void UiModule::CancelPress(Selectable* s) {
  for (auto& p : presses_)
    if (p.owner.get() == s) {
      p.owner = nullptr;
      s->pressFinger_ = -1;
      s->over_ = false;
      s->OnCancel();
    }
}

void UiModule::OnSceneUnloading() {
  for (auto& p : presses_)
    if (Selectable* s = p.owner.get()) {
      s->pressFinger_ = -1;
      s->over_ = false;
    }
  presses_.clear();
}

void UiModule::PreUpdate() {
  Layout();
  Route();
}

void UiModule::Route() {
  // Fingers held by controls.
  for (size_t i = 0; i < presses_.size();) {
    Press& p = presses_[i];
    const Touch* t = Input().FindTouch(p.finger);
    Selectable* owner = p.owner.get();
    if (!t || t->phase == TouchPhase::Canceled) {
      if (owner) CancelPress(owner);
      presses_.erase(presses_.begin() + static_cast<long>(i));
      continue;
    }
    UiPointer ptr{p.finger, t->position, p.start, t->position - p.last};
    if (t->phase == TouchPhase::Moved || t->phase == TouchPhase::Ended) {
      Selectable* dragger = p.dragger.get();
      if (!p.dragging && dragger && dragger != owner && math::Distance(t->position, p.start) > DragThreshold() &&
          dragger->IsInteractable() && dragger->pressFinger_ < 0) {
        // A scroll view takes over the press of the control inside it.
        if (owner) CancelPress(owner);
        p.owner = owner = dragger;
        owner->pressFinger_ = p.finger;
        owner->over_ = true;
        owner->OnPress({p.finger, p.start, p.start, {}});
        ptr.delta = t->position - p.start;
        p.dragging = true;
      }
      if (owner && ptr.delta != Vec2{}) {
        owner->over_ = Over(t->position, owner);
        owner->OnDrag(ptr);
      }
    }
    p.last = t->position;
    if (t->phase == TouchPhase::Ended) {
      Ref<Selectable> held = p.owner;
      presses_.erase(presses_.begin() + static_cast<long>(i));
      if (Selectable* s = held.get(); s && s->pressFinger_ == ptr.fingerId) {
        bool over = Over(t->position, s);
        s->pressFinger_ = -1;
        s->over_ = false;
        s->OnRelease(ptr, over);
      }
      continue;
    }
    ++i;
  }

  // Fingers that went down this frame.
  for (const Touch& t : Input().touches) {
    if (t.phase != TouchPhase::Began || Input().IsClaimed(t.fingerId)) continue;
    GameObject* hit = Raycast(t.position);
    if (!hit) continue;
    Input().ClaimFinger(t.fingerId);
    Press p;
    p.finger = t.fingerId;
    p.start = p.last = t.position;
    Selectable* owner = nullptr;
    for (GameObject* o = hit; o && (!owner || !p.dragger); o = o->parentObject()) {
      for (auto* s : o->GetComponents<Selectable>()) {
        if (!s->enabled()) continue;
        if (!owner) owner = s;
        if (!p.dragger && s->handlesDrag()) p.dragger = s;
      }
    }
    if (owner && (!owner->IsInteractable() || owner->pressFinger_ >= 0)) owner = nullptr;
    p.owner = owner;
    presses_.push_back(p);
    UiPointer ptr{t.fingerId, t.position, t.position, {}};
    if (Selectable* d = p.dragger.get(); d && d != owner && d->IsInteractable()) d->OnPotentialDrag(ptr);
    if (owner) {
      owner->pressFinger_ = t.fingerId;
      owner->over_ = true;
      owner->OnPress(ptr);
    }
  }
}

void UiModule::NoteComingTexts(DrawList& list) {
  uint64_t inputs = std::hash<std::string>{}(Localization::CurrentLanguage()) ^
                    (uint64_t(uint32_t(Screen().width)) << 32 | uint32_t(Screen().height));
  bool restart = false;
  std::shared_ptr<const Template> tpl = coming_.Next(list.soon, inputs, restart);
  if (restart) list.soonTexts.clear();
  if (tpl) TextsAhead(*tpl, list.soonTexts);
}

void UiModule::CollectDraws(DrawList& list) {
  Layout();
  NoteComingTexts(list);
  for (auto& part : parts_) {
    // A canvas laid out as before draws as before unless what its graphics read besides their nodes
    // changed (a text, a colour, a button's tint).
    ChangeKey& key = part->drawKey;
    key.Begin();
    for (auto [g, n] : part->graphics) g->AddDrawInputs(key);
    if (key.End() || !part->drawn) {
      ++canvasDraws_;
      DrawList own;
      own.commands.swap(part->draws);
      own.Clear();
      for (auto [g, n] : part->graphics) g->Draw(own, part->nodes[n]);
      part->draws.swap(own.commands);
      part->drawn = true;
    }
    list.commands.insert(list.commands.end(), part->draws.begin(), part->draws.end());
  }
}

}  // namespace engine

#include "engine/ui/TextsAhead.h"

#include <algorithm>
#include <typeindex>

#include "engine/content/Registry.h"
#include "engine/content/Resources.h"
#include "engine/loc/Localization.h"
#include "engine/loc/LocalizedText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"

namespace engine {

namespace {

using Layers = std::vector<const ObjectDef*>;

template <class T>
std::unique_ptr<T> Read(const Layers& layers) {
  return Resources::ReadDetached<T>(layers);
}

// Follows the layout's rules for a rect inside its parent's, where nothing but the template decides
// it: no grid cell, no turn, scales and canvas groups as the template gives them.
struct Walker {
  std::vector<DrawCommand>& out;

  struct Place {
    float canvasScale = 0;  // 0: not on a canvas yet
    Rect rect;              // the parent's, in its own frame
    Vec2 scale{1, 1};       // of the objects above, the canvas's excluded
    float alpha = 1;
  };

  void Object(const ObjectDef& def, Place above) {
    Layers layers = Resources::DefLayers(def);
    auto [active, rotation, scale] = Resources::ObjectValues(layers);
    if (!active || rotation != 0) return;
    Place here = above;
    if (above.canvasScale == 0) {
      // A root canvas sets the scale and the size; a canvas inside another is laid out as a plain child.
      auto canvas = Read<Canvas>(layers);
      if (!canvas) {
        for (const ObjectDef* d : layers)
          for (const ObjectDef& child : d->children) Object(child, above);
        return;
      }
      here.canvasScale = canvas->scaleFactor();
      Vec2 size = canvas->size();
      here.rect = {0, 0, size.x, size.y};
    } else {
      if (Read<GridLayout>(layers)) return;  // its children's cells are the grid's to say
      auto rt = Read<RectTransform>(layers);
      Vec2 pivot = rt ? rt->pivot : Vec2{0.5f, 0.5f};
      const Rect& pr = above.rect;
      Vec2 size{pr.w, pr.h};
      if (rt) {
        Vec2 amin{pr.x + pr.w * rt->anchorMin.x, pr.y + pr.h * rt->anchorMin.y};
        Vec2 amax{pr.x + pr.w * rt->anchorMax.x, pr.y + pr.h * rt->anchorMax.y};
        size = amax - amin + rt->sizeDelta;
      }
      size = {std::max(0.f, size.x), std::max(0.f, size.y)};
      here.rect = {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
      here.scale = {above.scale.x * scale.x, above.scale.y * scale.y};
    }
    if (auto group = Read<CanvasGroup>(layers)) here.alpha *= group->alpha;
    AddText(layers, here);
    for (const ObjectDef* d : layers)
      for (const ObjectDef& child : d->children) Object(child, here);
  }

  void AddText(const Layers& layers, const Place& at) {
    auto text = Read<Text>(layers);
    if (!text) return;
    if (auto localized = Read<LocalizedText>(layers); localized && !localized->key.empty())
      text->text = Localization::Format(localized->key, localized->args);
    UiNode node;
    node.rect = at.rect;
    node.alpha = at.alpha;
    node.toScreen = UiMatrix::Scale({at.canvasScale * at.scale.x, at.canvasScale * at.scale.y});
    DrawList list;
    text->Draw(list, node);
    for (DrawCommand& c : list.commands) {
      c.center = {};
      out.push_back(std::move(c));
    }
  }
};

}  // namespace

void TextsAhead(const Template& tpl, std::vector<DrawCommand>& out) {
  Walker walk{out};
  for (const ObjectDef& root : tpl.roots) walk.Object(root, {});
}

}  // namespace engine

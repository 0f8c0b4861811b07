#include "engine/render/SpritesAhead.h"

#include "engine/content/Resources.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {

struct Walker {
  float ppu;
  std::vector<DrawCommand>& out;
  std::vector<Vec2> above;  // the local scales of the objects above, the nearest last

  void Object(const ObjectDef& def, bool root) {
    std::vector<const ObjectDef*> layers = Resources::DefLayers(def);
    auto [active, rotation, scale] = Resources::ObjectValues(layers);
    if (root) rotation = 0;  // placed without a turn
    if (!active || rotation != 0) return;
    if (auto sprite = Resources::ReadDetached<SpriteRenderer>(layers); sprite && !sprite->sprite.empty()) {
      // As the transform works out its world scale: its own, then each parent's up to the root.
      Vec2 world = scale;
      for (auto it = above.rbegin(); it != above.rend(); ++it) world = {world.x * it->x, world.y * it->y};
      Vec2 local = sprite->localSize();
      DrawCommand c;
      c.kind = DrawKind::Emoji;
      c.text = sprite->sprite;
      c.size = {local.x * world.x * ppu, local.y * world.y * ppu};
      if (sprite->flipX) c.size.x = -c.size.x;
      if (sprite->flipY) c.size.y = -c.size.y;
      c.color = sprite->color;
      out.push_back(std::move(c));
    }
    above.push_back(scale);
    for (const ObjectDef* d : layers)
      for (const ObjectDef& child : d->children) Object(child, false);
    above.pop_back();
  }
};

}  // namespace

void SpritesAhead(const Template& tpl, float pixelsPerUnit, std::vector<DrawCommand>& out) {
  Walker walk{pixelsPerUnit, out, {}};
  for (const ObjectDef& root : tpl.roots) walk.Object(root, true);
}

}  // namespace engine

/*
 * Emits one emoji command per visible sprite, with mirroring carried in the sign of the command's
 * size; an empty sprite or zero alpha emits nothing.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/content/Registry.h"

namespace engine {

void SpriteRenderer::Draw(DrawList& list, const CameraView& view) const {
  if (sprite.empty() || color.a <= 0) return;
  DrawCommand c = PlacedCommand(DrawKind::Emoji, localSize(), view);
  // Negating toggles the mirroring: a flip on a width already negative turns it back.
  if (flipX) c.size.x = -c.size.x;
  if (flipY) c.size.y = -c.size.y;
  c.text = sprite;
  list.commands.push_back(std::move(c));
}

void SpriteRenderer::AddDrawInputs(ChangeKey& key) const {
  key.Add(color), key.Add(sprite), key.Add(size), key.Add(flipX), key.Add(flipY);
}

MF_REGISTER(SpriteRenderer) {
  r.base("Renderer2D");
  r.field("sprite", &SpriteRenderer::sprite);
  r.field("size", &SpriteRenderer::size);
  r.field("flipX", &SpriteRenderer::flipX);
  r.field("flipY", &SpriteRenderer::flipY);
  r.op("SetSprite", &SpriteRenderer::SetSprite);
}

}  // namespace engine

#pragma once
// SpriteRenderer: one colour emoji (Noto Color Emoji) drawn at the object's place. `size` is its
// height in world units; the width follows the emoji's picture (136 × 128). The colour tints it and
// its alpha fades it; a negative scale, flipX or flipY mirror it.
#include <string>

#include "engine/render/Renderer2D.h"

namespace engine {

class SpriteRenderer : public Renderer2D {
 public:
  static constexpr float kEmojiAspect = 136.f / 128.f;  // width / height of an emoji picture

  std::string sprite;  // the emoji; sequences with joiners, skin tones and flags work
  float size = 1;      // world units
  bool flipX = false;
  bool flipY = false;

  void SetSprite(const std::string& emoji) { sprite = emoji; }
  // Width and height in world units before the object's scale.
  Vec2 localSize() const { return {size * kEmojiAspect, size}; }
  void Draw(DrawList& list, const CameraView& view) const override;
  void AddDrawInputs(ChangeKey& key) const override;
};

}  // namespace engine

/*
 * Start remembers the renderer's colour and arms the removal; Update then drives size by elapsed
 * time and alpha by frame count, so the fade runs faster at a higher frame rate while the growth
 * does not.
 */
#include "feedback/TouchEffect.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/content/Registry.h"
#include "engine/object/GameObject.h"
#include "feedback/AutoDestroy.h"

namespace game {

void TouchEffect::Start() {
  spriteRenderer = gameObject()->GetComponent<engine::Renderer2D>();
  if (spriteRenderer) {
    r = spriteRenderer->color.r;
    g = spriteRenderer->color.g;
    b = spriteRenderer->color.b;
  }
  transform().localScale = {0, 0};
  gameObject()->AddComponent<AutoDestroy>()->lifeTime = effectTime;
}

void TouchEffect::Update() {
  // With the defaults the scale gains 1 per second and the object goes after 0.5 s, so it ends
  // near 0.5, short of maxScale.
  scale = std::clamp(scale + engine::Time().deltaTime * scaleSpeed, minScale, maxScale);
  transform().localScale = {scale, scale};
  anpha = std::clamp(anpha - anphaSpeed, 0.f, 255.f);
  // Values of 1 and above draw opaque: from anpha 10 with anphaSpeed 1, nine updates stay opaque
  // and the tenth is clear.
  if (spriteRenderer) spriteRenderer->color = {r, g, b, std::min(anpha, 1.f)};
}

MF_REGISTER(TouchEffect) {
  r.field("maxScale", &TouchEffect::maxScale);
  r.field("minScale", &TouchEffect::minScale);
  r.field("effectTime", &TouchEffect::effectTime);
  r.field("scaleSpeed", &TouchEffect::scaleSpeed);
  r.field("anphaSpeed", &TouchEffect::anphaSpeed);
  r.field("scale", &TouchEffect::scale);
  r.field("anpha", &TouchEffect::anpha);
}

}  // namespace game

/*
 * Registers the group's settings for content by name; the clamp to 0..1 sits in SetAlpha, not in
 * the alpha field itself.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/content/Registry.h"

namespace engine {

MF_REGISTER(CanvasGroup) {
  r.field("alpha", &CanvasGroup::alpha);
  r.field("interactable", &CanvasGroup::interactable);
  r.field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
  r.op("SetAlpha", &CanvasGroup::SetAlpha);
  r.op("SetInteractable", &CanvasGroup::SetInteractable);
  r.op("SetBlocksRaycasts", &CanvasGroup::SetBlocksRaycasts);
}

}  // namespace engine

/*
 * Decides whether a control may take input, and has the UI module drop its press when it is
 * disabled.
 */
#include "engine/ui/Selectable.h"

#include "engine/content/Registry.h"
#include "engine/ui/UiModule.h"

namespace engine {

bool Selectable::IsInteractable() const {
  if (!interactable || !isActiveAndEnabled()) return false;
  auto* ui = Modules().find<UiModule>();
  const UiNode* n = ui ? ui->Find(gameObject()) : nullptr;
  // Without a node, the control's own flag and active state decide alone.
  return !n || n->interactable;
}

void Selectable::OnDisable() {
  if (auto* ui = Modules().find<UiModule>()) ui->CancelPress(this);
}

MF_REGISTER(Selectable) {
  r.field("interactable", &Selectable::interactable);
  r.op("SetInteractable", &Selectable::SetInteractable);
}

}  // namespace engine

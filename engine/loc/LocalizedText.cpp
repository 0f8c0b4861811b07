/*
 * Writes a localized phrase into the object's TextTarget. Refresh does the work, and runs on
 * enabling, on Start, when the key or arguments are set through the setters, and on each language
 * change while the listener is registered.
 */
#include "engine/loc/LocalizedText.h"

#include "engine/base/Log.h"
#include "engine/content/Registry.h"
#include "engine/loc/Localization.h"
#include "engine/loc/TextTarget.h"

namespace engine {

MF_REGISTER(LocalizedText) {
  r.field("key", &LocalizedText::key, true);
  r.field("args", &LocalizedText::args);
  r.op("Refresh", &LocalizedText::Refresh);
}

void LocalizedText::SetKey(const std::string& k) {
  key = k;
  // While disabled, only the value is stored; OnEnable writes it later.
  if (isActiveAndEnabled()) Refresh();
}

void LocalizedText::SetArgs(std::vector<std::string> a) {
  args = std::move(a);
  if (isActiveAndEnabled()) Refresh();
}

void LocalizedText::Refresh() {
  auto* target = gameObject()->GetComponent<TextTarget>();
  if (!target) {
    if (!warnedNoTarget_)
      log::Warning("LOC: LocalizedText \"{}\" on {} has no text component to write to", key, gameObject()->name);
    warnedNoTarget_ = true;
    return;
  }
  target->SetText(Localization::Format(key, args));
}

void LocalizedText::OnEnable() {
  // Zero means not registered, so enabling again cannot add a second listener.
  if (listener_ == 0)
    listener_ = Localization::OnLanguageChanged().Add(this, [this](const std::string&) { Refresh(); });
  Refresh();
}

// The text component may take its own content value when it wakes after this one; write again.
void LocalizedText::Start() { Refresh(); }

void LocalizedText::OnDisable() {
  Localization::OnLanguageChanged().Remove(listener_);
  listener_ = 0;
}

}  // namespace engine

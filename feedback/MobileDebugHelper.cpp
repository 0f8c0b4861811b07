/*
 * Keeps a growing log and pushes text to an on-screen component. Log and LogOneLine both end in
 * Show, which does nothing without a target object.
 */
#include "feedback/MobileDebugHelper.h"

#include "engine/content/Registry.h"
#include "engine/loc/TextTarget.h"

namespace game {

MF_REGISTER(MobileDebugHelper) { r.field("logText", &MobileDebugHelper::logText); }

void MobileDebugHelper::Start() {
  // Assigned, not appended: lines logged before Start are dropped.
  log = "Start Logging....\n";
  Show(log);
}

void MobileDebugHelper::Log(const std::string& s) {
  log += s;
  log += '\n';
  Show(log);
}

void MobileDebugHelper::LogOneLine(const std::string& s) { Show(s); }

void MobileDebugHelper::Write(const std::string& s) {
  if (auto* d = Instance()) d->Log(s);
}

void MobileDebugHelper::Show(const std::string& text) {
  engine::GameObject* obj = logText.get();
  if (!obj) return;
  // Only the first component able to show text receives it.
  for (auto& c : obj->components())
    if (auto* t = dynamic_cast<engine::TextTarget*>(c.get())) {
      t->SetText(text);
      return;
    }
}

}  // namespace game

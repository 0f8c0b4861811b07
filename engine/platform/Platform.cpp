/*
 * Screens addresses before a platform acts on them, and supplies platforms that log an accepted
 * address instead of opening it. Both report success for it, so callers carry on as if it had
 * opened.
 */
#include "engine/platform/Platform.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"

namespace engine {

bool IsWebUrl(const std::string& url) {
  std::string_view u = url;
  size_t skip = 0;
  if (u.rfind("https://", 0) == 0) skip = 8;
  else if (u.rfind("http://", 0) == 0) skip = 7;
  else return false;
  if (u.size() <= skip || u[skip] == '/') return false;
  // Unsigned, so UTF-8 bytes from 0x80 up don't turn negative and fail the control-character test.
  for (unsigned char ch : u)
    if (ch <= 0x20 || ch == 0x7f) return false;
  return true;
}

namespace {

bool Refused(const std::string& url) {
  if (IsWebUrl(url)) return false;
  log::Warning("PLATFORM: refused to open \"{}\": only http and https addresses are opened", url);
  return true;
}

}  // namespace

bool ScriptedPlayPlatform::OpenURL(const std::string& url) {
  if (Refused(url)) return false;
  log::Info("PLATFORM: scripted play: not opening {}", url);
  return true;
}

bool HeadlessPlatform::OpenURL(const std::string& url) {
  if (Refused(url)) return false;
  log::Info("PLATFORM: headless: not opening {}", url);
  openedUrls.push_back(url);
  return true;
}

void HeadlessPlatform::Quit() {
  quitCalled = true;
  if (Engine::Exists()) Engine::Get().RequestQuit();
}

}  // namespace engine

/*
 * Answers requests to open an address on devices that open nothing, and passes a headless quit on
 * to the engine's main loop.
 */
#include "engine/Platform.h"

#include "engine/base/Log.h"
#include "engine/base/WebUrl.h"

namespace engine {

namespace {

// True means the caller must stop and return false; the warning is already logged.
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
  // Reached only by accepted addresses, so refused ones are not recorded.
  openedUrls.push_back(url);
  return true;
}

void HeadlessPlatform::Quit() {
  quitCalled = true;
  requestQuit();
}

}  // namespace engine

/*
 * Builds a store page address from a package id, giving nullopt when the id or the host has an
 * unexpected form. The host is looked up again on each call.
 */
#include "core/StorePage.h"

#include <cctype>
#include <cstdlib>

#include "engine/base/Log.h"

namespace game {

std::string StoreHost() {
  if (const char* h = std::getenv("MF_STORE_HOST"); h && *h) return h;
  return "play.google.com";
}

bool IsPlainPackageName(const std::string& id) {
  if (id.empty() || id.size() > 255) return false;
  // True at the start and after each dot, where only a letter may follow: "com.a1" passes, while
  // "com.1a", "com..a" and "com." fail.
  bool segmentStart = true;
  int dots = 0;
  for (char c : id) {
    unsigned char u = static_cast<unsigned char>(c);
    if (c == '.') {
      if (segmentStart) return false;
      ++dots;
      segmentStart = true;
    } else if (std::isalpha(u) || (!segmentStart && (std::isdigit(u) || c == '_'))) {
      segmentStart = false;
    } else {
      return false;
    }
  }
  return dots > 0 && !segmentStart;
}

std::optional<std::string> StorePageUrl(const std::string& packageId) {
  if (!IsPlainPackageName(packageId)) {
    engine::log::Error("STORE: \"{}\" is not a package name; no store page opened", packageId);
    return std::nullopt;
  }
  std::string host = StoreHost();
  // The host may come from the environment, so it is checked as well; the colon admits a port.
  for (char c : host)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == ':')) {
      engine::log::Error("STORE: the store host \"{}\" is not a host name", host);
      return std::nullopt;
    }
  return "https://" + host + "/store/apps/details?id=" + packageId;
}

}  // namespace game

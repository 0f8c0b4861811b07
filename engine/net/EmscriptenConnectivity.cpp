#include <emscripten/emscripten.h>

#include "engine/net/Connectivity.h"

namespace engine {

std::shared_ptr<HttpRequest> ProbeConnection(const std::string& probeUrl) {
  if (!EM_ASM_INT({ return navigator.onLine ? 1 : 0; }))
    return Http::Answer(probeUrl, HttpFailure::Network, "the browser is offline");
  // A page opened from a file has no server of its own to ask ("null" origin): online it is.
  std::string origin = emscripten_run_script_string("String(location.origin)");
  if (origin.rfind("http", 0) != 0) return Http::Answer(probeUrl, HttpFailure::None, "");
  return Http::Get(origin + "/");
}

}  // namespace engine

#pragma once
// The connection check's probe: whether the internet answers. On the desktop a GET of the given
// public page. A page in a browser may not read other sites (nor, from https, plain http), so there
// the browser's online state decides, and while it says online the page's own server is asked.
#include <memory>
#include <string>

#include "engine/net/Http.h"

namespace engine {

std::shared_ptr<HttpRequest> ProbeConnection(const std::string& probeUrl);

}  // namespace engine

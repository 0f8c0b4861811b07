/*
 * Probes the connection with an ordinary GET of the given address.
 */
#include "engine/net/Connectivity.h"

namespace engine {

std::shared_ptr<HttpRequest> ProbeConnection(const std::string& probeUrl) { return Http::Get(probeUrl); }

}  // namespace engine

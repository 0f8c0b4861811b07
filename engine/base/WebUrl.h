#pragma once
// Which addresses the game opens or fetches.
#include <string>

namespace engine {

// True for an http:// or https:// address with a host and no control characters or blanks.
bool IsWebUrl(const std::string& url);

}  // namespace engine

#pragma once
// Internal to the SDL drawing backend: where a font family's file is. On the desktop fontconfig's
// best match; in a browser, which has no font configuration, the copy packaged with the game's data.
#include <optional>
#include <string>

#include "engine/sdl/FontLibrary.h"

namespace engine {

// The file for a family and weight, nullopt when nothing matches at all. `matchedFamily` names the
// family found, and `exact` says whether it is the one asked for (not a look-alike).
std::optional<FaceFile> FindFontFile(const char* family, bool bold, std::string& matchedFamily, bool& exact);

}  // namespace engine

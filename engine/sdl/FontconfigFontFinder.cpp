/*
 * Asks fontconfig for the closest font to a family and weight, and reports its file, its face
 * index and whether it really is that family, comparing names without regard to case.
 */
#include <fontconfig/fontconfig.h>

#include <cctype>

#include "engine/sdl/FontFinder.h"

namespace engine {

namespace {

bool SameFamily(std::string a, std::string b) {
  auto lower = [](std::string& s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  };
  lower(a);
  lower(b);
  return a == b;
}

}  // namespace

std::optional<FaceFile> FindFontFile(const char* family, bool bold, std::string& matchedFamily, bool& exact) {
  static bool ready = FcInit();
  if (!ready) return std::nullopt;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  // FcFontMatch expects both substitutions to have been applied to the pattern first.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return std::nullopt;
  FaceFile f;
  FcChar8* file = nullptr;
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
    // The string belongs to match, so it is copied before match is destroyed.
    f.path = reinterpret_cast<const char*>(file);
    f.found = true;
  }
  int index = 0;
  if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) f.index = index;
  exact = false;
  FcChar8* name = nullptr;
  // A font can list several family names: the first is reported, but a match on any of them counts
  // as exact.
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (i == 0) matchedFamily = reinterpret_cast<const char*>(name);
    if (SameFamily(reinterpret_cast<const char*>(name), family)) exact = true;
  }
  int weight = FC_WEIGHT_REGULAR;
  FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
  // A medium face found for a bold request is marked for emboldening, a demibold one is not.
  f.synthesizeBold = bold && weight < FC_WEIGHT_DEMIBOLD;
  FcPatternDestroy(match);
  if (!f.found) return std::nullopt;
  return f;
}

}  // namespace engine

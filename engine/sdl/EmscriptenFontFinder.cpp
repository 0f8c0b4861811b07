#include <filesystem>
#include <system_error>

#include "engine/content/Resources.h"
#include "engine/sdl/FontFinder.h"

namespace engine {

// The packaged fonts sit in "fonts/" beside the content folder, one file per family and weight,
// named after the family without blanks: "NotoSans-Regular.ttf", "NotoSans-Bold.ttf",
// "NotoSansCJKJP-Regular.otf", "NotoColorEmoji-Regular.ttf". A missing bold file is drawn
// emboldened from the regular one. Nothing else stands in: the packaged set is the whole choice.
std::optional<FaceFile> FindFontFile(const char* family, bool bold, std::string& matchedFamily, bool& exact) {
  namespace fs = std::filesystem;
  std::string stem;
  for (const char* c = family; *c; ++c)
    if (*c != ' ') stem += *c;
  fs::path folder = Resources::contentRoot().parent_path() / "fonts";
  auto find = [&](const char* weight) -> std::optional<fs::path> {
    for (const char* ext : {".ttf", ".otf", ".ttc"}) {
      fs::path file = folder / (stem + "-" + weight + ext);
      std::error_code ec;
      if (fs::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
  };
  std::optional<fs::path> file = bold ? find("Bold") : std::nullopt;
  bool synthesize = false;
  if (!file) {
    file = find("Regular");
    synthesize = bold;
  }
  if (!file) return std::nullopt;
  matchedFamily = family;
  exact = true;
  FaceFile f;
  f.path = file->string();
  f.synthesizeBold = synthesize;
  f.found = true;
  return f;
}

}  // namespace engine

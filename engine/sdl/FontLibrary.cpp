#include "engine/sdl/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/TextLayout.h"
#include "engine/sdl/FontFinder.h"

namespace engine {

namespace {

struct FaceWish {
  const char* family;
  bool bold;
};
constexpr FaceWish kWishes[] = {
    {"Noto Sans", false},       {"Noto Sans", true},         {"Noto Sans CJK JP", false},
    {"Noto Sans CJK JP", true}, {"Noto Color Emoji", false},
};

}  // namespace

FontLibrary::FontLibrary() {
  if (!TTF_WasInit() && TTF_Init() != 0) log::Error("FONT: SDL_ttf failed to start: {}", TTF_GetError());
}

FontLibrary::~FontLibrary() {
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

const FaceFile& FontLibrary::File(FontFace face) {
  auto& slot = files_[static_cast<size_t>(face)];
  if (slot) return *slot;
  const FaceWish& wish = kWishes[static_cast<size_t>(face)];
  std::string matched;
  bool exact = false;
  std::optional<FaceFile> f = FindFontFile(wish.family, wish.bold, matched, exact);
  if (!f) {
    log::Warning("FONT: no font found for \"{}\"; its text falls back to the other faces", wish.family);
    slot = FaceFile{};
  } else if (!exact && face == FontFace::Emoji) {
    // Another family's look-alike would draw monochrome outlines where the art needs colour.
    log::Warning("FONT: \"{}\" is not installed (\"{}\" was offered); emoji are not drawn", wish.family, matched);
    slot = FaceFile{};
  } else {
    if (!exact) log::Warning("FONT: \"{}\" is not installed; using \"{}\" ({})", wish.family, matched, f->path);
    slot = *f;
  }
  return *slot;
}

TTF_Font* FontLibrary::Font(FontFace face, int pixels) {
  if (face == FontFace::Emoji) pixels = kEmojiStrike;
  pixels = std::clamp(pixels, 4, 512);
  auto key = std::make_pair(static_cast<int>(face), pixels);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  const FaceFile& f = File(face);
  TTF_Font* font = nullptr;
  if (f.found) {
    font = TTF_OpenFontIndex(f.path.c_str(), pixels, f.index);
    if (!font) {
      static std::set<std::string> reported;
      if (reported.insert(f.path).second) log::Warning("FONT: cannot open \"{}\": {}", f.path, TTF_GetError());
    } else {
      if (f.synthesizeBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
      TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }
  }
  fonts_[key] = font;
  return font;
}

bool FontLibrary::Covers(FontFace face, uint32_t cp) {
  auto& cache = coverage_[static_cast<size_t>(face)];
  if (auto it = cache.find(cp); it != cache.end()) return it->second;
  TTF_Font* font = Font(face, 32);
  bool has = font && TTF_GlyphIsProvided32(font, cp) != 0;
  cache[cp] = has;
  return has;
}

FontFace FontLibrary::PrimaryFace(std::string_view text, bool bold) {
  for (size_t i = 0; i < text.size();) {
    uint32_t cp = DecodeUtf8(text, i);
    if (IsCjk(cp) && cp < 0xFF00) return bold ? FontFace::CjkBold : FontFace::Cjk;
  }
  return bold ? FontFace::SansBold : FontFace::Sans;
}

void FontLibrary::SplitRuns(std::string_view text, FontFace primary, std::vector<FaceRun>& out) {
  out.clear();
  bool bold = primary == FontFace::SansBold || primary == FontFace::CjkBold;
  FontFace other = (primary == FontFace::Cjk || primary == FontFace::CjkBold)
                       ? (bold ? FontFace::SansBold : FontFace::Sans)
                       : (bold ? FontFace::CjkBold : FontFace::Cjk);
  for (size_t i = 0; i < text.size();) {
    size_t start = i;
    uint32_t cp = DecodeUtf8(text, i);
    std::string_view bytes = text.substr(start, i - start);
    FontFace face = primary;
    bool joins = IsJoining(cp) || cp == ' ' || cp == '\t';
    if (joins && !out.empty()) {
      // Marks and blanks stay with what precedes them (blanks inside an emoji run go back to text).
      if (out.back().face != FontFace::Emoji || IsJoining(cp)) {
        out.back().text += bytes;
        continue;
      }
    } else if (!Covers(primary, cp)) {
      // Emoji-style code points prefer the colour face even when a text face has an outline.
      bool emojiFirst = cp >= 0x1F000 || (cp >= 0x2600 && cp <= 0x27BF);
      if (emojiFirst && Covers(FontFace::Emoji, cp))
        face = FontFace::Emoji;
      else if (Covers(other, cp))
        face = other;
      else if (Covers(FontFace::Emoji, cp))
        face = FontFace::Emoji;
      else if (cp > 0x20 && reportedGlyphs_.size() < 64 && reportedGlyphs_.insert(cp).second)
        log::Warning("FONT: no font has a glyph for U+{:04X}; it is drawn as a box", cp);
    }
    if (!out.empty() && out.back().face == face)
      out.back().text += bytes;
    else
      out.push_back({face, std::string(bytes)});
  }
}

}  // namespace engine

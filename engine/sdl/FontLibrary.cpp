/*
 * Finds, opens and caches the fonts, and decides which one draws each character. File looks a face
 * up once, Opened opens that file once, and Font sets the open font to the size asked for; Metrics
 * and Covers build on these and remember their answers, failures included. SplitRuns uses Covers
 * to cut a text into runs of one face. As a face has a single open font, a Font call for another
 * size also changes the font behind pointers returned earlier.
 */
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
// Indexed by FontFace, so the rows must stay in the enum's order: Sans, SansBold, Cjk, CjkBold,
// Emoji.
constexpr FaceWish kWishes[] = {
    {"Noto Sans", false},       {"Noto Sans", true},         {"Noto Sans CJK JP", false},
    {"Noto Sans CJK JP", true}, {"Noto Color Emoji", false},
};

}  // namespace

FontLibrary::FontLibrary() {
  if (!TTF_WasInit() && TTF_Init() != 0) log::Error("FONT: SDL_ttf failed to start: {}", TTF_GetError());
}

FontLibrary::~FontLibrary() {
  for (OpenFace& f : open_)
    if (f.font) TTF_CloseFont(f.font);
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
    // An empty entry with found false is stored too, so the search and its warning are not
    // repeated for this face.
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

// Text sizes are clamped, so 2 becomes 4 and 900 becomes 512; emoji get kEmojiStrike whatever was
// asked.
int FontLibrary::PixelSize(FontFace face, int pixels) {
  return face == FontFace::Emoji ? kEmojiStrike : std::clamp(pixels, 4, 512);
}

TTF_Font* FontLibrary::Opened(FontFace face) {
  OpenFace& open = open_[static_cast<size_t>(face)];
  if (open.tried) return open.font;
  // Set before anything can fail, so a face that cannot be opened is not tried again and keeps
  // returning null.
  open.tried = true;
  const FaceFile& f = File(face);
  if (!f.found) return nullptr;
  open.pixels = PixelSize(face, 32);
  open.font = TTF_OpenFontIndex(f.path.c_str(), open.pixels, f.index);
  if (!open.font) {
    // Keyed by path, since the regular file can also serve as the emboldened bold face and would
    // otherwise be reported twice.
    static std::set<std::string> reported;
    if (reported.insert(f.path).second) log::Warning("FONT: cannot open \"{}\": {}", f.path, TTF_GetError());
    return nullptr;
  }
  if (f.synthesizeBold) TTF_SetFontStyle(open.font, TTF_STYLE_BOLD);
  TTF_SetFontHinting(open.font, TTF_HINTING_LIGHT);
  return open.font;
}

TTF_Font* FontLibrary::Font(FontFace face, int pixels) {
  TTF_Font* font = Opened(face);
  if (!font) return nullptr;
  OpenFace& open = open_[static_cast<size_t>(face)];
  pixels = PixelSize(face, pixels);
  // Skipped when the size is unchanged, because setting it would empty the glyph cache.
  if (open.pixels != pixels) {
    if (TTF_SetFontSize(font, pixels) != 0) {
      open.pixels = 0;  // in no known size: set again on the next call
      if (!open.warned)
        log::Warning("FONT: cannot set \"{}\" to {} px: {}", File(face).path, pixels, TTF_GetError());
      open.warned = true;
      return nullptr;
    }
    open.pixels = pixels;
  }
  return font;
}

void FontLibrary::ForgetGlyphs(FontFace face) {
  OpenFace& open = open_[static_cast<size_t>(face)];
  // Setting the size it has empties the font's glyph cache and changes nothing else.
  if (open.font && open.pixels > 0) TTF_SetFontSize(open.font, open.pixels);
}

std::optional<FontLibrary::LineMetrics> FontLibrary::Metrics(FontFace face, int pixels) {
  // The key holds the adjusted size, so requests for 2 and 4 pixels share an entry, and all emoji
  // sizes share one.
  auto key = std::make_pair(static_cast<int>(face), PixelSize(face, pixels));
  if (auto it = metrics_.find(key); it != metrics_.end()) return it->second;
  std::optional<LineMetrics> m;
  if (TTF_Font* f = Font(face, pixels)) m = LineMetrics{TTF_FontAscent(f), TTF_FontLineSkip(f)};
  return metrics_[key] = m;
}

bool FontLibrary::Covers(FontFace face, uint32_t cp) {
  auto& cache = coverage_[static_cast<size_t>(face)];
  if (auto it = cache.find(cp); it != cache.end()) return it->second;
  // Coverage is the same at every size.
  TTF_Font* font = Opened(face);
  bool has = font && TTF_GlyphIsProvided32(font, cp) != 0;
  cache[cp] = has;
  return has;
}

FontFace FontLibrary::PrimaryFace(std::string_view text, bool bold) {
  for (size_t i = 0; i < text.size();) {
    uint32_t cp = DecodeUtf8(text, i);
    // Code points from U+FF00 up, such as fullwidth forms, do not by themselves turn a text into a
    // CJK one.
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
  // With Sans as primary and an emoji that only the emoji face has, the text A, emoji, blank, b
  // gives three runs: A in Sans, the emoji, then the blank and b in Sans again.
  for (size_t i = 0; i < text.size();) {
    size_t start = i;
    uint32_t cp = DecodeUtf8(text, i);
    std::string_view bytes = text.substr(start, i - start);
    FontFace face = primary;
    bool joins = IsJoining(cp) || cp == ' ' || cp == '\t';
    // A mark or blank at the very start has no run to join and is looked up like other characters.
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

#pragma once
// Internal to the SDL drawing backend: the game's font faces, found by family name (FontFinder) and
// opened through SDL2_ttf per pixel size. "Noto Sans" draws Latin, Cyrillic and Vietnamese
// text, "Noto Sans CJK JP" Japanese and Korean, "Noto Color Emoji" the emoji. Each text picks its
// face by script and falls back per character to the other faces. A missing face or glyph is
// reported once and never stops drawing.
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class FontFace { Sans, SansBold, Cjk, CjkBold, Emoji, Count };

struct FaceFile {
  std::string path;
  int index = 0;
  bool synthesizeBold = false;  // the bold face is missing: embolden the regular one
  bool found = false;
};

// A stretch of text drawn with one face.
struct FaceRun {
  FontFace face;
  std::string text;
};

class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The font for a face at a pixel size (the em height), or null when the face is missing. The emoji
  // face exists only at its bitmap size. Each face is one open font whose size is set on demand (an
  // open font per size costs a few hundred KB, and fitted texts try many sizes): the pointer is at
  // this size until the next call for the same face.
  TTF_Font* Font(FontFace face, int pixels);
  // Lets go of the glyph pictures SDL_ttf keeps for the face (until its size changes, otherwise).
  void ForgetGlyphs(FontFace face);
  // The font's ascent and line skip at a pixel size, without changing the size of the open font.
  struct LineMetrics {
    int ascent = 0;
    int lineSkip = 0;
  };
  std::optional<LineMetrics> Metrics(FontFace face, int pixels);
  // Whether the face has a glyph for the code point.
  bool Covers(FontFace face, uint32_t cp);

  // The face a whole text starts from: CJK when it holds any Han, kana or hangul.
  static FontFace PrimaryFace(std::string_view text, bool bold);
  // Splits the text into runs, each character in the first face that has it (primary, the other
  // text face, then emoji); characters nothing has stay with the primary face (drawn as a box) and
  // are reported once.
  void SplitRuns(std::string_view text, FontFace primary, std::vector<FaceRun>& out);

  static constexpr int kEmojiStrike = 109;

 private:
  const FaceFile& File(FontFace face);
  // The face's open font at whatever size it was last set to (opened on first use).
  TTF_Font* Opened(FontFace face);
  static int PixelSize(FontFace face, int pixels);

  struct OpenFace {
    bool tried = false;
    TTF_Font* font = nullptr;
    int pixels = 0;
    bool warned = false;  // a size could not be set
  };
  std::array<std::optional<FaceFile>, static_cast<size_t>(FontFace::Count)> files_;
  std::array<OpenFace, static_cast<size_t>(FontFace::Count)> open_;
  std::map<std::pair<int, int>, std::optional<LineMetrics>> metrics_;  // (face, pixels)
  std::array<std::unordered_map<uint32_t, bool>, static_cast<size_t>(FontFace::Count)> coverage_;
  std::set<uint32_t> reportedGlyphs_;
};

}  // namespace engine

/*
 * Turns UTF-8 text with inline tags into measured lines of styled pieces. ParseRichText cuts the
 * text into spans of one style; LayoutText has Atomize split those into words, blanks and
 * newlines, then fills each line in turn, asking the given metrics for widths and heights. Both
 * stages of line breaking read characters through DecodeUtf8, which moves the index on by at least
 * one byte even on malformed input, so the loops over it end. Its index must lie inside the string
 * on entry.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace engine {

// ---- UTF-8 --------------------------------------------------------------------------------------

uint32_t DecodeUtf8(std::string_view s, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = byte(i);
  if (c < 0x80) {
    ++i;
    return c;
  }
  // The lead byte's top bits give the number of bytes that follow: 0xE2 >> 4 is 14, so two. A
  // stray continuation byte matches none and gives -1.
  int extra = (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
  // A bad lead byte or a sequence cut off by the end of the string costs one byte and yields the
  // replacement character.
  if (extra < 0 || i + extra >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  // Keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 further bytes. E2 82 AC starts as
  // 2, becomes 0x82, then 0x20AC.
  uint32_t cp = c & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    unsigned char b = byte(i + k);
    if ((b & 0xC0) != 0x80) {
      // Stops on the offending byte without consuming it, so it is decoded afresh: E2 41 42 gives
      // a replacement character, then A and B.
      i += k;
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  i += extra + 1;
  return cp;
}

// The reverse of DecodeUtf8, choosing the shortest form that holds the value: 0x20AC becomes E2 82
// AC.
void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Hangul is included here; Atomize excludes it again with IsHangul where it breaks between
// characters.
bool IsCjk(uint32_t cp) {
  return (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xA960 && cp <= 0xA97F) ||
         (cp >= 0xAC00 && cp <= 0xD7FF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
         (cp >= 0x20000 && cp <= 0x3FFFF);
}

// Hangul is written with blanks between words, so Korean breaks at blanks like Latin text.
static bool IsHangul(uint32_t cp) {
  return (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x3130 && cp <= 0x318F) || (cp >= 0xA960 && cp <= 0xA97F) ||
         (cp >= 0xAC00 && cp <= 0xD7FF);
}

// Japanese and Chinese line breaking: closing punctuation, small kana and the prolonged sound mark
// never start a line, and an opening bracket never ends one.
static bool NeverStartsALine(uint32_t cp) {
  static constexpr std::u32string_view kClosers =
      U"。、，．・：；？！）」』】〕〉》〙〗〟ー々〜…‥ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ）］｝！？，．：；)]}!?,.:;";
  return kClosers.find(static_cast<char32_t>(cp)) != std::u32string_view::npos;
}
static bool NeverEndsALine(uint32_t cp) {
  static constexpr std::u32string_view kOpeners = U"「『（【〔〈《〘〖〝（［｛";
  return kOpeners.find(static_cast<char32_t>(cp)) != std::u32string_view::npos;
}

// Code points that attach to the one before, such as accents, variation selectors and skin tones.
// Line breaking keeps them with it inside a word.
bool IsJoining(uint32_t cp) {
  return (cp >= 0x0300 && cp <= 0x036F) || (cp >= 0x1AB0 && cp <= 0x1AFF) || (cp >= 0x1DC0 && cp <= 0x1DFF) ||
         cp == 0x200D || cp == 0x20E3 || (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0x1F3FB && cp <= 0x1F3FF) ||
         (cp >= 0xE0020 && cp <= 0xE007F) || (cp >= 0x20D0 && cp <= 0x20FF);
}

// ---- rich text ----------------------------------------------------------------------------------

namespace {

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Accepts #rgb, #rrggbb and #rrggbbaa, optionally in matching quotes. The output is written only
// on success; without alpha digits the colour is opaque.
bool ParseHexColor(std::string_view v, Color& out) {
  if (!v.empty() && (v.front() == '"' || v.front() == '\'') && v.size() >= 2 && v.back() == v.front())
    v = v.substr(1, v.size() - 2);
  if (v.empty() || v[0] != '#') return false;
  v.remove_prefix(1);
  float c[4] = {1, 1, 1, 1};
  if (v.size() == 3) {  // #rgb
    for (int k = 0; k < 3; ++k) {
      int h = Hex(v[k]);
      if (h < 0) return false;
      // Times 17 repeats the digit, as the short form means: 8 becomes 136, which is 0x88, and f
      // becomes 255.
      c[k] = static_cast<float>(h * 17) / 255.f;
    }
  } else if (v.size() == 6 || v.size() == 8) {
    for (size_t k = 0; k < v.size() / 2; ++k) {
      int hi = Hex(v[2 * k]), lo = Hex(v[2 * k + 1]);
      if (hi < 0 || lo < 0) return false;
      c[k] = static_cast<float>(hi * 16 + lo) / 255.f;
    }
  } else {
    return false;
  }
  out = {c[0], c[1], c[2], c[3]};
  return true;
}

}  // namespace

// Open tags are kept as a depth for bold and as stacks for colour and size, so the innermost value
// wins and a closing tag brings back the one around it. A closing tag with nothing open is
// swallowed without effect. Sizes in tags are multiplied by the size unit; the base style's size
// is used as it is.
std::vector<TextSpan> ParseRichText(std::string_view text, const TextStyle& base, float sizeUnit) {
  std::vector<TextSpan> spans;
  int boldDepth = 0;
  std::vector<Color> colors;
  std::vector<float> sizes;
  auto current = [&] {
    TextStyle s = base;
    s.bold = base.bold || boldDepth > 0;
    if (!colors.empty()) {
      s.hasColor = true;
      s.color = colors.back();
    }
    if (!sizes.empty()) s.size = sizes.back();
    return s;
  };
  std::string run;
  // Has to run before a tag changes the depth or the stacks, because the gathered text takes the
  // style in force at this moment.
  auto flush = [&] {
    if (run.empty()) return;
    spans.push_back({std::move(run), current()});
    run.clear();
  };
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      size_t end = text.find('>', i);
      if (end != std::string_view::npos) {
        std::string_view tag = text.substr(i + 1, end - i - 1);
        bool known = true;
        if (tag == "b") {
          flush();
          ++boldDepth;
        } else if (tag == "/b") {
          flush();
          if (boldDepth > 0) --boldDepth;
        } else if (tag.rfind("color=", 0) == 0) {
          Color c;
          if (ParseHexColor(tag.substr(6), c)) {
            flush();
            colors.push_back(c);
          } else {
            known = false;
          }
        } else if (tag == "/color") {
          flush();
          if (!colors.empty()) colors.pop_back();
        } else if (tag.rfind("size=", 0) == 0) {
          std::string num(tag.substr(5));
          char* stop = nullptr;
          float v = std::strtof(num.c_str(), &stop);
          // The number must use up the whole value, so "12px" is refused and its tag stays in the
          // text.
          if (!num.empty() && stop && *stop == 0 && v > 0 && v < 2000) {
            flush();
            sizes.push_back(v * sizeUnit);
          } else {
            known = false;
          }
        } else if (tag == "/size") {
          flush();
          if (!sizes.empty()) sizes.pop_back();
        } else {
          known = false;
        }
        if (known) {
          i = end + 1;
          continue;
        }
      }
    }
    // An unknown tag gives up only its "<" as text, and the scan goes on right behind it. In "a <
    // b <b>c" the first "<" finds the tag " b <b", which is unknown, yet the real <b> after it
    // still works.
    run += text[i++];
  }
  flush();
  return spans;
}

// ---- line breaking ------------------------------------------------------------------------------

namespace {

enum class AtomKind { Word, Space, Newline };
// The style points into the spans given to Atomize, so they must outlive the atoms.
struct Atom {
  AtomKind kind;
  std::string text;
  const TextStyle* style;
};

// A word ends with its span at the latest, so each atom has exactly one style.
std::vector<Atom> Atomize(const std::vector<TextSpan>& spans) {
  std::vector<Atom> atoms;
  for (auto& span : spans) {
    const std::string& s = span.text;
    size_t i = 0;
    std::string word;
    bool wordIsCjk = false;
    bool afterOpener = false;  // the word ends in an opening bracket: the next character joins it
    auto flushWord = [&] {
      if (!word.empty()) atoms.push_back({AtomKind::Word, std::move(word), &span.style});
      word.clear();
    };
    while (i < s.size()) {
      size_t start = i;
      uint32_t cp = DecodeUtf8(s, i);
      std::string_view bytes(s.data() + start, i - start);
      // Comes before the script tests, so a closing mark sticks to a word of any script. With no
      // word to join, after a blank for instance, it starts one itself.
      if ((IsJoining(cp) || NeverStartsALine(cp)) && !word.empty()) {
        word += bytes;
        continue;
      }
      // Reads the flag left by the previous character before the next line sets it for this one.
      bool joinOpener = afterOpener && !word.empty();
      afterOpener = NeverEndsALine(cp);
      if (joinOpener && cp != '\n' && cp != ' ' && cp != '\t' && cp != 0x3000) {
        word += bytes;
        // The word takes on the script of the character that joined the bracket. In 「abc the flag
        // turns false at a; left true, b would be split off as a new word.
        wordIsCjk = IsCjk(cp) && !IsHangul(cp);
        continue;
      }
      if (cp == '\n') {
        flushWord();
        atoms.push_back({AtomKind::Newline, "", &span.style});
      } else if (cp == ' ' || cp == '\t' || cp == 0x3000) {
        flushWord();
        atoms.push_back({AtomKind::Space, cp == '\t' ? std::string("    ") : std::string(bytes), &span.style});
      } else if (cp == '\r') {
        // Dropping the carriage return makes "\r\n" a single newline.
        continue;
      } else if (IsCjk(cp) && !IsHangul(cp)) {  // Chinese and Japanese break between characters
        flushWord();
        word = bytes;
        wordIsCjk = true;
      } else {
        // Allows a break where Chinese or Japanese turns into other text: 日abc becomes 日 and abc.
        if (wordIsCjk) flushWord();
        wordIsCjk = false;
        word += bytes;
      }
    }
    flushWord();
  }
  return atoms;
}

bool SameStyle(const TextStyle& a, const TextStyle& b) {
  return a.size == b.size && a.bold == b.bold && a.hasColor == b.hasColor && (!a.hasColor || a.color == b.color);
}

}  // namespace

// A wrap width of zero or less turns wrapping off, leaving only newlines to end lines. The result
// has at least one line, even for no text.
TextBlock LayoutText(const std::vector<TextSpan>& spans, float wrapWidth, const TextMetrics& m) {
  TextBlock block;
  std::vector<Atom> atoms = Atomize(spans);
  TextStyle fallbackStyle = spans.empty() ? TextStyle{} : spans.front().style;

  TextLine line;
  const TextStyle* lastStyle = &fallbackStyle;
  std::vector<const Atom*> pending;  // blanks waiting for the next word on the same line
  bool hasWord = false;
  bool wrap = wrapWidth > 0;

  auto place = [&](const std::string& text, const TextStyle& style, float w) {
    // Neighbours of equal style merge into one piece; otherwise a new piece starts at the line's
    // current width. The line grows to its tallest style.
    if (!line.pieces.empty() && SameStyle(line.pieces.back().style, style)) {
      line.pieces.back().text += text;
      line.pieces.back().width += w;
    } else {
      line.pieces.push_back({text, style, line.width, w});
    }
    line.width += w;
    line.height = std::max(line.height, m.lineHeight(style));
    line.ascent = std::max(line.ascent, m.ascent(style));
  };
  auto finish = [&] {
    // An empty line still needs a height, and takes it from the style of the last atom seen, or
    // the first span's when there was none.
    if (line.pieces.empty()) {
      line.height = m.lineHeight(*lastStyle);
      line.ascent = m.ascent(*lastStyle);
    }
    block.size.x = std::max(block.size.x, line.width);
    block.size.y += line.height;
    block.lines.push_back(std::move(line));
    line = TextLine{};
    hasWord = false;
  };

  for (const Atom& a : atoms) {
    lastStyle = a.style;
    if (a.kind == AtomKind::Newline) {
      // Blanks before a newline are placed and count towards the width, unlike those at a wrap,
      // which are dropped.
      for (auto* p : pending) place(p->text, *p->style, m.width(p->text, *p->style));
      pending.clear();
      finish();
      continue;
    }
    if (a.kind == AtomKind::Space) {
      pending.push_back(&a);
      continue;
    }
    float w = m.width(a.text, *a.style);
    float blanks = 0;
    for (auto* p : pending) blanks += m.width(p->text, *p->style);
    // With a width of 100, a line at 60, blanks of 5 and a word of 40 make 105, so the word moves
    // down and the blanks vanish. Requiring a word on the line keeps leading blanks from being
    // wrapped off as a line of their own.
    if (wrap && hasWord && line.width + blanks + w > wrapWidth) {
      pending.clear();
      finish();
    }
    for (auto* p : pending) place(p->text, *p->style, m.width(p->text, *p->style));
    pending.clear();
    if (wrap && line.width + w > wrapWidth && w > wrapWidth) {
      // A word wider than the box is cut between characters.
      block.brokeWord = true;
      std::string chunk;
      size_t i = 0;
      while (i < a.text.size()) {
        size_t start = i;
        DecodeUtf8(a.text, i);
        // Takes the joining marks along with their character, so that a cut cannot part a letter
        // from its accent. The look-ahead index is kept only if the code point joins.
        while (i < a.text.size()) {
          size_t j = i;
          if (!IsJoining(DecodeUtf8(a.text, j))) break;
          i = j;
        }
        std::string next = chunk + a.text.substr(start, i - start);
        // A chunk gets at least one character even when that alone is too wide, so each line makes
        // progress. The grown chunk is measured as a whole, not summed by character.
        if (!chunk.empty() && line.width + m.width(next, *a.style) > wrapWidth) {
          place(chunk, *a.style, m.width(chunk, *a.style));
          finish();
          chunk = a.text.substr(start, i - start);
        } else {
          chunk = std::move(next);
        }
      }
      // The rest stays on the open line, where following words may still fit.
      if (!chunk.empty()) place(chunk, *a.style, m.width(chunk, *a.style));
    } else {
      place(a.text, *a.style, w);
    }
    hasWord = true;
  }
  // Blanks at the very end are kept only when they are all there is.
  if (line.pieces.empty())
    for (auto* p : pending) place(p->text, *p->style, m.width(p->text, *p->style));
  // Closes the last line, which no newline has ended; "a\n" therefore gives two lines, the second
  // empty.
  finish();
  return block;
}

}  // namespace engine

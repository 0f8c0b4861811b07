/*
 * Turns the command line into a StartOptions and holds the one instance the program shares.
 * ParseStartOptions walks the arguments once, checking each value as it meets it, and only then
 * checks which options may go together, so flags can come in any order. The first problem ends the
 * parse with false and a one-line reason; what was read before it stays in the output, which
 * therefore counts only after true.
 */
#include "app/StartOptions.h"

#include <charconv>
#include <string_view>

#include "engine/ads/MobileAds.h"

namespace game {

// The header's extern declaration gives this const pointer external linkage; without that include
// it would be local to this file. The defaults quoted in the text (30 frames, 1080x1920, 10000
// events) repeat the initialisers in StartOptions and must be changed together with them.
const char* const kUsage =
    "usage: mindfold2 [options]\n"
    "  --level N              open level N after the normal start\n"
    "  --lang NAME            play in this language (English, Spanish, Portuguese, Vietnamese, Japanese, Korean, Russian, French)\n"
    "  --reset                start from fresh saved data\n"
    "  --data-dir DIR         keep saved data in DIR\n"
    "  --screenshot FILE.png  render without a window and write what a player would see\n"
    "    --scene NAME         ... of this scene instead of the normal start\n"
    "    --frames N           ... after N frames (default 30)\n"
    "    --size WxH           ... at this size (default 1080x1920)\n"
    "    --call TYPE.OP       ... after running a component's operation (SettingPanel.Show), 40 frames before,\n"
    "                         once the scene is up (the game scene with its level, with --level)\n"
    "    --first-start        ... with --call: as a first start (the language panel opens)\n"
    "  --ads-fill MODE        how the house-ads network fills: delay, delay:SECONDS, never, fail:N\n"
    "  --check-content        check every scene and prefab under content/ and exit\n"
    "  --check-layout         check that every text fits its box in every language and view, and exit\n"
    "  --autoplay             play every level's scripted solution, one line per level; exit 0 when all are "
    "solved\n"
    "    --headless           ... without a window\n"
    "      --profile          ... timing each level's frames and its change, drawn at --size (default 1080x1920)\n"
    "  --monkey SEED          random input across the whole game on fresh saved data, checking that it\n"
    "                         keeps answering and saving; exit 0 when nothing went wrong\n"
    "    --events N           ... this many input events (default 10000)\n"
    "    --headless           ... without a window\n"
    "  --help                 show this text\n";

// The object is built on the first call, and every caller gets the same one, so a change made
// through the reference is seen by all later readers.
StartOptions& startOptions() {
  static StartOptions options;
  return options;
}

namespace {

// The whole text must be a number: "12x" stops at the x and fails, though `out` already holds 12
// by then. Empty text, a leading plus or space, and a number too big for int fail too.
bool ParseInt(std::string_view s, int& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

bool ParseStartOptions(int argc, const char* const* argv, StartOptions& out, std::string& error) {
  out = StartOptions{};
  // These flags record that an option was typed, which its value can't tell: "--frames 30" equals
  // the default but still needs --screenshot.
  bool pictureFlag = false;  // --frames, --call or --size
  bool sizeFlag = false;
  bool eventsFlag = false;  // --events
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    // Flags that take a value accept "--flag value" and "--flag=value".
    std::string_view value;
    bool inlineValue = false;
    // Only the first "=" splits, so "--data-dir=a=b" gives the value "a=b". From here on `a` is
    // the bare flag name, which the comparisons and messages below rely on.
    if (size_t eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string_view::npos) {
      value = a.substr(eq + 1);
      a = a.substr(0, eq);
      inlineValue = true;
    }
    // Moving `i` on keeps the loop from reading the value as a flag of its own. An empty value
    // counts as missing, so "--level=" fails like a "--level" at the end of the line.
    auto takeValue = [&](std::string_view& v) {
      if (inlineValue) {
        v = value;
      } else {
        if (i + 1 >= argc) return false;
        v = argv[++i];
      }
      return !v.empty();
    };
    // Always returns false, so a branch can set the message and leave the parse in one statement.
    auto needs = [&](std::string_view what) {
      error = std::string(a) + " needs " + std::string(what);
      return false;
    };
    std::string_view v;
    if (a == "--help" || a == "-h") {
      out.help = true;
    } else if (a == "--check-content") {
      out.checkContent = true;
    } else if (a == "--check-layout") {
      out.checkLayout = true;
    } else if (a == "--first-start") {
      out.firstStart = true;
    } else if (a == "--reset") {
      out.reset = true;
    } else if (a == "--autoplay") {
      out.autoplay = true;
    } else if (a == "--headless") {
      out.headless = true;
    } else if (a == "--profile") {
      out.profile = true;
    } else if (a == "--screenshot") {
      if (!takeValue(v)) return needs("a file name (FILE.png)");
      out.screenshot = v;
    } else if (a == "--scene") {
      if (!takeValue(v)) return needs("a scene name");
      out.scene = v;
    } else if (a == "--lang") {
      if (!takeValue(v)) return needs("a language name");
      out.lang = v;
    } else if (a == "--data-dir") {
      if (!takeValue(v)) return needs("a folder");
      out.dataDir = v;
    } else if (a == "--level") {
      if (!takeValue(v) || !ParseInt(v, out.level) || out.level < 1)
        return needs("a level number of 1 or more, got \"" + std::string(v) + "\"");
    } else if (a == "--frames") {
      if (!takeValue(v) || !ParseInt(v, out.frames) || out.frames < 1 || out.frames > 100000)
        return needs("a number of frames from 1 to 100000, got \"" + std::string(v) + "\"");
      pictureFlag = true;
    } else if (a == "--call") {
      if (!takeValue(v) || v.find('.') == std::string_view::npos)
        return needs("a component and an operation (SettingPanel.Show), got \"" + std::string(v) + "\"");
      // Calls add up in the order given, whereas repeating another value option keeps the last
      // value.
      out.calls.emplace_back(v);
      pictureFlag = true;
    } else if (a == "--ads-fill") {
      // `probe` only receives the parsed setting and is dropped; the text itself is what gets
      // stored.
      engine::ads::AdsSettings probe;
      if (!takeValue(v) || !engine::ads::ParseFillSetting(std::string(v), probe))
        return needs("delay, delay:SECONDS, never or fail:N, got \"" + std::string(v) + "\"");
      out.adsFill = v;
    } else if (a == "--monkey") {
      // Parsed as a signed int so that a minus sign is read and then refused; the cast below thus
      // loses nothing.
      int seed = 0;
      if (!takeValue(v) || !ParseInt(v, seed) || seed < 0)
        return needs("a seed, a whole number of 0 or more, got \"" + std::string(v) + "\"");
      out.monkey = true;
      out.monkeySeed = static_cast<uint32_t>(seed);
    } else if (a == "--events") {
      if (!takeValue(v) || !ParseInt(v, out.monkeyEvents) || out.monkeyEvents < 1)
        return needs("a number of events of 1 or more, got \"" + std::string(v) + "\"");
      eventsFlag = true;
    } else if (a == "--size") {
      size_t x = std::string_view::npos;
      // For "1080x1920" the x is at 4, leaving "1080" and "1920". A second x stays in the height
      // and makes it fail, as does an empty side.
      bool ok = takeValue(v) && (x = v.find('x')) != std::string_view::npos &&
                ParseInt(v.substr(0, x), out.width) && ParseInt(v.substr(x + 1), out.height) && out.width >= 16 &&
                out.height >= 16 && out.width <= 8192 && out.height <= 8192;
      if (!ok) return needs("a size WxH from 16x16 to 8192x8192, got \"" + std::string(v) + "\"");
      sizeFlag = true;
    } else {
      error = "unknown option \"" + std::string(argv[i]) + "\"";
      return false;
    }
    // Checked after the branch has set its option, so "--reset=1" sets reset and then fails the
    // parse.
    if (inlineValue &&
        (a == "--help" || a == "-h" || a == "--check-content" || a == "--reset" || a == "--check-layout" ||
         a == "--first-start" || a == "--autoplay" || a == "--headless" || a == "--profile")) {
      error = std::string(a) + " takes no value";
      return false;
    }
  }
  if (out.headless && !out.autoplay && !out.monkey) {
    error = "--headless goes with --autoplay or --monkey";
    return false;
  }
  if (eventsFlag && !out.monkey) {
    error = "--events goes with --monkey";
    return false;
  }
  if (out.monkey && out.autoplay) {
    error = "--monkey and --autoplay cannot be combined";
    return false;
  }
  if (out.firstStart && out.calls.empty()) {
    error = "--first-start goes with --call";
    return false;
  }
  if (out.profile && (!out.headless || !out.autoplay)) {
    error = "--profile goes with --autoplay --headless";
    return false;
  }
  // With --profile, --size sets the drawing size and needs no picture; --frames and --call still
  // do.
  if ((pictureFlag || (sizeFlag && !out.profile)) && out.screenshot.empty()) {
    error = "--frames, --call and --size go with --screenshot (--size also with --profile)";
    return false;
  }
  return true;
}

}  // namespace game

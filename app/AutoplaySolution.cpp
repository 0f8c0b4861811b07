/*
 * Turns the JSON text of a level's solution into plays, each a list of input steps with the
 * reports it must raise, and lists the levels that have files in the content folders. LoadSolution
 * finds and reads the file, ParseSolution parses it, and one Reader walks down from play to step
 * to target, passing along the JSON path so that an error names the exact spot. Errors collect in
 * the caller's list, and a solution comes back only when its parse added none. The Describe
 * methods turn targets, places and expectations back into readable text.
 */
#include "app/AutoplaySolution.h"

#include <fmt/format.h>
#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

namespace game::autoplay {

using nlohmann::json;

namespace {

// Keys whose names are longer than one character. Letters and digits have no row here because
// KeyByName computes them.
struct KeyName {
  const char* name;
  engine::KeyCode key;
};
constexpr KeyName kKeys[] = {
    {"Escape", engine::KeyCode::Escape},
    {"Space", engine::KeyCode::Space},
    {"Return", engine::KeyCode::Return},
    {"Backspace", engine::KeyCode::Backspace},
    {"LeftArrow", engine::KeyCode::LeftArrow},
    {"RightArrow", engine::KeyCode::RightArrow},
    {"UpArrow", engine::KeyCode::UpArrow},
    {"DownArrow", engine::KeyCode::DownArrow},
    {"PageDown", engine::KeyCode::PageDown},
    {"PageUp", engine::KeyCode::PageUp},
    {"F1", engine::KeyCode::F1},
    {"LeftShift", engine::KeyCode::LeftShift},
    {"LeftControl", engine::KeyCode::LeftControl},
};

// Reads one file's JSON into the play structures. A reading method returns false only after Fail
// has recorded the reason, so a caller passes the false on without a message of its own. Output
// filled before a failure stays as it is, which is why the result may be used only when no error
// was added.
class Reader {
 public:
  Reader(std::string file, std::vector<engine::ContentError>& errors) : file_(std::move(file)), errors_(errors) {}

  // The result is always false, so that a check can record its error and leave in one statement.
  bool Fail(const std::string& path, const std::string& message) {
    errors_.push_back({file_, path, message});
    return false;
  }

  // Whole numbers and fractions both pass; a number in quotes or a boolean does not.
  bool Number(const json& j, const std::string& path, float& out) {
    if (!j.is_number()) return Fail(path, "expected a number, got " + engine::JsonTypeName(j));
    out = j.get<float>();
    return true;
  }

  // Coordinates the file leaves out become 0: [0.5, 2] gives (0.5, 2, 0). A third one is accepted
  // only with allowZ. `out` is written after the last number has been read, so a bad point leaves
  // it untouched.
  bool Point(const json& j, const std::string& path, engine::Vec3& out, bool allowZ) {
    if (!j.is_array() || j.size() < 2 || j.size() > (allowZ ? 3u : 2u))
      return Fail(path, allowZ ? "expected [x, y] or [x, y, z]" : "expected [x, y]");
    float v[3] = {0, 0, 0};
    // The index joins the path, so a bad y in "/expect/at" is reported at "/expect/at/1".
    for (size_t i = 0; i < j.size(); ++i)
      if (!Number(j[i], path + "/" + std::to_string(i), v[i])) return false;
    out = {v[0], v[1], v[2]};
    return true;
  }

  // A plain text such as "Door" is short for an object without offset. The long form is either an
  // object with an optional offset, or a point in world or viewport coordinates.
  bool ReadTarget(const json& j, const std::string& path, Target& out) {
    if (j.is_string()) {
      out.kind = Target::Object;
      out.object = j.get<std::string>();
      if (out.object.empty()) return Fail(path, "empty object name");
      return true;
    }
    if (!j.is_object()) return Fail(path, "expected an object name or a target, got " + engine::JsonTypeName(j));
    if (!Keys(j, path, {"object", "offset", "world", "viewport"})) return false;
    engine::Vec3 p;
    if (j.contains("object")) {
      // The nested value is read into the same `out`, so "Door" in {"object": "Door", "offset":
      // [1, 0]} sets kind and name through the text branch above, and the offset is added
      // afterwards.
      if (!ReadTarget(j["object"], path + "/object", out)) return false;
      if (j.contains("offset")) {
        if (!Point(j["offset"], path + "/offset", p, false)) return false;
        out.offset = p.xy();
      }
      return true;
    }
    if (j.contains("offset")) return Fail(path, "\"offset\" needs \"object\"");
    // Equal answers mean that both keys are there or that neither is; both cases are refused, so
    // the choice of kind below has exactly one key to go by.
    if (j.contains("world") == j.contains("viewport"))
      return Fail(path, "a target needs one of \"object\", \"world\" or \"viewport\"");
    out.kind = j.contains("world") ? Target::World : Target::Viewport;
    const char* key = out.kind == Target::World ? "world" : "viewport";
    if (!Point(j[key], path + "/" + key, p, false)) return false;
    out.point = p.xy();
    return true;
  }

  // Refuses a misspelled key, which would otherwise be ignored and leave a default in force
  // without notice. It stops at the first unknown one. `j` must be an object; the callers check
  // that first.
  bool Keys(const json& j, const std::string& path, std::initializer_list<const char*> allowed) {
    for (auto& item : j.items()) {
      const std::string& k = item.key();
      if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return k == a; })) {
        std::string all;
        for (const char* a : allowed) all += (all.empty() ? "" : ", ") + std::string(a);
        return Fail(path, "unknown key \"" + k + "\" (one of: " + all + ")");
      }
    }
    return true;
  }

  // The key that names the action decides which other keys are allowed. Each case reads its own
  // values and sets its default duration; "finger" and "seconds" are read once at the end for the
  // actions that take them. So {"drag": "Ball", "by": [1, 0]} lasts 0.4 seconds, and with
  // "seconds": 1 added it lasts 1.
  bool ReadStep(const json& j, const std::string& path, InputStep& s) {
    // Set before any check, so the step knows its place in the file from the start.
    s.jsonPath = path;
    if (!j.is_object()) return Fail(path, "expected a step object, got " + engine::JsonTypeName(j));
    static const std::pair<const char*, InputStep::Kind> kinds[] = {{"tap", InputStep::Tap},
                                                                    {"press", InputStep::Press},
                                                                    {"move", InputStep::Move},
                                                                    {"release", InputStep::Release},
                                                                    {"drag", InputStep::Drag},
                                                                    {"hold", InputStep::Hold},
                                                                    {"turn", InputStep::Turn},
                                                                    {"swipe", InputStep::Swipe},
                                                                    {"pinch", InputStep::Pinch},
                                                                    {"spread", InputStep::Spread},
                                                                    {"pinchBeside", InputStep::PinchBeside},
                                                                    {"fingers", InputStep::Fingers},
                                                                    {"accel", InputStep::Accel},
                                                                    {"key", InputStep::Key},
                                                                    {"wait", InputStep::Wait},
                                                                    {"until", InputStep::Until}};
    const char* action = nullptr;
    // The loop goes on after a match to catch a second action: a step with both "tap" and "wait"
    // is refused instead of being read as whichever comes first in the table.
    for (auto& [name, kind] : kinds)
      if (j.contains(name)) {
        if (action)
          return Fail(path, fmt::format("a step has one action, this one has \"{}\" and \"{}\"", action, name));
        action = name;
        s.kind = kind;
      }
    if (!action)
      return Fail(path,
                  "a step needs an action (tap, press, move, release, drag, hold, turn, swipe, pinch, spread, "
                  "pinchBeside, fingers, accel, key, wait, until)");
    const json& a = j[action];
    // Errors in the action's own value are reported at this longer path, such as
    // /solution/steps/0/tap; a missing companion key is reported at the step itself.
    const std::string ap = path + "/" + action;
    switch (s.kind) {
      case InputStep::Tap:
        if (!Keys(j, path, {"tap", "times", "finger"}) || !ReadTarget(a, ap, s.target)) return false;
        // 2.0 is refused as well as 2.5, since the JSON library stores both as floating point.
        if (j.contains("times")) {
          if (!j["times"].is_number_integer() || j["times"].get<int>() < 1)
            return Fail(path + "/times", "expected a whole number of at least 1");
          s.times = j["times"].get<int>();
        }
        break;
      case InputStep::Press:
        if (!Keys(j, path, {"press", "finger"}) || !ReadTarget(a, ap, s.target)) return false;
        break;
      case InputStep::Move:
        if (!Keys(j, path, {"move", "finger", "seconds"}) || !ReadTarget(a, ap, s.target)) return false;
        break;
      case InputStep::Release:
        if (!Keys(j, path, {"release", "finger"})) return false;
        // The key has to be present because it names the action, but its value may be null: then
        // the step has no target and none is read.
        s.hasTarget = !a.is_null();
        if (s.hasTarget && !ReadTarget(a, ap, s.target)) return false;
        break;
      case InputStep::Drag: {
        if (!Keys(j, path, {"drag", "to", "by", "seconds", "finger"}) || !ReadTarget(a, ap, s.target))
          return false;
        // Exactly one of the two, by the same comparison as in ReadTarget: with both the end of
        // the drag would be ambiguous, with neither there would be none.
        if (j.contains("to") == j.contains("by")) return Fail(path, "a drag needs one of \"to\" or \"by\"");
        if (j.contains("to") && !ReadTarget(j["to"], path + "/to", s.to)) return false;
        if (j.contains("by")) {
          engine::Vec3 p;
          if (!Point(j["by"], path + "/by", p, false)) return false;
          s.hasBy = true;
          s.by = p.xy();
        }
        // Defaults are set per action because they differ: 0.4 seconds for a drag or a pinch, 0.5
        // for a turn, 0.2 for several fingers. A duration given in the file is read after the
        // switch.
        if (!j.contains("seconds")) s.seconds = 0.4f;
        break;
      }
      case InputStep::Hold:
        if (!Keys(j, path, {"hold", "seconds", "finger"}) || !ReadTarget(a, ap, s.target)) return false;
        // Only the presence is checked here; the value itself is read and checked after the
        // switch.
        if (!j.contains("seconds")) return Fail(path, "a hold needs \"seconds\"");
        break;
      case InputStep::Turn:
        if (!Keys(j, path, {"turn", "degrees", "seconds", "finger"}) || !ReadTarget(a, ap, s.target)) return false;
        // Has to follow ReadTarget, which is what sets the kind.
        if (s.target.kind != Target::Object) return Fail(ap, "a turn needs an object, whose angle it watches");
        if (!j.contains("degrees")) return Fail(path, "a turn needs \"degrees\"");
        if (!Number(j["degrees"], path + "/degrees", s.degrees)) return false;
        if (!j.contains("seconds")) s.seconds = 0.5f;
        break;
      case InputStep::Swipe: {
        if (!Keys(j, path, {"swipe", "direction", "speed", "distance", "finger"}) || !ReadTarget(a, ap, s.target))
          return false;
        engine::Vec3 d;
        if (!j.contains("direction")) return Fail(path, "a swipe needs \"direction\": [dx, dy]");
        if (!Point(j["direction"], path + "/direction", d, false)) return false;
        // Keeps the division below away from a length of zero; the small limit also refuses
        // vectors too short to give a reliable direction.
        if (d.xy().Length() < 1e-6f) return Fail(path + "/direction", "must not be (0, 0)");
        // Stored with length 1, so only the direction of the file's vector counts: [3, 4] has
        // length 5 and becomes (0.6, 0.8), the same as [6, 8].
        s.direction = d.xy() * (1 / d.xy().Length());
        if (!j.contains("speed")) return Fail(path, "a swipe needs \"speed\" (world units a second)");
        if (!Number(j["speed"], path + "/speed", s.speed)) return false;
        if (s.speed <= 0) return Fail(path + "/speed", "must be above 0");
        if (j.contains("distance")) {
          if (!Number(j["distance"], path + "/distance", s.distance)) return false;
          if (s.distance <= 0) return Fail(path + "/distance", "must be above 0");
        }
        break;
      }
      case InputStep::Pinch:
      case InputStep::Spread:
      case InputStep::PinchBeside:
        // `action` holds the key that matched, so one list of allowed keys serves all three
        // actions.
        if (!Keys(j, path, {action, "scale", "seconds", "finger"})) return false;
        // This action takes the number of a finger where the other two take a target.
        if (s.kind == InputStep::PinchBeside) {
          if (!a.is_number_integer() || a.get<int>() < 0 || a.get<int>() > 9)
            return Fail(ap, "expected the number 0 … 9 of the finger held down");
          s.heldFinger = a.get<int>();
        } else if (!ReadTarget(a, ap, s.target)) {
          return false;
        }
        if (!j.contains("scale")) return Fail(path, fmt::format("a {} needs \"scale\"", action));
        if (!Number(j["scale"], path + "/scale", s.scale)) return false;
        if (s.scale <= 0) return Fail(path + "/scale", "must be above 0");
        if (!j.contains("seconds")) s.seconds = 0.4f;
        if (s.kind == InputStep::PinchBeside) {
          s.finger = s.heldFinger + 1;
          // Compared while still JSON; whether it is a whole number in range is checked after the
          // switch, as for the other actions.
          if (j.contains("finger") && j["finger"] == s.heldFinger)
            return Fail(path + "/finger", "the moving finger must not be the one held down");
        }
        break;
      case InputStep::Fingers:
        if (!Keys(j, path, {"fingers", "seconds"})) return false;
        if (!a.is_array() || a.size() < 2 || a.size() > 5)
          return Fail(ap, "expected a list of two to five targets");
        // Sized first so that each target is read straight into its slot, in the order of the
        // file.
        s.fingers.resize(a.size());
        for (size_t i = 0; i < a.size(); ++i)
          if (!ReadTarget(a[i], ap + "/" + std::to_string(i), s.fingers[i])) return false;
        if (!j.contains("seconds")) s.seconds = 0.2f;
        break;
      case InputStep::Accel:
        // The third value may be left out and is then 0.
        if (!Keys(j, path, {"accel", "seconds"}) || !Point(a, ap, s.accel, true)) return false;
        break;
      case InputStep::Key:
        if (!Keys(j, path, {"key", "seconds"})) return false;
        // The type check has to come first, because get<std::string>() throws on any other JSON
        // type. KeyByName answers None for an unknown name, so the key is stored and checked in
        // one go.
        if (!a.is_string() || (s.key = KeyByName(a.get<std::string>())) == engine::KeyCode::None)
          return Fail(ap, "unknown key " + a.dump() +
                              " (a letter A-Z, a digit 0-9, Space, Return, Escape, arrows, PageDown, …)");
        break;
      case InputStep::Wait:
        // The duration is the action's own value and "seconds" is not an allowed key here, so the
        // check after the switch never sees it and the sign is checked in this case.
        if (!Keys(j, path, {"wait"}) || !Number(a, ap, s.seconds)) return false;
        if (s.seconds < 0) return Fail(ap, "must not be negative");
        break;
      case InputStep::Until: {
        if (!Keys(j, path, {"until", "is", "within"})) return false;
        if (!a.is_string() || a.get<std::string>().empty()) return Fail(ap, "expected an object name or path");
        s.target.object = a.get<std::string>();
        static const std::pair<const char*, InputStep::State> states[] = {
            {"shown", InputStep::Shown}, {"hidden", InputStep::Hidden}, {"at rest", InputStep::AtRest}};
        // A missing "is" becomes a JSON null, which equals none of the names below, so it gets the
        // same error as a wrong one.
        const json& is = j.contains("is") ? j["is"] : json();
        auto it = std::find_if(std::begin(states), std::end(states), [&](auto& st) { return is == st.first; });
        if (it == std::end(states)) return Fail(path + "/is", "expected \"shown\", \"hidden\" or \"at rest\"");
        s.until = it->second;
        if (j.contains("within")) {
          if (!Number(j["within"], path + "/within", s.within)) return false;
          if (s.within <= 0) return Fail(path + "/within", "must be above 0");
        }
        break;
      }
    }
    // The presence test is enough for both keys from here on: Keys has already refused them in
    // steps whose action does not take them. Being read last, they replace the defaults set in the
    // switch.
    if (j.contains("finger")) {
      if (!j["finger"].is_number_integer() || j["finger"].get<int>() < 0 || j["finger"].get<int>() > 9)
        return Fail(path + "/finger", "expected a finger number 0 … 9");
      s.finger = j["finger"].get<int>();
    }
    if (j.contains("seconds")) {
      if (!Number(j["seconds"], path + "/seconds", s.seconds)) return false;
      // 0 is allowed; only negative durations are refused.
      if (s.seconds < 0) return Fail(path + "/seconds", "must not be negative");
    }
    return true;
  }

  // Comparing JSON with a text is simply false for other types, so a number or an object falls
  // through to the error. A point may carry a z.
  bool ReadPlace(const json& at, const std::string& path, Place& out) {
    if (at == "origin")
      out.at = Place::Origin;
    else if (at == "pointer")
      out.at = Place::Pointer;
    else if (at.is_array()) {
      out.at = Place::Point;
      return Point(at, path, out.point, true);
    } else
      return Fail(path, "expected \"origin\", \"pointer\" or [x, y]");
    return true;
  }

  // Reads how many reports a play must raise and where. "completed" and "completedAtLeast" fill
  // the same count, and the flag tells an exact number from a minimum: {"completedAtLeast": 2,
  // "at": "origin"} gives 2 with the flag set.
  bool ReadExpect(const json& j, const std::string& path, Expectation& e) {
    if (!j.is_object()) return Fail(path, "expected an object, got " + engine::JsonTypeName(j));
    if (!Keys(j, path, {"completed", "completedAtLeast", "wrong", "at", "atEach"})) return false;
    if (j.contains("completed") && j.contains("completedAtLeast"))
      return Fail(path, "one of \"completed\" or \"completedAtLeast\"");
    e.completedAtLeast = j.contains("completedAtLeast");
    // Two keys can share one field because having both was refused above. An absent key leaves its
    // field as it was.
    for (auto [key, out] : {std::pair{"completed", &e.completed}, std::pair{"completedAtLeast", &e.completed},
                            std::pair{"wrong", &e.wrong}}) {
      if (!j.contains(key)) continue;
      if (!j[key].is_number_integer() || j[key].get<int>() < 0)
        return Fail(path + "/" + key, "expected a count of reports (0 or more)");
      *out = j[key].get<int>();
    }
    // A minimum of 0 still counts as raising reports, since some may come, and so it needs a place
    // too.
    bool reports = e.completed + e.wrong > 0 || e.completedAtLeast;  // a play that raises nothing has no place
    if (reports && !j.contains("at") && !j.contains("atEach"))
      return Fail(path, "\"expect\" needs \"at\": \"origin\", \"pointer\" or [x, y]");
    // Read before "atEach", whose check on the number of places depends on hasAt.
    if (j.contains("at")) {
      e.hasAt = true;
      if (!ReadPlace(j["at"], path + "/at", e.at)) return false;
    }
    // Completed and wrong reports are counted together against the list. Three reports with two
    // places are refused unless "at" is there for the third; a minimum has no upper limit, so with
    // "atEach" it needs "at" whatever the length of the list.
    if (j.contains("atEach")) {
      const json& each = j["atEach"];
      if (!each.is_array() || each.empty()) return Fail(path + "/atEach", "expected a list of at least one place");
      e.atEach.resize(each.size());
      for (size_t i = 0; i < each.size(); ++i)
        if (!ReadPlace(each[i], path + "/atEach/" + std::to_string(i), e.atEach[i])) return false;
      // Without "at", every report must have its place in the list.
      if (!e.hasAt && (e.completedAtLeast || static_cast<size_t>(e.completed + e.wrong) > each.size()))
        return Fail(path, "more reports than places in \"atEach\": add \"at\" for the others");
    }
    return true;
  }

  // Reads one play. `isSolution` picks the rule its expectation must meet: a solution completes
  // the level, a wrong action must not.
  bool ReadPlay(const json& j, const std::string& path, Play& p, bool isSolution) {
    if (!j.is_object()) return Fail(path, "expected an object, got " + engine::JsonTypeName(j));
    if (!Keys(j, path, {"name", "steps", "expect"})) return false;
    if (j.contains("name")) {
      if (!j["name"].is_string()) return Fail(path + "/name", "expected a text");
      p.name = j["name"].get<std::string>();
    }
    if (!j.contains("steps") || !j["steps"].is_array() || j["steps"].empty())
      return Fail(path + "/steps", "expected a list of at least one step");
    p.steps.resize(j["steps"].size());
    bool ok = true;
    // ReadStep stands before `&& ok` so that it still runs after an earlier step has failed; the
    // other way round the first bad step would hide the errors of the later ones.
    for (size_t i = 0; i < p.steps.size(); ++i)
      ok = ReadStep(j["steps"][i], path + "/steps/" + std::to_string(i), p.steps[i]) && ok;
    if (!j.contains("expect")) return Fail(path, "a play needs \"expect\"");
    if (!ReadExpect(j["expect"], path + "/expect", p.expect)) return false;
    // "completedAtLeast" fills the same count, so a minimum of 1 is enough for a solution and a
    // minimum of 0 is not.
    if (isSolution && p.expect.completed < 1) return Fail(path + "/expect", "a solution must complete the level");
    // In a level that never answers wrong, a wrong action is a play that must raise nothing: it says
    // so with an explicit "wrong": 0.
    bool raisesNothing = j["expect"].is_object() && j["expect"].contains("wrong") && p.expect.wrong == 0;
    // {"wrong": 1, "completed": 1, "at": "origin"} is refused for completing the level.
    // "completedAtLeast" is refused even with 0, because it would let the level be completed.
    if (!isSolution &&
        ((p.expect.wrong < 1 && !raisesNothing) || p.expect.completed != 0 || p.expect.completedAtLeast))
      return Fail(
          path + "/expect",
          "a wrong action must be answered as wrong (or, with \"wrong\": 0, raise nothing) and not complete "
          "the level");
    // The expectation may be fine and the play still fail because of a step above.
    return ok;
  }

 private:
  std::string file_;
  // Belongs to the caller and may already hold errors of other files; it must outlive the reader.
  std::vector<engine::ContentError>& errors_;
};

}  // namespace

// The offset appears only when it is not zero: "Door" alone, or "Door" + (0.5, 0.25).
std::string Target::Describe() const {
  switch (kind) {
    case Object:
      return offset == engine::Vec2{} ? "\"" + object + "\""
                                      : fmt::format("\"{}\" + ({}, {})", object, offset.x, offset.y);
    case World:
      return fmt::format("world ({}, {})", point.x, point.y);
    case Viewport:
      return fmt::format("viewport ({}, {})", point.x, point.y);
  }
  // Reached only by a value outside the cases above; it keeps every path returning a text.
  return {};
}

// A point is shown with its z even when the file gave only x and y.
std::string Place::Describe() const {
  return at == Origin    ? "the origin"
         : at == Pointer ? "the pointer"
                         : fmt::format("({}, {}, {})", point.x, point.y, point.z);
}

// Lists the places of "atEach" first and then the one for the remaining reports. A minimum of 3
// with the origin in the list and "at" the pointer reads "3 or more completed and 0 wrong at the
// origin then the pointer".
std::string Expectation::Describe() const {
  std::string where;
  for (auto& p : atEach) where += (where.empty() ? "" : ", ") + p.Describe();
  if (hasAt) where += (where.empty() ? "" : " then ") + at.Describe();
  return fmt::format("{}{} completed and {} wrong at {}", completed, completedAtLeast ? " or more" : "", wrong,
                     where);
}

// Looks in the table first, then computes capital letters and digits from their distance to 'A' or
// '0': "C" is KeyCode::A + 2. This relies on the key codes of A-Z and of Alpha0-Alpha9 being
// consecutive. Lower-case letters, an empty name and anything else unknown give None, which
// ReadStep treats as an error.
engine::KeyCode KeyByName(std::string_view name) {
  for (auto& k : kKeys)
    if (name == k.name) return k.key;
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
    return static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::A) + (name[0] - 'A'));
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
    return static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::Alpha0) + (name[0] - '0'));
  return engine::KeyCode::None;
}

// Once the text is a JSON object, reading goes on after a failure, so that one call reports
// problems in the solution and in the wrong actions together.
std::optional<Solution> ParseSolution(const std::string& file, std::string_view text, int level,
                                      std::vector<engine::ContentError>& errors) {
  Reader r(file, errors);
  // The list may come in with errors of other files, so success is judged by whether it has grown,
  // not by whether it is empty.
  size_t before = errors.size();
  // The arguments mean no callback, no exceptions and comments allowed: bad text yields a
  // discarded value, tested next, instead of a throw.
  json j = json::parse(text, nullptr, false, true);
  if (j.is_discarded()) {
    r.Fail("", "not valid JSON");
    return std::nullopt;
  }
  if (!j.is_object()) {
    r.Fail("", "expected an object with \"solution\" and \"wrong\"");
    return std::nullopt;
  }
  Solution s;
  s.level = level;
  s.file = file;
  // The results of the reader's calls are not looked at here, as each failure is already in the
  // list that decides at the end.
  r.Keys(j, "", {"solution", "wrong"});
  if (!j.contains("solution"))
    r.Fail("", "no \"solution\"");
  else
    r.ReadPlay(j["solution"], "/solution", s.solution, true);
  if (!j.contains("wrong") || !j["wrong"].is_array() || j["wrong"].empty()) {
    r.Fail("/wrong", "expected a list of at least one wrong action");
  } else {
    s.wrong.resize(j["wrong"].size());
    for (size_t i = 0; i < s.wrong.size(); ++i) {
      r.ReadPlay(j["wrong"][i], "/wrong/" + std::to_string(i), s.wrong[i], false);
      // Has to follow ReadPlay, which reads the name. Counted from 1, while the error path counts
      // from 0: the entry at /wrong/0 becomes "wrong action 1".
      if (s.wrong[i].name.empty()) s.wrong[i].name = "wrong action " + std::to_string(i + 1);
    }
  }
  // Set after reading, so it replaces any name the file gives.
  s.solution.name = "solution";
  if (errors.size() != before) return std::nullopt;
  return s;
}

// Null means that at least one error was added, whether the file is missing, unreadable or has bad
// content.
std::optional<Solution> LoadSolution(int level, std::vector<engine::ContentError>& errors) {
  const std::string path = "Solutions/level" + std::to_string(level);
  std::string err;
  auto file = engine::Resources::ResolvePath(path, ".json", err);
  std::error_code ec;
  // The overload with an error code answers false instead of throwing when the path cannot be
  // examined.
  if (!file || !std::filesystem::is_regular_file(*file, ec)) {
    // A resolved path without a regular file means that the level has no solution; when the path
    // did not resolve, the text left in `err` is reported instead.
    errors.push_back({path + ".json", "", file ? "no solution file for level " + std::to_string(level) : err});
    return std::nullopt;
  }
  auto text = engine::Resources::ReadText(path, ".json");
  if (!text) {
    errors.push_back({path + ".json", "", "cannot be read"});
    return std::nullopt;
  }
  return ParseSolution(path + ".json", *text, level, errors);
}

namespace {

// The numbers N of the files "<folder>/level<N>.json" (plain decimal, no leading zero), ascending.
std::vector<int> ListLevelFiles(const char* folder) {
  // The set does the sorting, since a directory is walked in no particular order.
  std::set<int> levels;
  std::error_code ec;
  // With the error code a missing folder gives an empty list instead of an exception, and an error
  // on the way ends the walk with the numbers found so far.
  for (auto it = std::filesystem::directory_iterator(engine::Resources::contentRoot() / folder, ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    const auto& e = *it;
    std::string stem = e.path().stem().string();
    // 5 is the length of "level"; skipping a bare level.json here guarantees that `digits` has a
    // first character to look at below.
    if (e.path().extension() != ".json" || stem.rfind("level", 0) != 0 || stem.size() == 5) continue;
    std::string digits = stem.substr(5);
    // Six digits at most keep std::stoi within the range of int. A leading zero is refused because
    // LoadSolution builds its names without one: level07.json would be listed as 7 but never found
    // as level7.json. Level 0 drops out the same way.
    if (digits.size() > 6 || digits[0] == '0' ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    levels.insert(std::stoi(digits));
  }
  return {levels.begin(), levels.end()};
}

}  // namespace

std::vector<int> ListSolutionLevels() { return ListLevelFiles("Solutions"); }

std::vector<int> ListLevelTemplates() { return ListLevelFiles("LevelPrefabs"); }

// Joins both lists, so a level with only a template or only a solution is included and
// AutoplayDriver reports the missing half as a failure. Templates 1, 2, 3 and solutions 2, 4 give
// 1, 2, 3, 4.
std::vector<int> ListPlayableLevels() {
  std::vector<int> all = ListLevelTemplates();
  for (int n : ListSolutionLevels()) all.push_back(n);
  // std::unique drops only neighbours that are equal, so the sort must come first.
  std::sort(all.begin(), all.end());
  all.erase(std::unique(all.begin(), all.end()), all.end());
  return all;
}

// The last level of the unbroken run that starts at 1: {1, 2, 4} gives 2, while an empty list or
// one starting at 2 gives 0. The list must be ascending without duplicates, as the functions above
// return it; a repeated number would end the run early.
int HighestLevelInOrder(const std::vector<int>& levels) {
  int n = 0;
  for (int level : levels) {
    if (level != n + 1) break;
    n = level;
  }
  return n;
}

}  // namespace game::autoplay

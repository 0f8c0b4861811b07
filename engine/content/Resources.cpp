#include "engine/content/Resources.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <thread>

#include "engine/base/EngineContext.h"
#include "engine/base/Log.h"
#include "engine/base/Threading.h"
#include "engine/object/Scene.h"
#include "engine/object/World.h"

namespace engine {

using nlohmann::json;
namespace fs = std::filesystem;

std::string ContentError::ToString() const {
  return file + ": " + (jsonPath.empty() ? "" : jsonPath + ": ") + message;
}

namespace {
ContentError MoreProblems(const std::string& file, size_t n) {
  return {file, "", fmt::format("{} more problem{} not listed", n, n == 1 ? "" : "s")};
}
}  // namespace

void CapProblemsPerFile(std::vector<ContentError>& errors) {
  std::map<std::string, size_t> total;
  for (auto& e : errors) ++total[e.file];
  std::vector<ContentError> kept;
  std::map<std::string, size_t> seen;
  for (auto& e : errors) {
    size_t n = total[e.file];
    if (n <= kMaxProblemsPerFile + 1) {
      kept.push_back(std::move(e));
      continue;
    }
    size_t& i = seen[e.file];
    if (++i <= kMaxProblemsPerFile) kept.push_back(e);
    if (i == kMaxProblemsPerFile) kept.push_back(MoreProblems(e.file, n - kMaxProblemsPerFile));
  }
  errors = std::move(kept);
}

// ---- paths --------------------------------------------------------------------------------------

namespace {

fs::path& Root() {
  static fs::path root = [] {
    if (const char* env = std::getenv("MF_CONTENT_DIR")) return fs::path(env);
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
      for (fs::path p = exe.parent_path(); !p.empty() && p != p.root_path(); p = p.parent_path())
        if (fs::is_directory(p / "content" / "Scenes", ec)) return p / "content";
    }
    return fs::path(MF_SOURCE_DIR) / "content";
  }();
  return root;
}

// This world's checked files by resource path (the scene loader's thread reads it too).
struct TemplateCache {
  std::mutex m;
  std::map<std::string, std::shared_ptr<const Template>, std::less<>> byPath;
};
std::mutex& CacheMutex() { return Context().state<TemplateCache>().m; }
std::map<std::string, std::shared_ptr<const Template>, std::less<>>& Cache() {
  return Context().state<TemplateCache>().byPath;
}

// Reading ahead: the files waiting and the file in hand (under CacheMutex), and the worker that reads
// them into the live engine's cache, started by the first Preload and stopped by FinishPreloads
// (which the engine calls before its world goes).
struct Preloading {
  std::deque<std::string> waiting;
  std::condition_variable wake;  // a file is waiting, or stop
  std::thread worker;
  bool stop = false;
  std::function<void(const std::string&)> taken;  // tests: called as the worker takes a file

  ~Preloading() { Stop(); }
  // Drops the files still waiting and waits for the one in hand.
  void Stop() {
    {
      std::lock_guard lock(CacheMutex());
      stop = true;
      waiting.clear();
    }
    wake.notify_all();
    if (worker.joinable()) worker.join();
    stop = false;
  }
  void Run() {
    // A file read ahead is wanted by the next level, not by the frame: sharing a core, it would take
    // its reading time (about a millisecond a level) out of the frame that asked for it.
    RunInSpareTime();
    std::unique_lock lock(CacheMutex());
    for (;;) {
      wake.wait(lock, [&] { return stop || !waiting.empty(); });
      if (stop) return;
      std::string path = std::move(waiting.front());
      waiting.pop_front();
      if (Cache().contains(path)) continue;
      auto taken_ = taken;
      lock.unlock();
      if (taken_) taken_(path);
      std::vector<ContentError> errors;
      auto tpl = Resources::LoadUncached(path, errors);
      lock.lock();
      // A Load may have read it meanwhile: the first one read stays, so every caller shares it.
      if (tpl) Cache().emplace(path, std::move(tpl));
    }
  }
};
Preloading& Preloads() {
  static Preloading p;
  return p;
}

}  // namespace

const fs::path& Resources::contentRoot() { return Root(); }
void Resources::SetContentRoot(fs::path root) {
  Preloads().Stop();
  Root() = std::move(root);
  ClearCache();
}
void Resources::ClearCache() {
  Preloads().Stop();
  std::lock_guard lock(CacheMutex());
  Cache().clear();
}

std::optional<fs::path> Resources::ResolvePath(std::string_view resourcePath, std::string_view extension,
                                               std::string& err) {
  std::string p(resourcePath);
  if (p.empty()) {
    err = "empty resource path";
    return std::nullopt;
  }
  if (p.find('\0') != std::string::npos || p.find('\\') != std::string::npos) {
    err = "resource path \"" + p + "\" has forbidden characters";
    return std::nullopt;
  }
  fs::path rel(p);
  if (rel.is_absolute() || p[0] == '/') {
    err = "resource path \"" + p + "\" is absolute";
    return std::nullopt;
  }
  for (auto& part : rel)
    if (part == "..") {
      err = "resource path \"" + p + "\" leaves content/";
      return std::nullopt;
    }
  if (!rel.has_extension() && !extension.empty()) rel += std::string(extension);
  fs::path full = Root() / rel;
  // Links must not lead out either: compare the real location with the real root.
  std::error_code ec;
  fs::path real = fs::weakly_canonical(full, ec);
  fs::path realRoot = fs::weakly_canonical(Root(), ec);
  auto [a, b] = std::mismatch(realRoot.begin(), realRoot.end(), real.begin(), real.end());
  if (a != realRoot.end()) {
    err = "resource path \"" + p + "\" leads outside content/";
    return std::nullopt;
  }
  return full;
}

std::optional<std::string> Resources::ReadText(std::string_view resourcePath, std::string_view extension) {
  std::string err;
  auto path = ResolvePath(resourcePath, extension, err);
  if (!path) {
    log::Error("CONTENT: {}", err);
    return std::nullopt;
  }
  std::ifstream in(*path, std::ios::binary);
  if (!in) {
    log::Error("CONTENT: [{}] cannot open {}", resourcePath, path->string());
    return std::nullopt;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// ---- reading definitions ------------------------------------------------------------------------

namespace {

// Effective view of a definition: an instance of a prefab shows the prefab root's components and
// children followed by its own.
struct DefView {
  static const std::string& Name(const ObjectDef& d) {
    return d.name.empty() && d.prefab && !d.prefab->roots.empty() ? d.prefab->roots[0].name : d.name;
  }
  static std::vector<const ObjectDef*> Children(const ObjectDef& d) {
    std::vector<const ObjectDef*> out;
    if (d.prefab && !d.prefab->roots.empty())
      for (auto& c : d.prefab->roots[0].children) out.push_back(&c);
    for (auto& c : d.children) out.push_back(&c);
    return out;
  }
  static std::vector<const TypeEntry*> ComponentTypes(const ObjectDef& d) {
    std::vector<const TypeEntry*> out;
    if (d.prefab && !d.prefab->roots.empty())
      for (auto& c : d.prefab->roots[0].components) out.push_back(c.type);
    for (auto& c : d.components) {
      bool merged = false;
      for (auto* t : out) merged = merged || t == c.type;
      if (!merged) out.push_back(c.type);
    }
    return out;
  }
};

// Scratch instances answer "is this type a T" for references checked before anything is built.
// They belong to the world whose registry the types are in.
struct ScratchInstances {
  std::mutex m;
  std::map<const TypeEntry*, std::unique_ptr<Component>> byType;
};
bool TypeIsA(const TypeEntry* t, const std::function<bool(const Component*)>& isA) {
  ScratchInstances& scratch = Context().state<ScratchInstances>();
  std::lock_guard lock(scratch.m);
  auto& s = scratch.byType[t];
  if (!s && t->create) s = t->create();
  return s && isA(s.get());
}

// Resolves paths over definitions only (no objects): used to check a file.
class DefContext : public ReadContext {
 public:
  explicit DefContext(const std::vector<const ObjectDef*>& roots) : roots_(roots) {}

  const ObjectDef* Walk(std::string_view path, std::string& err) const {
    if (path.empty()) {
      err = "empty object path";
      return nullptr;
    }
    const ObjectDef* at = nullptr;
    std::vector<const ObjectDef*> level = roots_;
    std::string_view rest = path;
    while (true) {
      size_t slash = rest.find('/');
      std::string_view part = rest.substr(0, slash);
      at = nullptr;
      for (auto* d : level)
        if (DefView::Name(*d) == part) {
          at = d;
          break;
        }
      if (!at) {
        err = "no object \"" + std::string(path) + "\" in this file";
        return nullptr;
      }
      if (slash == std::string_view::npos) return at;
      rest = rest.substr(slash + 1);
      level = DefView::Children(*at);
    }
  }
  bool FindObject(std::string_view path, GameObject*& out, std::string& err) override {
    out = nullptr;
    return Walk(path, err) != nullptr;
  }
  bool FindComponent(std::string_view path, const std::function<bool(const Component*)>& isA, const char* typeName,
                     Component*& out, std::string& err) override {
    out = nullptr;
    const ObjectDef* d = Walk(path, err);
    if (!d) return false;
    for (auto* t : DefView::ComponentTypes(*d))
      if (TypeIsA(t, isA)) return true;
    err = "object \"" + std::string(path) + "\" has no " + typeName;
    return false;
  }

 private:
  std::vector<const ObjectDef*> roots_;
};

class Reader {
 public:
  Reader(std::string file, std::vector<ContentError>& errors) : file_(std::move(file)), errors_(errors) {}

  void Fail(const std::string& path, const std::string& msg) {
    if (++failures_ <= kMaxProblemsPerFile) errors_.push_back({file_, path, msg});
  }
  // The count of the problems past the cap, as the file's last line.
  void Finish() {
    if (failures_ > kMaxProblemsPerFile) errors_.push_back(MoreProblems(file_, failures_ - kMaxProblemsPerFile));
  }

  bool ReadVec(const json& j, const std::string& path, Vec3& out) {
    if (j.is_array() && (j.size() == 2 || j.size() == 3)) {
      for (auto& v : j)
        if (!v.is_number()) {
          Fail(path, "expected numbers");
          return false;
        }
      out = {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : 0.f};
      return true;
    }
    Fail(path, "expected [x, y] or [x, y, z], got " + JsonTypeName(j));
    return false;
  }

  void ReadObject(const json& j, const std::string& path, ObjectDef& out, int depth) {
    out.jsonPath = path;
    if (!j.is_object()) {
      Fail(path, "expected an object, got " + JsonTypeName(j));
      return;
    }
    if (depth > 64) {
      Fail(path, "objects nested too deeply");
      return;
    }
    for (auto& [key, v] : j.items()) {
      std::string p = path + "/" + key;
      if (key == "name") {
        if (v.is_string())
          out.name = v.get<std::string>();
        else
          Fail(p, "expected a string");
      } else if (key == "tag") {
        if (v.is_string())
          out.tag = v.get<std::string>();
        else
          Fail(p, "expected a string");
      } else if (key == "active") {
        if (v.is_boolean()) {
          out.active = v.get<bool>();
          out.hasActive = true;
        } else
          Fail(p, "expected a bool");
      } else if (key == "position") {
        out.hasPosition = ReadVec(v, p, out.position);
      } else if (key == "rotation") {
        if (v.is_number()) {
          out.rotation = v.get<float>();
          out.hasRotation = true;
        } else
          Fail(p, "expected a number");
      } else if (key == "scale") {
        if (v.is_number()) {
          out.scale = {v.get<float>(), v.get<float>()};
          out.hasScale = true;
        } else {
          Vec3 s;
          if (ReadVec(v, p, s)) {
            out.scale = s.xy();
            out.hasScale = true;
          }
        }
      } else if (key == "prefab") {
        if (!v.is_string()) {
          Fail(p, "expected a resource path");
          continue;
        }
        std::string prefabPath = v.get<std::string>();
        if (prefabPath == file_ || std::find(stack().begin(), stack().end(), prefabPath) != stack().end()) {
          Fail(p, "prefab \"" + prefabPath + "\" contains itself");
          continue;
        }
        auto tpl = Resources::Load(prefabPath);
        if (!tpl)
          Fail(p, "prefab \"" + prefabPath + "\" is missing or malformed");
        else if (tpl->roots.size() != 1)
          Fail(p, "prefab \"" + prefabPath + "\" must have exactly one root object");
        else
          out.prefab = tpl;
      } else if (key == "components") {
        if (!v.is_array()) {
          Fail(p, "expected an array");
          continue;
        }
        for (size_t i = 0; i < v.size(); ++i) ReadComponent(v[i], p + "/" + std::to_string(i), out);
      } else if (key == "children") {
        if (!v.is_array()) {
          Fail(p, "expected an array");
          continue;
        }
        out.children.resize(v.size());
        for (size_t i = 0; i < v.size(); ++i)
          ReadObject(v[i], p + "/" + std::to_string(i), out.children[i], depth + 1);
      } else {
        Fail(p, "unknown key \"" + key +
                    "\" (name, active, tag, position, rotation, scale, prefab, components, children)");
      }
    }
  }

  void ReadComponent(const json& j, const std::string& path, ObjectDef& obj) {
    if (!j.is_object()) {
      Fail(path, "expected a component object");
      return;
    }
    if (!j.contains("type") || !j["type"].is_string()) {
      Fail(path, "component without \"type\"");
      return;
    }
    std::string type = j["type"].get<std::string>();
    const TypeEntry* t = ComponentRegistry::Get().Find(type);
    if (!t || !t->is) {
      Fail(path + "/type", "unknown component type \"" + type + "\"");
      return;
    }
    if (!t->create) {
      Fail(path + "/type", "component type \"" + type + "\" cannot be created from content");
      return;
    }
    ComponentDef c;
    c.type = t;
    c.jsonPath = path;
    c.fields = json::object();
    for (auto& [key, v] : j.items()) {
      if (key == "type") continue;
      if (key == "enabled") {
        if (v.is_boolean())
          c.enabled = v.get<bool>();
        else
          Fail(path + "/enabled", "expected a bool");
        continue;
      }
      if (!t->FindField(key)) {
        Fail(path + "/" + key, "unknown field \"" + key + "\" of " + type);
        continue;
      }
      c.fields[key] = v;
    }
    obj.components.push_back(std::move(c));
  }

  // Checks every field value and reference against the definitions.
  void CheckFields(const ObjectDef& d, DefContext& ctx) {
    for (auto& c : d.components) {
      auto scratch = c.type->create();
      for (auto& [key, v] : c.fields.items()) {
        const FieldEntry* f = c.type->FindField(key);
        std::string err;
        if (!f->read(scratch.get(), v, ctx, err)) Fail(c.jsonPath + "/" + key, err);
      }
      // Required references must be given (null does not count), unless the prefab this merges into
      // gives them and this file leaves them alone.
      for (const TypeEntry* t = c.type; t; t = t->base())
        for (auto& f : t->fields) {
          if (!f.required) continue;
          auto given = [&](const nlohmann::json& fields) {
            return fields.contains(f.name) && !fields[f.name].is_null();
          };
          bool ok = given(c.fields);
          if (d.prefab && !c.fields.contains(f.name))
            for (auto& pc : d.prefab->roots[0].components) ok = ok || (pc.type == c.type && given(pc.fields));
          if (!ok) Fail(c.jsonPath, "missing required reference \"" + f.name + "\" of " + c.type->name);
        }
    }
    for (auto& ch : d.children) CheckFields(ch, ctx);
  }

  static std::vector<std::string>& stack() {
    thread_local std::vector<std::string> s;  // files being read, for prefab cycles
    return s;
  }

 private:
  std::string file_;
  std::vector<ContentError>& errors_;
  size_t failures_ = 0;
};

size_t LineOf(const std::string& text, size_t byte) {
  return static_cast<size_t>(
             std::count(text.begin(), text.begin() + static_cast<long>(std::min(byte, text.size())), '\n')) +
         1;
}

}  // namespace

std::shared_ptr<const Template> Resources::LoadUncached(std::string_view resourcePath,
                                                        std::vector<ContentError>& errors) {
  std::string file(resourcePath);
  size_t before = errors.size();
  std::string err;
  auto path = ResolvePath(resourcePath, ".json", err);
  if (!path) {
    errors.push_back({file, "", err});
    return nullptr;
  }
  std::ifstream in(*path, std::ios::binary);
  if (!in) {
    errors.push_back({file, "", "no such content file (" + path->string() + ")"});
    return nullptr;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  std::string text = ss.str();
  json j;
  try {
    j = json::parse(text);
  } catch (const json::parse_error& e) {
    errors.push_back(
        {file, "", "JSON syntax error at line " + std::to_string(LineOf(text, e.byte)) + ": " + e.what()});
    return nullptr;
  }

  auto tpl = std::make_shared<Template>();
  tpl->path = file;
  Reader reader(file, errors);
  Reader::stack().push_back(file);
  if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array()) {
    reader.Fail("", "expected an object with an \"objects\" array");
  } else {
    // "generated" names the tool that writes the file (so a hand edit is not lost to its next run).
    for (auto& [key, v] : j.items()) {
      if (key == "generated" && !v.is_string())
        reader.Fail("/generated", "expected a string naming the tool that writes the file");
      else if (key != "objects" && key != "comment" && key != "generated")
        reader.Fail("/" + key, "unknown key \"" + key + "\"");
    }
    auto& objs = j["objects"];
    tpl->roots.resize(objs.size());
    for (size_t i = 0; i < objs.size(); ++i)
      reader.ReadObject(objs[i], "/objects/" + std::to_string(i), tpl->roots[i], 0);
    if (errors.size() == before) {
      std::vector<const ObjectDef*> roots;
      for (auto& r : tpl->roots) roots.push_back(&r);
      DefContext ctx(roots);
      for (auto& r : tpl->roots) reader.CheckFields(r, ctx);
    }
  }
  reader.Finish();
  Reader::stack().pop_back();
  if (errors.size() != before) return nullptr;
  return tpl;
}

std::shared_ptr<const Template> Resources::Load(std::string_view resourcePath) {
  {
    std::lock_guard lock(CacheMutex());
    auto it = Cache().find(resourcePath);
    if (it != Cache().end()) return it->second;
  }
  // A file the reader has in hand is read here again rather than waited for: the reader runs only
  // in the time frames leave, and on a busy core that can be a long wait for the frame asking.
  std::vector<ContentError> errors;
  auto tpl = LoadUncached(resourcePath, errors);
  for (auto& e : errors) log::Error("CONTENT: {}", e.ToString());
  if (tpl) {
    std::lock_guard lock(CacheMutex());
    return Cache().emplace(std::string(resourcePath), tpl).first->second;
  }
  return tpl;
}

std::shared_ptr<const Template> Resources::Cached(std::string_view resourcePath) {
  std::lock_guard lock(CacheMutex());
  auto it = Cache().find(resourcePath);
  return it != Cache().end() ? it->second : nullptr;
}

namespace {

void VisitTexts(const nlohmann::json& value, const std::function<void(const std::string&)>& visit) {
  if (value.is_string()) {
    visit(value.get_ref<const std::string&>());
  } else if (value.is_structured()) {
    for (const auto& v : value) VisitTexts(v, visit);
  }
}

void VisitTexts(const ObjectDef& def, const std::function<void(const std::string&)>& visit) {
  if (def.prefab) Resources::ForEachText(*def.prefab, visit);
  for (const ComponentDef& c : def.components) VisitTexts(c.fields, visit);
  for (const ObjectDef& child : def.children) VisitTexts(child, visit);
}

}  // namespace

void Resources::ForEachText(const Template& tpl, const std::function<void(const std::string&)>& visit) {
  for (const ObjectDef& root : tpl.roots) VisitTexts(root, visit);
}

namespace {

// Detached components have no objects to point at.
class NoObjects : public ReadContext {
 public:
  bool FindObject(std::string_view, GameObject*&, std::string& err) override {
    err = "no objects";
    return false;
  }
  bool FindComponent(std::string_view, const std::function<bool(const Component*)>&, const char*, Component*&,
                     std::string& err) override {
    err = "no objects";
    return false;
  }
};

void AddLayers(const ObjectDef& def, std::vector<const ObjectDef*>& layers) {
  if (def.prefab && !def.prefab->roots.empty()) AddLayers(def.prefab->roots[0], layers);
  layers.push_back(&def);
}

}  // namespace

std::vector<const ObjectDef*> Resources::DefLayers(const ObjectDef& def) {
  std::vector<const ObjectDef*> layers;
  AddLayers(def, layers);
  return layers;
}

Resources::DefValues Resources::ObjectValues(const std::vector<const ObjectDef*>& layers) {
  DefValues v;
  for (const ObjectDef* d : layers) {
    if (d->hasActive) v.active = d->active;
    if (d->hasScale) v.scale = d->scale;
    if (d->hasRotation) v.rotation = d->rotation;
  }
  return v;
}

std::unique_ptr<Component> Resources::ReadDetached(const std::vector<const ObjectDef*>& layers,
                                                   std::type_index type) {
  std::unique_ptr<Component> made;
  bool enabled = true;
  NoObjects none;
  for (const ObjectDef* def : layers)
    for (const ComponentDef& c : def->components) {
      if (!c.type || c.type->type != type || !c.type->create) continue;
      if (!made) made = c.type->create();
      enabled = c.enabled;
      for (auto& [key, value] : c.fields.items()) {
        std::string err;
        if (const FieldEntry* f = c.type->FindField(key)) f->read(made.get(), value, none, err);
      }
    }
  if (!enabled) made.reset();
  return made;
}

void Resources::FinishPreloads() { Preloads().Stop(); }

void Resources::OnPreloadTaken(std::function<void(const std::string&)> taken) {
  std::lock_guard lock(CacheMutex());
  Preloads().taken = std::move(taken);
}

void Resources::Preload(std::vector<std::string> resourcePaths) {
  if (!ThreadsAvailable()) return;  // each Load reads its file when it comes
  Preloading& p = Preloads();
  {
    std::lock_guard lock(CacheMutex());
    p.waiting.insert(p.waiting.end(), resourcePaths.begin(), resourcePaths.end());
    if (!p.worker.joinable()) p.worker = std::thread([&p] { p.Run(); });
  }
  p.wake.notify_one();
}

// ---- building objects ---------------------------------------------------------------------------

// Named rather than anonymous: Instantiator holds these, and it cannot be file-local itself, since
// GameObject and Component name it as their friend.
namespace building {

class ObjectContext : public ReadContext {
 public:
  ObjectContext(std::vector<const ObjectDef*> defs, std::vector<GameObject*> objs)
      : defs_(std::move(defs)), objs_(std::move(objs)) {}

  GameObject* Walk(std::string_view path, std::string& err) {
    std::vector<const ObjectDef*> defs = defs_;
    std::vector<GameObject*> objs = objs_;
    std::string_view rest = path;
    while (true) {
      size_t slash = rest.find('/');
      std::string_view part = rest.substr(0, slash);
      size_t found = defs.size();
      for (size_t i = 0; i < defs.size(); ++i)
        if (DefView::Name(*defs[i]) == part) {
          found = i;
          break;
        }
      if (found == defs.size() || found >= objs.size()) {
        err = "no object \"" + std::string(path) + "\"";
        return nullptr;
      }
      GameObject* o = objs[found];
      if (slash == std::string_view::npos) return o;
      rest = rest.substr(slash + 1);
      defs = DefView::Children(*defs[found]);
      objs.clear();
      for (auto& ch : o->children()) objs.push_back(ch.get());
    }
  }
  bool FindObject(std::string_view path, GameObject*& out, std::string& err) override {
    out = Walk(path, err);
    return out != nullptr;
  }
  bool FindComponent(std::string_view path, const std::function<bool(const Component*)>& isA, const char* typeName,
                     Component*& out, std::string& err) override {
    GameObject* o = Walk(path, err);
    if (!o) return false;
    for (auto& c : o->components())
      if (isA(c.get())) {
        out = c.get();
        return true;
      }
    err = "object \"" + std::string(path) + "\" has no " + typeName;
    return false;
  }

 private:
  std::vector<const ObjectDef*> defs_;
  std::vector<GameObject*> objs_;
};

struct PendingFields {
  Component* component;
  const ComponentDef* def;
  std::shared_ptr<ObjectContext> scope;
};

}  // namespace building

using building::ObjectContext;

class Instantiator {
 public:
  // Builds the object tree of `def` (no life-cycle calls yet). Field values are queued, resolved in
  // the scope of the file that wrote them.
  std::unique_ptr<GameObject> Build(const ObjectDef& def, const std::shared_ptr<ObjectContext>& scope) {
    const ObjectDef* base = def.prefab ? &def.prefab->roots[0] : nullptr;
    std::unique_ptr<GameObject> obj;
    std::shared_ptr<ObjectContext> inner;
    if (base) {
      inner = std::make_shared<ObjectContext>(std::vector<const ObjectDef*>{base}, std::vector<GameObject*>{});
      obj = Build(*base, inner);
      *inner = ObjectContext({base}, {obj.get()});
      if (!def.name.empty()) obj->name = def.name;
      if (def.hasActive) obj->activeSelf_ = def.active;
      if (def.hasPosition) obj->transform_.localPosition = def.position;
      if (def.hasRotation) obj->transform_.localRotation = def.rotation;
      if (def.hasScale) obj->transform_.localScale = def.scale;
      if (!def.tag.empty()) obj->tag = def.tag;
    } else {
      obj = std::make_unique<GameObject>(def.name);
      obj->activeSelf_ = def.active;
      obj->tag = def.tag;
      obj->transform_.localPosition = def.position;
      obj->transform_.localRotation = def.rotation;
      obj->transform_.localScale = def.scale;
    }
    for (auto& cdef : def.components) {
      Component* target = nullptr;
      if (base)
        for (auto& c : obj->components_)
          if (c->type_ == cdef.type) {
            target = c.get();
            break;
          }
      if (!target) {
        auto c = cdef.type->create();
        c->type_ = cdef.type;
        c->gameObject_ = obj.get();
        target = c.get();
        obj->components_.push_back(std::move(c));
        ++obj->componentChanges_;
        if (target->worldDrawn_) obj->CountWorldDrawn(1);
        World().Track(target);
      }
      target->enabled_ = cdef.enabled;
      pending_.push_back({target, &cdef, scope});
    }
    for (auto& chdef : def.children) {
      auto ch = Build(chdef, scope);
      ch->parent_ = obj.get();
      obj->CountWorldDrawn(ch->worldDrawnBelow_);
      obj->children_.push_back(std::move(ch));
    }
    return obj;
  }

  void ApplyFields() {
    for (auto& p : pending_)
      for (auto& [key, v] : p.def->fields.items()) {
        std::string err;
        const FieldEntry* f = p.def->type->FindField(key);
        if (f && !f->read(p.component, v, *p.scope, err))
          log::Error("CONTENT: {}: {}: {}", p.def->jsonPath, key, err);  // checked at load; not expected
      }
    pending_.clear();
  }

 private:
  std::vector<building::PendingFields> pending_;
};

static std::vector<std::unique_ptr<GameObject>> BuildAll(const Template& tpl, size_t onlyFirst) {
  Instantiator inst;
  std::vector<const ObjectDef*> defs;
  for (auto& r : tpl.roots) defs.push_back(&r);
  auto scope = std::make_shared<ObjectContext>(defs, std::vector<GameObject*>{});
  std::vector<std::unique_ptr<GameObject>> built;
  std::vector<GameObject*> raws;
  for (size_t i = 0; i < tpl.roots.size() && i < onlyFirst; ++i) {
    built.push_back(inst.Build(tpl.roots[i], scope));
    raws.push_back(built.back().get());
  }
  *scope = ObjectContext(defs, raws);
  inst.ApplyFields();
  return built;
}

GameObject* Resources::Instantiate(const Template& tpl, Transform* parent) {
  if (tpl.roots.empty()) return nullptr;
  GameObject* raw = GameObject::Attach(std::move(BuildAll(tpl, 1)[0]), parent);
  raw->RefreshActivation();
  return raw;
}

GameObject* Resources::Instantiate(const Template& tpl, Vec3 position, float rotation, Transform* parent) {
  if (tpl.roots.empty()) return nullptr;
  GameObject* raw = GameObject::Attach(std::move(BuildAll(tpl, 1)[0]), parent);
  // Position and rotation are world values, set before any life-cycle call sees the object.
  raw->transform().SetPosition(position);
  raw->transform().SetRotation(rotation);
  raw->RefreshActivation();
  return raw;
}

void Resources::InstantiateAll(const Template& tpl, Scene& scene) {
  auto built = BuildAll(tpl, tpl.roots.size());
  std::vector<GameObject*> raws;
  for (auto& b : built) raws.push_back(scene.AddRoot(std::move(b)));
  for (auto* r : raws)
    if (r->alive() && r->activeSelf()) r->RefreshActivation();
}

}  // namespace engine

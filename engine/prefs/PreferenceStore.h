#pragma once
// The persistent key-value preference store: string keys, string values. Each Set is durable on its
// own (the SQLite store commits it as one transaction).
#include <map>
#include <optional>
#include <string>

namespace engine {

class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;
  virtual bool Has(const std::string& key) = 0;
  virtual std::optional<std::string> Get(const std::string& key) = 0;
  // Returns false (and logs) when the value could not be stored.
  virtual bool Set(const std::string& key, const std::string& value) = 0;
  virtual bool Delete(const std::string& key) = 0;
};

// For tests and as the fallback when the store's file cannot be used.
class InMemoryPreferenceStore : public PreferenceStore {
 public:
  bool Has(const std::string& key) override { return values.count(key) > 0; }
  std::optional<std::string> Get(const std::string& key) override {
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
  }
  bool Set(const std::string& key, const std::string& value) override {
    values[key] = value;
    return true;
  }
  bool Delete(const std::string& key) override {
    values.erase(key);
    return true;
  }

  std::map<std::string, std::string> values;
};

}  // namespace engine

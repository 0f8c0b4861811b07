#pragma once
// The record ⇄ XML text form of the saved records. A record lists its fields with VisitFields; the
// writer turns them into the stored text, one element per field in field order:
//
//   <?xml version="1.0" encoding="utf-16"?>
//   <PlayerData xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
//     <TotalHint>2</TotalHint>
//     ...
//   </PlayerData>
//
// (no line break after the end tag; an absent text field has no element, an empty one is
// `<Name />`; a record without fields is `<Name xmlns:xsi=".." xmlns:xsd=".." />`).
// Reading starts from the record's defaults and takes each element that can be read; anything that
// cannot be read is reported in `problems` and leaves its field at the default. So is everything
// the record does not read (an unknown element, an attribute, a second root element, an earlier
// copy of a repeated element), since the next save would drop it unseen; a number outside its
// field's range is clamped into it, and a text loses the characters XML cannot carry, so that what
// was read can always be written back.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/DeviceLanguage.h"
#include "persistence/IntRange.h"

namespace game {

class RecordWriter {
 public:
  explicit RecordWriter(const char* recordName);
  void operator()(const char* name, int32_t value, IntRange = {});
  void operator()(const char* name, bool value);
  void operator()(const char* name, const std::optional<std::string>& value);
  void operator()(const char* name, DeviceLanguage value);
  // The text, or nullopt with `error` set (a value XML cannot carry).
  std::optional<std::string> Finish();
  std::string error;

 private:
  void Element(const char* name, const std::string& escapedValue);
  std::string root_;
  std::string body_;
};

class RecordReader {
 public:
  RecordReader(std::string_view text, const char* recordName);
  ~RecordReader();
  void operator()(const char* name, int32_t& value, IntRange range = {});
  void operator()(const char* name, bool& value);
  void operator()(const char* name, std::optional<std::string>& value);
  void operator()(const char* name, DeviceLanguage& value);
  // After every field: reports what no field read.
  void ReportUnread();
  std::vector<std::string> problems;

 private:
  struct Impl;
  // The text of the element that sets this field, if one can be used.
  std::optional<std::string> FieldText(const char* name);
  std::unique_ptr<Impl> impl_;
};

struct Helper {
  template <class T>
  static std::optional<std::string> Serialize(T record, std::string& error) {
    RecordWriter w(T::kRecordName);
    record.VisitFields(w);
    auto text = w.Finish();
    error = w.error;
    return text;
  }
  template <class T>
  static T Deserialize(std::string_view text, std::vector<std::string>& problems) {
    T record;
    RecordReader r(text, T::kRecordName);
    record.VisitFields(r);
    r.ReportUnread();
    problems = std::move(r.problems);
    return record;
  }
};

}  // namespace game

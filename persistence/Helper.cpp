/*
 * Writes a record as XML text and reads it back, one element per visited field. When writing, each
 * field call appends to a body string, and Finish wraps that body in the declaration and root, or
 * gives nothing after an error. When reading, the constructor parses the whole text, and each
 * field call looks up its element by name and changes the value only if the element can be used.
 * ReportUnread has to come last, because it compares the document with the names those calls asked
 * for.
 */
#include "persistence/Helper.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <pugixml.hpp>

namespace game {

namespace {

constexpr const char* kDeclaration = "<?xml version=\"1.0\" encoding=\"utf-16\"?>";
constexpr const char* kNamespaces =
    " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"";

// Element text with the standard escapes. A carriage return is written as a character reference so
// that it survives the line-end normalisation of the reader. Other control characters cannot be
// carried by XML 1.0 at all.
bool CannotBeWritten(unsigned char c) { return c < 0x20 && c != '\t' && c != '\n' && c != '\r'; }

// On a false return, out holds only the part before the bad character and must not be used. Bytes
// of 0x80 and up, the parts of longer UTF-8 characters, pass through unchanged.
bool EscapeText(const std::string& in, std::string& out, std::string& error) {
  out.clear();
  for (unsigned char c : in) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '\r':
        out += "&#xD;";
        break;
      default:
        if (CannotBeWritten(c)) {
          error = fmt::format("character 0x{:02X} cannot be written in XML", c);
          return false;
        }
        out += static_cast<char>(c);
    }
  }
  return true;
}

bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The result points into the caller's text and is valid only as long as that text is.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsXmlSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsXmlSpace(s.back())) s.remove_suffix(1);
  return s;
}

// Plain decimal with an optional sign, within 32 bits.
bool ParseInt32(std::string_view s, int32_t& out) {
  s = Trim(s);
  if (s.empty()) return false;
  size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
  // A sign with no digits is not a number.
  if (i == s.size()) return false;
  long long v = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    v = v * 10 + (s[i] - '0');
    // The limit is one above INT32_MAX so that 2147483648 can still become -2147483648 once the
    // sign is applied; without a minus it fails the range check below. Testing at each digit also
    // keeps v far from overflowing, however long the input is.
    if (v > static_cast<long long>(INT32_MAX) + 1) return false;
  }
  if (s[0] == '-') v = -v;
  if (v < INT32_MIN || v > INT32_MAX) return false;
  out = static_cast<int32_t>(v);
  return true;
}

}  // namespace

// ---- writing ------------------------------------------------------------------------------------

RecordWriter::RecordWriter(const char* recordName) : root_(recordName) {}

// The value goes in as it is, so a caller with free text must run EscapeText first. Numbers,
// booleans and language names contain nothing to escape.
void RecordWriter::Element(const char* name, const std::string& escapedValue) {
  body_ += fmt::format("\n  <{0}>{1}</{0}>", name, escapedValue);
}

// The range is accepted so that one VisitFields can serve both writer and reader; writing neither
// checks nor clamps.
void RecordWriter::operator()(const char* name, int32_t value, IntRange) { Element(name, std::to_string(value)); }
void RecordWriter::operator()(const char* name, bool value) { Element(name, value ? "true" : "false"); }

void RecordWriter::operator()(const char* name, const std::optional<std::string>& value) {
  if (!value) return;
  if (value->empty()) {
    body_ += fmt::format("\n  <{} />", name);
    return;
  }
  std::string escaped, err;
  if (!EscapeText(*value, escaped, err)) {
    // Only the first error is kept, and the remaining fields are still visited.
    if (error.empty()) error = fmt::format("{}: {}", name, err);
    return;
  }
  Element(name, escaped);
}

void RecordWriter::operator()(const char* name, DeviceLanguage value) {
  std::string_view n = DeviceLanguageName(value);
  if (n.empty()) {
    if (error.empty()) error = fmt::format("{}: {} is not a language code", name, static_cast<int32_t>(value));
    return;
  }
  Element(name, std::string(n));
}

std::optional<std::string> RecordWriter::Finish() {
  // One bad field withholds the whole text, so a record is not stored with that field silently
  // missing.
  if (!error.empty()) return std::nullopt;
  // A record whose fields are all absent texts ends up here too.
  if (body_.empty()) return fmt::format("{}\n<{}{} />", kDeclaration, root_, kNamespaces);
  return fmt::format("{}\n<{}{}>{}\n</{}>", kDeclaration, root_, kNamespaces, body_, root_);
}

// ---- reading ------------------------------------------------------------------------------------

struct RecordReader::Impl {
  pugi::xml_document doc;
  // Stays null when there is no root element or its name is wrong; each field call then leaves its
  // value alone and ReportUnread returns at once.
  pugi::xml_node root;
  bool complete = true;                 // false: the text breaks off or is malformed after some elements
  std::vector<std::string> fieldNames;  // every field asked for, read or not
};

namespace {

// The root's namespace declarations are part of the stored form; any other attribute is not.
bool IsNamespaceDeclaration(std::string_view attribute) {
  // Searching back from position 0 tests the prefix only: "xmlns:xsi" passes, "a:xmlns:" does not.
  return attribute == "xmlns" || attribute.rfind("xmlns:", 0) == 0;
}

std::string Shorten(std::string_view text) {
  text = Trim(text);
  // Longer text becomes 37 bytes plus three dots, which is 40 again.
  if (text.size() <= 40) return std::string(text);
  return std::string(text.substr(0, 37)) + "...";
}

}  // namespace

RecordReader::RecordReader(std::string_view text, const char* recordName) : impl_(std::make_unique<Impl>()) {
  // The bytes are read as UTF-8 whatever encoding the declaration names.
  pugi::xml_parse_result res =
      impl_->doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  pugi::xml_node root = impl_->doc.document_element();
  // An error does not end the reading: pugixml keeps the part of the tree built before it, and
  // fields in that part can still be recovered.
  if (!res) {
    problems.push_back(fmt::format("malformed XML at offset {}: {}", res.offset, res.description()));
    impl_->complete = false;
  }
  if (!root) {
    // After a parse error the cause is already in the list, so a missing root is reported only for
    // text that parsed.
    if (res) problems.push_back("no root element");
    return;
  }
  if (std::string_view(root.name()) != recordName) {
    problems.push_back(fmt::format("the root element is <{}>, expected <{}>", root.name(), recordName));
    return;
  }
  impl_->root = root;
}

RecordReader::~RecordReader() = default;

std::optional<std::string> RecordReader::FieldText(const char* name) {
  if (!impl_->root) return std::nullopt;
  // Noted before the lookup, so an element that is found but cannot be used still counts as a
  // known field in ReportUnread.
  impl_->fieldNames.emplace_back(name);
  pugi::xml_node found;
  // If the text breaks off inside the second of two copies, the first has a following node and is
  // taken, the second is reported, and the first one's value is used.
  for (pugi::xml_node c = impl_->root.child(name); c; c = c.next_sibling(name)) {
    // In a text that breaks off, an element counts only when its end tag was read, which the node
    // that follows it shows; the last one may have been cut short.
    if (!impl_->complete && !c.next_sibling()) {
      problems.push_back(fmt::format("<{}>: the text breaks off inside this element", name));
      break;
    }
    found = c;  // a later element of the same name wins, as it would when read in order
  }
  if (!found) return std::nullopt;
  for (pugi::xml_attribute a : found.attributes())
    problems.push_back(
        fmt::format("<{}>: the attribute {}=\"{}\" is not read", name, a.name(), Shorten(a.value())));
  for (pugi::xml_node inner : found.children())
    if (inner.type() == pugi::node_element)
      problems.push_back(fmt::format("<{}>: the element <{}> inside it is not read", name, inner.name()));
  // An empty element gives an empty string, not nullopt, so a text field becomes empty instead of
  // keeping its default.
  return std::string(found.text().get());
}

void RecordReader::operator()(const char* name, int32_t& value, IntRange range) {
  auto text = FieldText(name);
  if (!text) return;
  int32_t read = 0;
  if (!ParseInt32(*text, read)) {
    problems.push_back(fmt::format("<{}>: \"{}\" is not a 32-bit integer", name, *text));
    return;
  }
  // With a range of 0 to 10, a stored 12 becomes 10 and is reported; the default is not used.
  value = std::clamp(read, range.min, range.max);
  if (value != read)
    problems.push_back(
        fmt::format("<{}>: {} is outside {} … {}; {} is used", name, read, range.min, range.max, value));
}

void RecordReader::operator()(const char* name, bool& value) {
  auto text = FieldText(name);
  if (!text) return;
  // Reading accepts 1 and 0 besides the words the writer uses, but "True" with a capital is
  // reported.
  std::string_view t = Trim(*text);
  if (t == "true" || t == "1")
    value = true;
  else if (t == "false" || t == "0")
    value = false;
  else
    problems.push_back(fmt::format("<{}>: \"{}\" is not true or false", name, *text));
}

void RecordReader::operator()(const char* name, std::optional<std::string>& value) {
  auto text = FieldText(name);
  if (!text) return;
  size_t before = text->size();
  // A control character can get in through a numeric character reference. If it stayed, EscapeText
  // would refuse it and the next save would give no text. Blanks around the text are kept, unlike
  // in the other field types.
  std::erase_if(*text, [](char c) { return CannotBeWritten(static_cast<unsigned char>(c)); });
  if (text->size() != before)
    problems.push_back(fmt::format("<{}>: {} control character{} that XML cannot carry dropped", name,
                                   before - text->size(), before - text->size() == 1 ? "" : "s"));
  value = std::move(*text);
}

void RecordReader::ReportUnread() {
  pugi::xml_node root = impl_->root;
  if (!root) return;
  const char* record = root.name();
  for (pugi::xml_attribute a : root.attributes())
    if (!IsNamespaceDeclaration(a.name()))
      problems.push_back(
          fmt::format("<{}>: the attribute {}=\"{}\" is not read", record, a.name(), Shorten(a.value())));
  auto isField = [&](std::string_view n) {
    return std::find(impl_->fieldNames.begin(), impl_->fieldNames.end(), n) != impl_->fieldNames.end();
  };
  // Names already reported. With three copies of an element the first is reported, the second
  // finds its name here, and the third has no later copy, so one problem is added.
  std::vector<std::string> repeated;
  for (pugi::xml_node c : root.children()) {
    if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) {
      if (!Trim(c.value()).empty())
        problems.push_back(
            fmt::format("<{}>: the text \"{}\" between its elements is not read", record, Shorten(c.value())));
      continue;
    }
    if (c.type() != pugi::node_element) continue;  // comments and processing instructions carry no data
    if (!isField(c.name())) {
      problems.push_back(
          fmt::format("<{}>: the element <{}> is not one of its fields; it is not read", record, c.name()));
    } else if (c.next_sibling(c.name()) &&
               std::find(repeated.begin(), repeated.end(), c.name()) == repeated.end()) {
      repeated.emplace_back(c.name());
      problems.push_back(fmt::format("<{}> appears more than once; only the last one is read", c.name()));
    }
  }
  // The root is the first top-level element, so looking at the nodes after it is enough.
  for (pugi::xml_node n = root.next_sibling(); n; n = n.next_sibling())
    if (n.type() == pugi::node_element)
      problems.push_back(fmt::format("a second root element <{}> is not read", n.name()));
}

void RecordReader::operator()(const char* name, DeviceLanguage& value) {
  // The name is trimmed and must then match exactly; a code such as 10 is reported and leaves the
  // language as it was.
  auto text = FieldText(name);
  if (!text) return;
  if (auto lang = DeviceLanguageFromName(Trim(*text)))
    value = *lang;
  else
    problems.push_back(fmt::format("<{}>: \"{}\" is not a language name", name, *text));
}

}  // namespace game

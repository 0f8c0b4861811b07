// A change key tells texts apart by every byte and by their length, whatever their length is
// against the four-byte words they are written in.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/render/ChangeKey.h"

using engine::ChangeKey;

namespace {

// Whether a key that last held `before` (and a word after it) reads as changed when it holds `after`.
bool Changed(std::string_view before, std::string_view after) {
  ChangeKey key;
  key.Begin();
  key.Add(before), key.Add(7);
  key.End();
  key.Begin();
  key.Add(after), key.Add(7);
  return key.End();
}

TEST(ChangeKeyTest, TextsDifferByEveryByteAndTheirLength) {
  struct Case {
    std::string before, after;
    bool changed;
  };
  const Case cases[] = {
      {"", "", false},
      {"Level 12", "Level 12", false},
      {"How many eggs?", "How many eggs?", false},
      {"", std::string(1, '\0'), true},            // a zero byte is still a byte
      {"abc", std::string("abc\0", 4), true},      // padding is not text
      {"abcd", "abce", true},                      // the last byte of a full word
      {"Level 12", "Level 13", true},              // the last byte of the last word
      {"How many eggs?", "How many eggs!", true},  // the last byte of a padded word
      {"Tap", "Tap ", true},
      {"🐣", "🐥", true},
  };
  for (const Case& c : cases) EXPECT_EQ(Changed(c.before, c.after), c.changed) << c.before << " -> " << c.after;
}

// Each pass is compared with the one before in place and written over it from its first
// difference: wherever two passes differ the key tells, and what it keeps is the last pass exactly,
// so writing that pass once more reads as unchanged.
TEST(ChangeKeyTest, EachPassIsComparedWithTheOneBeforeAndKept) {
  using Values = std::vector<std::variant<int, std::string>>;
  auto pass = [](ChangeKey& key, const Values& values) {
    key.Begin();
    for (auto& v : values) std::visit([&](auto& x) { key.Add(x); }, v);
    return key.End();
  };
  struct Case {
    const char* what;
    Values before, after;
  };
  const Case cases[] = {
      {"shorter", {1, 2, 3}, {1, 2}},
      {"the first word", {1, 2, 3}, {9, 2, 3}},
      {"a middle word", {1, 2, 3, 4}, {1, 2, 9, 4}},
      {"the last word", {1, 2, 3}, {1, 2, 4}},
      {"a text's byte", {1, std::string("How many eggs?"), 2}, {1, std::string("How many eggs!"), 2}},
      {"a text's length", {std::string("abcd"), 5}, {std::string("abcde"), 5}},
      {"a text that ran out", {std::string("abcdefgh")}, {std::string("abcdefgh"), std::string("ijkl")}},
      {"after a text", {std::string("Level 12"), 3}, {std::string("Level 12"), 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ChangeKey key;
    EXPECT_TRUE(pass(key, c.before)) << "the first pass";
    EXPECT_FALSE(pass(key, c.before));
    EXPECT_TRUE(pass(key, c.after));
    EXPECT_FALSE(pass(key, c.after));
    EXPECT_TRUE(pass(key, c.before));
    EXPECT_FALSE(pass(key, c.before));
  }
}

// A plain block and texts written in one go are the very words written one after the other, for
// texts of every length against the words and for texts too long to go in one go.
TEST(ChangeKeyTest, APlainBlockAndTextsInOneGoAreTheWordsOneByOne) {
  struct Plain {
    float x;
    uint32_t n;
  };
  const std::string texts[] = {"", "a", "abc", "abcd", "abcde", "🐣", std::string(300, 'x')};
  for (const std::string& a : texts)
    for (const std::string& b : texts) {
      SCOPED_TRACE(a.substr(0, 8) + " | " + b.substr(0, 8));
      Plain v{1.5f, 7};
      ChangeKey key;
      key.Begin(), key.AddPlain(v), key.AddBytes(a), key.AddBytes(b), key.Add(9);
      key.End();
      key.Begin(), key.AddPlainAndBytes(v, a, b), key.Add(9);
      EXPECT_FALSE(key.End());
      std::string other = b.empty() ? "z" : b.substr(0, b.size() - 1) + '#';
      key.Begin(), key.AddPlainAndBytes(v, a, other), key.Add(9);
      EXPECT_TRUE(key.End());
      key.Begin(), key.AddPlain(v), key.AddBytes(a), key.AddBytes(other), key.Add(9);
      EXPECT_FALSE(key.End());
    }
}

TEST(ChangeKeyTest, AnUnknownValueOrInvalidateReadsAsChanged) {
  ChangeKey key;
  key.Begin(), key.Add(1), key.End();
  key.Begin(), key.Add(1), key.AddUnknown();
  EXPECT_FALSE(key.same());
  EXPECT_TRUE(key.End());
  key.Begin(), key.Add(1);
  EXPECT_TRUE(key.same());
  EXPECT_FALSE(key.End());
  key.Invalidate();
  key.Begin(), key.Add(1);
  EXPECT_FALSE(key.same());
  EXPECT_TRUE(key.End());
}

}  // namespace

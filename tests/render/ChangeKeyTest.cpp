// A change key tells texts apart by every byte and by their length, whatever their length is
// against the four-byte words they are written in.
#include <gtest/gtest.h>

#include <string>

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

}  // namespace

// The command line: what each flag sets, and the flags that are refused (the program then prints the
// usage and exits 2).
#include <gtest/gtest.h>

#include "app/LevelProfile.h"
#include "app/StartOptions.h"

using game::StartOptions;

namespace {

// Puts a program name in front, because ParseStartOptions takes its arguments as main does, with
// the flags from index 1. The list is taken by value, so the insertion leaves the caller's own
// list as it was.
bool Parse(std::vector<const char*> args, StartOptions& o, std::string& err) {
  args.insert(args.begin(), "mindfold2");
  return game::ParseStartOptions(static_cast<int>(args.size()), args.data(), o, err);
}

TEST(StartOptionsTest, FlagsSetTheirFields) {
  StartOptions o;
  std::string err;
  // Both spellings of a value are covered here: --lang=Japanese joins it with an equals sign,
  // while the other flags take it from the next argument.
  ASSERT_TRUE(
      Parse({"--screenshot", "out/a.png", "--scene", "GameScene", "--level", "12", "--lang=Japanese", "--frames",
             "5", "--size", "720x1280", "--data-dir", "/tmp/d", "--reset", "--ads-fill", "fail:3"},
            o, err))
      << err;
  EXPECT_EQ(o.screenshot, "out/a.png");
  EXPECT_EQ(o.scene, "GameScene");
  EXPECT_EQ(o.level, 12);
  EXPECT_EQ(o.lang, "Japanese");
  EXPECT_EQ(o.frames, 5);
  EXPECT_EQ(o.width, 720);
  EXPECT_EQ(o.height, 1280);
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_TRUE(o.reset);
  EXPECT_EQ(o.adsFill, "fail:3");
  // The same o still holds 5 frames and 720x1280 from the parse above, so an empty command line
  // has to put back 30 and 1080x1920 itself.
  ASSERT_TRUE(Parse({}, o, err));
  EXPECT_EQ(o.frames, 30) << "defaults come back for each parse";
  EXPECT_EQ(o.width, 1080);
  EXPECT_EQ(o.height, 1920);
  EXPECT_TRUE(o.screenshot.empty());
  EXPECT_FALSE(o.monkey);

  // --headless is accepted beside --monkey, though on its own it is refused in the next test.
  ASSERT_TRUE(Parse({"--monkey", "42", "--events=500", "--headless"}, o, err)) << err;
  EXPECT_TRUE(o.monkey);
  EXPECT_EQ(o.monkeySeed, 42u);
  EXPECT_EQ(o.monkeyEvents, 500);
  EXPECT_TRUE(o.headless);

  // Here --size is allowed without --screenshot because of --profile; the same line without
  // --profile is refused below.
  ASSERT_TRUE(Parse({"--autoplay", "--headless", "--profile", "--size", "540x960"}, o, err)) << err;
  EXPECT_TRUE(o.profile);
  EXPECT_EQ(o.width, 540) << "the profile draws at --size";
  EXPECT_EQ(o.height, 960);
}

TEST(StartOptionsTest, BadFlagsAreRefusedWithAReason) {
  struct Case {
    // Never empty, since the failure messages read args[0].
    std::vector<const char*> args;
    const char* reason;  // part of the message
  };
  // Cases about a bad --size or --frames value also pass --screenshot, so that the value is the
  // only thing wrong; a good value without it, as in --frames 10, is refused for the missing
  // companion.
  const Case cases[] = {
      {{"--bogus"}, "unknown option \"--bogus\""},
      {{"-x"}, "unknown option"},
      {{"--level"}, "--level needs"},
      {{"--level", "0"}, "--level needs"},
      {{"--level", "3a"}, "\"3a\""},
      {{"--level", "-2"}, "--level needs"},
      {{"--screenshot"}, "--screenshot needs"},
      {{"--screenshot", "a.png", "--size", "1080"}, "--size needs"},
      {{"--screenshot", "a.png", "--size", "0x100"}, "--size needs"},
      {{"--screenshot", "a.png", "--size", "100x99999"}, "--size needs"},
      {{"--screenshot", "a.png", "--frames", "many"}, "--frames needs"},
      {{"--frames", "10"}, "go with --screenshot"},
      {{"--lang="}, "--lang needs"},
      {{"--reset=yes"}, "takes no value"},
      {{"--headless"}, "--headless goes with --autoplay"},
      {{"--autoplay", "--profile"}, "--profile goes with --autoplay --headless"},
      {{"--autoplay", "--headless", "--size", "540x960"}, "go with --screenshot"},
      {{"--autoplay", "--headless", "--profile=yes"}, "takes no value"},
      {{"--ads-fill", "sometimes"}, "--ads-fill needs"},
      {{"--ads-fill"}, "--ads-fill needs"},
      {{"--monkey"}, "--monkey needs a seed"},
      {{"--monkey", "x1"}, "--monkey needs a seed"},
      {{"--monkey", "1", "--events", "0"}, "--events needs"},
      {{"--events", "10"}, "--events goes with --monkey"},
      {{"--monkey", "1", "--autoplay"}, "cannot be combined"},
  };
  for (const Case& c : cases) {
    // Fresh for each case, so a reason left by an earlier one cannot satisfy the check.
    StartOptions o;
    std::string err;
    EXPECT_FALSE(Parse(c.args, o, err)) << c.args[0];
    EXPECT_NE(err.find(c.reason), std::string::npos) << c.args[0] << ": " << err;
  }
}

// The profile's spread: nearest-rank percentiles, so a p99 is a frame that really happened.
TEST(LevelProfileTest, SpreadIsMedianNearestRankP99AndMax) {
  using game::autoplay::LevelProfile;
  std::vector<double> none;
  LevelProfile::Spread s = LevelProfile::Of(none);
  EXPECT_EQ(s.max, 0);
  // With a single sample every rank falls on it, so the median and p99 are both 4.
  std::vector<double> one{4};
  s = LevelProfile::Of(one);
  EXPECT_EQ(s.median, 4);
  EXPECT_EQ(s.p99, 4);
  std::vector<double> hundred;
  for (int i = 100; i >= 1; --i) hundred.push_back(i);  // out of order on purpose
  hundred.push_back(1000);                              // one slow frame in 101
  s = LevelProfile::Of(hundred);
  // Sorted, the 101 samples are 1 to 100 and then 1000. The median is the 51st, which is 51; the
  // p99 rank is 0.99 * 101 = 99.99, rounded up to the 100th, which is 100. Only the maximum shows
  // the slow frame.
  EXPECT_EQ(s.median, 51);
  EXPECT_EQ(s.p99, 100) << "one frame in 101 is above the 99th percentile";
  EXPECT_EQ(s.max, 1000);
}

}  // namespace

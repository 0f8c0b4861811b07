// Dates of the daily check (both stored forms) and store page addresses.
#include <gtest/gtest.h>

#include "core/StorePage.h"
#include "monetization/CalendarDate.h"

using namespace game;

// The ISO form needs two-digit months and days; the slashed form is month first, takes single
// digits and carries a 12-hour time, which is checked and then dropped.
TEST(CalendarDate, ReadsBothStoredForms) {
  struct Case {
    const char* text;
    std::optional<CalendarDate> expected;
  };
  // "13:00:00 AM" is refused although the time never reaches the result. February 29 passes for
  // 2024, a leap year, and fails for 2023.
  const Case cases[] = {
      {"2019-05-10", CalendarDate{2019, 5, 10}},
      {"5/10/2019 12:00:00 AM", CalendarDate{2019, 5, 10}},
      {"12/31/2020 11:59:59 PM", CalendarDate{2020, 12, 31}},
      {"2/29/2024 12:00:00 AM", CalendarDate{2024, 2, 29}},
      {"2/29/2023 12:00:00 AM", std::nullopt},  // no such day
      {"2019-13-01", std::nullopt},
      {"2019-5-10", std::nullopt},
      {"10.05.2019 00:00:00", std::nullopt},  // another culture's form
      {"5/10/2019 13:00:00 AM", std::nullopt},
      {"", std::nullopt},
      {"garbage", std::nullopt},
  };
  for (auto& c : cases) EXPECT_EQ(CalendarDate::Parse(c.text), c.expected) << c.text;
}

TEST(CalendarDate, DayNumbersCountWholeDays) {
  EXPECT_EQ(CalendarDate({1970, 1, 1}).DayNumber(), 0);
  EXPECT_EQ(CalendarDate({2019, 5, 11}).DayNumber() - CalendarDate({2019, 5, 10}).DayNumber(), 1);
  // 2020 is a leap year, so February 29 lies between the two dates and the difference is 2.
  EXPECT_EQ(CalendarDate({2020, 3, 1}).DayNumber() - CalendarDate({2020, 2, 28}).DayNumber(), 2);
  EXPECT_EQ(CalendarDate({2021, 1, 1}).DayNumber() - CalendarDate({2020, 12, 31}).DayNumber(), 1);
  // The month is padded to "05", the form that Parse accepts.
  EXPECT_EQ(CalendarDate({2019, 5, 10}).ToIso(), "2019-05-10");
}

TEST(ClockReply, TakesTenCharactersAfterTheMarker) {
  std::string err;
  EXPECT_EQ(DateFromClockReply(R"({"currentDateTime":"2019-05-10T03:21-04:00","x":1})", err), "2019-05-10");
  // The reply breaks off right after the date, so it need not be complete JSON. In the line above,
  // the time and its offset are cut away without shifting the day.
  EXPECT_EQ(DateFromClockReply(R"({"currentDateTime":"2019-05-10)", err), "2019-05-10") << "exactly ten is enough";
  EXPECT_EQ(DateFromClockReply(R"(a"currentDateTime":"2020-01-02" b "currentDateTime":"1999-01-01")", err),
            "2020-01-02")
      << "the first marker counts";
}

TEST(ClockReply, FailureCases) {
  std::string err;
  EXPECT_EQ(DateFromClockReply(R"({"time":"2019-05-10"})", err), std::nullopt);
  EXPECT_NE(err.find("no currentDateTime"), std::string::npos);
  // Cleared so that the next message can only come from the next call.
  err.clear();
  // "2019-05" leaves seven characters after the marker.
  EXPECT_EQ(DateFromClockReply(R"({"currentDateTime":"2019-05)", err), std::nullopt);
  EXPECT_NE(err.find("fewer than 10"), std::string::npos);
  EXPECT_EQ(DateFromClockReply("", err), std::nullopt);
  // Stored as it stands and read back every later day: junk, or a date that does not exist, is
  // no date.
  for (const char* reply : {R"({"currentDateTime":"<html><body>oops")", R"({"currentDateTime":"2019-13-40T00:00")",
                            R"({"currentDateTime":"2019-5-10T03:21-04")", R"({"currentDateTime":" 2019-05-1")"}) {
    // Each reply has ten characters to take, such as "<html><bod" or "2019-5-10T", so it passes
    // the length check and fails on the form or the date itself.
    err.clear();
    EXPECT_EQ(DateFromClockReply(reply, err), std::nullopt) << reply;
    EXPECT_NE(err.find("yyyy-MM-dd"), std::string::npos) << reply;
  }
}

// A name needs at least two parts joined by single dots, so "calm" and "com..x" fail, as does
// "com.1x", whose part starts with a digit. Characters such as "&", "/" or a space would change
// the address and give no result.
TEST(StorePage, OnlyPlainPackageNamesGoIntoTheAddress) {
  EXPECT_EQ(StorePageUrl("com.quellhaven.calm_pulse"),
            "https://" + StoreHost() + "/store/apps/details?id=com.quellhaven.calm_pulse");
  for (const char* bad : {"", "calm", "com..x", ".com.x", "com.x.", "com.x&id=evil", "com.x/../y", "com.x y",
                          "com.1x", "javascript:alert(1)"})
    EXPECT_EQ(StorePageUrl(bad), std::nullopt) << bad;
}

// The connectivity probe, the world-clock date request and daily check, and the app promotion's
// timings, against a local HTTP server started by the test.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "MonetizationFixture.h"
#include "engine/Platform.h"
#include "monetization/AppPromotePanel.h"
#include "monetization/DailyReward.h"
#include "monetization/HintManager.h"
#include "monetization/HintPanel.h"
#include "monetization/NoInternetPanel.h"
#include "persistence/SaverLoader.h"
#include "support/TestHttpServer.h"

using namespace game;
using namespace monetizationtest;
using engine::GameObject;
using testing_support::TestHttpServer;

namespace {

class OnlineTest : public MonetizationTest {
 protected:
  std::string Url(const std::string& path) { return "http://127.0.0.1:" + std::to_string(server.port()) + path; }

  std::atomic<int> status{200};
  std::atomic<int> probes{0};
  std::string clockReply;
  TestHttpServer server{[this](const std::string& path) {
    if (path == "/api/json/est/now") return TestHttpServer::Text(status, "X", clockReply);
    ++probes;
    return TestHttpServer::Text(status, status == 200 ? "OK" : "Unavailable", "page");
  }};
};

TEST_F(OnlineTest, TheFlagFollowsTheProbeWithinOnePeriod) {
  auto* obj = GameObject::Create("NoInternet");
  obj->SetActive(false);
  auto* net = obj->AddComponent<NoInternetPanel>();
  net->probeUrl = Url("/");
  obj->SetActive(true);
  ASSERT_TRUE(AwaitReply([&] { return probes == 1; }));
  ASSERT_TRUE(AwaitReply([&] { return net->isInternetConnected; }));
  EXPECT_TRUE(logs.Has("Internet connected = True"));

  status = 503;  // the page now answers with an error: no usable connection
  run->StepSeconds(14.5f);
  EXPECT_TRUE(net->isInternetConnected) << "no probe before 15 s";
  run->StepSeconds(0.6f);
  ASSERT_TRUE(AwaitReply([&] { return !net->isInternetConnected; }));
  EXPECT_TRUE(logs.Has("Internet connected = False"));
  EXPECT_TRUE(logs.Has("check Internet Connection "));

  net->probeUrl = "http://127.0.0.1:1/";  // a closed port
  status = 200;
  run->StepSeconds(15.f);
  ASSERT_TRUE(AwaitReply([&] { return logs.Count("Internet connected = False") >= 2; }));
  EXPECT_FALSE(net->isInternetConnected);

  net->Show();  // the close button closes without touching the flag
  net->ClickHandler();
  EXPECT_FALSE(net->isInternetConnected);
}

TEST_F(OnlineTest, DateRequestReplies) {
  struct Case {
    int status;
    std::string reply;
    std::string expected;  // sDate afterwards
  };
  const Case cases[] = {
      {200, R"({"$id":"1","currentDateTime":"2019-05-10T03:21-04:00","utcOffset":"-04:00"})", "2019-05-10"},
      {200, R"({"$id":"1","time":"2019-05-10T03:21-04:00"})", ""},
      {200, R"({"currentDateTime":"2019-05)", ""},
      {200, R"({"currentDateTime":"Service Unavailable")", ""},
      {500, R"({"currentDateTime":"2020-01-02T00:00-05:00"})",
       "2020-01-02"},  // an error status with a body counts
  };
  for (auto& c : cases) {
    status = c.status;
    clockReply = c.reply;
    auto* obj = GameObject::Create("Daily");
    obj->SetActive(false);
    auto* daily = obj->AddComponent<DailyReward>();
    daily->urlDate = Url("/api/json/est/now");
    obj->SetActive(true);
    size_t logged = logs.lines.size();
    ASSERT_TRUE(PumpUntil([&] {
      for (size_t i = logged; i < logs.lines.size(); ++i)
        if (logs.lines[i].second.rfind("now:", 0) == 0) return true;
      return false;
    }));
    run->Step(2);
    EXPECT_EQ(daily->sDate, c.expected) << c.reply;
    GameObject::Destroy(obj);
    run->Step(1);
  }
}

TEST_F(OnlineTest, OfflineDateRequestLogsTheError) {
  auto* obj = GameObject::Create("Daily");
  obj->SetActive(false);
  auto* daily = obj->AddComponent<DailyReward>();
  daily->urlDate = "http://127.0.0.1:1/api/json/est/now";
  obj->SetActive(true);
  ASSERT_TRUE(PumpUntil([&] { return logs.CountContaining("now: Error: ", engine::log::Level::Error) == 1; }));
  EXPECT_EQ(daily->sDate, "");
}

TEST_F(OnlineTest, DailyCheckAcrossDaysWithBothStoredForms) {
  auto* daily = GameObject::Create("Daily")->AddComponent<DailyReward>();
  GameObject::Destroy(daily->gameObject());  // only its check is used here; no request
  daily->sDate = "2019-05-12";               // the service agrees with the device about today
  const CalendarDate today{2019, 5, 12};

  struct Case {
    const char* stored;  // nullptr: no value
    int rewards;
    std::string storedAfter;
  };
  const Case cases[] = {
      {nullptr, 1, "2019-05-12"},                  // first check: the service's date
      {"2019-05-11", 1, "2019-05-12"},             // yesterday
      {"5/11/2019 12:00:00 AM", 1, "2019-05-12"},  // yesterday, written in the old form
      {"2019-05-09", 1, "2019-05-12"},             // three days ago: one reward
      {"5/9/2019 12:00:00 AM", 1, "2019-05-12"},
      {"2019-05-12", 0, "2019-05-12"},                    // today
      {"2019-05-20", 0, "2019-05-20"},                    // the clock went back
      {"10.05.2019 00:00:00", 0, "10.05.2019 00:00:00"},  // unreadable: no reward, nothing stored
  };
  for (auto& c : cases) {
    if (c.stored)
      SaverLoader::SetLastDatePlay(c.stored);
    else
      run->prefs().values.erase(SaverLoader::LAST_DATE_PLAY_GAME);
    daily->rewardCount = 0;
    daily->DailyCheck(today);
    daily->DailyCheck(today);  // a second check the same day gives nothing more
    EXPECT_EQ(daily->rewardCount, c.rewards) << (c.stored ? c.stored : "(none)");
    EXPECT_EQ(SaverLoader::GetLastDatePlay(), c.storedAfter) << (c.stored ? c.stored : "(none)");
  }

  // Offline, before the service has answered: the first reward is given, and no empty date stored.
  run->prefs().values.erase(SaverLoader::LAST_DATE_PLAY_GAME);
  daily->sDate.clear();
  daily->rewardCount = 0;
  daily->DailyCheck(today);
  EXPECT_EQ(daily->rewardCount, 1);
  EXPECT_FALSE(run->prefs().values.count(SaverLoader::LAST_DATE_PLAY_GAME));
}

TEST_F(OnlineTest, PromotionGrantsAHintPerCloseAndOpensTheStorePage) {
  GameMaster* gm = CreateGameMaster(0);
  auto* promo = GameObject::Create("Promote")->AddComponent<AppPromotePanel>();
  run->Step(1);
  promo->Show();
  EXPECT_EQ(promo->selectedAppID, "com.quellhaven.calm_pulse");
  promo->CloseAppPromotePanel();
  run->StepSeconds(0.25f);
  EXPECT_EQ(gm->playerData.TotalHint, 0);
  run->StepSeconds(0.1f);
  EXPECT_EQ(gm->playerData.TotalHint, 1);
  promo->CloseAppPromotePanel();
  run->StepSeconds(0.4f);
  EXPECT_EQ(gm->playerData.TotalHint, 2) << "each close grants one";

  auto& opened = run->platform().openedUrls;
  promo->Show();
  promo->OpenAppInGooglePlayStore();
  run->StepSeconds(0.15f);
  EXPECT_TRUE(opened.empty());
  run->StepSeconds(0.1f);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_NE(opened[0].find("/store/apps/details?id=com.quellhaven.calm_pulse"), std::string::npos);
  EXPECT_EQ(opened[0].rfind("https://", 0), 0u);
  EXPECT_EQ(gm->playerData.TotalHint, 2);
  run->StepSeconds(0.1f);
  EXPECT_EQ(gm->playerData.TotalHint, 3);

  promo->calmPulseID = "com.x&id=evil.app";
  promo->Show();
  promo->OpenAppInGooglePlayStore();
  run->StepSeconds(0.5f);
  EXPECT_EQ(opened.size(), 1u) << "a package id that is not a plain name opens nothing";
}

// The promotion stands in for a video, so closing it ends as a paid video does: the hint panel opens
// again once the hint has come in, and that opening spends it.
TEST_F(OnlineTest, ClosingThePromotionOpensTheHintPanelWithTheHintItGranted) {
  GameMaster* gm = CreateGameMaster(0);
  auto* panel = GameObject::Create("HintPanel")->AddComponent<HintPanel>();
  auto* fadeIn = GameObject::Create("FadeIn")->AddComponent<TriggerRecorder>();
  panel->fadeInObj = fadeIn->gameObject();
  auto* hints = GameObject::Create("HintManager")->AddComponent<HintManager>();
  auto* promo = GameObject::Create("Promote")->AddComponent<AppPromotePanel>();
  run->Step(1);
  promo->Show();
  promo->CloseAppPromotePanel();
  run->StepSeconds(0.35f);
  EXPECT_EQ(gm->playerData.TotalHint, 1) << "granted first";
  EXPECT_EQ(fadeIn->transitionsBegun, 0);
  run->StepSeconds(0.7f);
  EXPECT_EQ(fadeIn->transitionsBegun, 0) << "not before the counter has shown the new hint";
  run->StepSeconds(0.1f);
  EXPECT_EQ(fadeIn->transitionsBegun, 1);
  EXPECT_EQ(gm->playerData.TotalHint, 0) << "the reopened panel spent the hint it was earned for";
  EXPECT_TRUE(hints->isJustShowHint);
}

}  // namespace

#include "monetization/DailyReward.h"

#include "engine/base/Log.h"
#include "engine/content/Registry.h"
#include "engine/net/Http.h"
#include "persistence/SaverLoader.h"

namespace game {

using engine::log::Info;

void DailyReward::Awake() {
  if (urlDate.empty()) urlDate = "http://" + worldClockHost + "/api/json/est/now";
}

void DailyReward::Start() { engine::StartRoutine(this, RequestDate()); }

engine::Routine DailyReward::RequestDate() {
  auto request = engine::Http::Get(urlDate);
  co_await request;
  std::string label = urlDate.substr(urlDate.rfind('/') + 1);
  if (request->networkError()) {
    engine::log::Error("{}: Error: {}", label, request->error);
    co_return;
  }
  // An error status with a body counts as a reply here.
  Info("{}:\nReceived: {}", label, request->body);
  std::string error;
  auto date = DateFromClockReply(request->body, error);
  if (!date) {
    engine::log::Error("{}: {}", label, error);
    co_return;
  }
  sDate = *date;
  Info("{}", sDate);
}

void DailyReward::DailyCheck() { DailyCheck(CalendarDate::Today()); }

void DailyReward::DailyCheck(const CalendarDate& today) {
  std::string stored = SaverLoader::GetLastDatePlay();
  if (stored.empty()) {
    Info("first game => first reward");
    Reward();
    // Without the service's date yet (offline) nothing is stored, and the next check is a first one
    // again; an empty or unreadable value would only stand in for no value.
    if (sDate.empty())
      engine::log::Warning("DailyReward: no date from the world clock yet; the reward date is not stored");
    else
      SaverLoader::SetLastDatePlay(sDate);
    return;
  }
  auto last = CalendarDate::Parse(stored);
  if (!last) {
    engine::log::Warning("DailyReward: the stored date \"{}\" cannot be read; no reward", stored);
    return;
  }
  long days = today.DayNumber() - last->DayNumber();
  if (days <= 0) return;
  if (days == 1)
    Info("Other Days");
  else
    Info("Other Days >= 2");
  Reward();
  SaverLoader::SetLastDatePlay(today.ToIso());
}

void DailyReward::Reward() {
  ++rewardCount;
  Info("Reward");
}

MF_REGISTER(DailyReward) {
  r.field("worldClockHost", &DailyReward::worldClockHost);
  r.field("urlDate", &DailyReward::urlDate);
  r.field("deleteData", &DailyReward::deleteData);
  r.field("urlDate2", &DailyReward::urlDate2);
  r.op("DailyCheck", static_cast<void (DailyReward::*)()>(&DailyReward::DailyCheck));
}

}  // namespace game

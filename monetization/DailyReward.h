#pragma once
// Decides whether the player is due a once-a-day reward: asks a world-clock service for today's
// date at start, and DailyCheck compares the stored "lastDatePlay" with today. Dates are stored as
// "yyyy-MM-dd"; values written earlier in the US general date form are still read. Nothing in the
// game calls DailyCheck; Reward only logs.
#include <string>

#include "engine/object/Component.h"
#include "engine/time/Routine.h"
#include "monetization/CalendarDate.h"

namespace game {

class DailyReward : public engine::Component {
 public:
  std::string worldClockHost = "worldclockapi.com";  // a setting; the path is fixed
  std::string urlDate;                               // built from the host when empty
  std::string sDate;        // the service's date, "yyyy-MM-dd", once the request succeeded
  bool deleteData = false;  // not read
  std::string urlDate2;     // not read

  void Awake() override;
  void Start() override;
  void DailyCheck();
  // Same, with a given "today" (tests).
  void DailyCheck(const CalendarDate& today);
  void Reward();
  int rewardCount = 0;  // Rewards given in this run

  engine::Routine RequestDate();
};

}  // namespace game

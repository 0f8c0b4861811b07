/*
 * Probes the connection at start and then on a repeating timer, keeps the outcome in a flag, and
 * runs the fades of the notice. Each probe is a coroutine that waits for its request and hands the
 * outcome to a callback, which stores and logs it. A failed probe does not open the notice by
 * itself; that takes a call to Show.
 */
#include "monetization/NoInternetPanel.h"

#include "engine/content/Registry.h"
#include "engine/net/Connectivity.h"
#include "feedback/MobileDebugHelper.h"

namespace game {

void NoInternetPanel::Start() {
  if (closePanel) {
    engine::Ref<NoInternetPanel> self(this);
    closePanel->clicked.Add([self] {
      if (self) self->ClickHandler();
    });
  }
  MobileDebugHelper::Write("Start check Internet ...");
  // Without this call the flag would keep its initial false until the timer first fires.
  Probe();
  engine::Ref<NoInternetPanel> self(this);
  engine::Engine::Get().timers.Repeat(
      this, 15.f,
      [self] {
        if (!self) return;
        engine::log::Info("check Internet Connection ");
        self->Probe();
      },
      "checkInternet");
}

void NoInternetPanel::Probe() {
  engine::Ref<NoInternetPanel> self(this);
  engine::StartRoutine(this, checkInternetConnection([self](bool connected) {
                         if (!self) return;
                         self->isInternetConnected = connected;
                         std::string line = std::string("Internet connected = ") + (connected ? "True" : "False");
                         engine::log::Info("{}", line);
                         MobileDebugHelper::Write(line);
                       }));
}

engine::Routine NoInternetPanel::checkInternetConnection(std::function<void(bool)> callback) {
  auto request = engine::ProbeConnection(probeUrl);
  co_await request;
  // A request that ends without ok() counts as no connection, whatever the cause.
  callback(request->ok());
}

void NoInternetPanel::Show() {
  if (fadeInObj) engine::InvokeOperation(fadeInObj.get(), "BeginTransitions");
}

void NoInternetPanel::Hide() {
  if (fadeOutObj) engine::InvokeOperation(fadeOutObj.get(), "BeginTransitions");
}

MF_REGISTER(NoInternetPanel) {
  r.field("closePanel", &NoInternetPanel::closePanel);
  r.field("fadeInObj", &NoInternetPanel::fadeInObj);
  r.field("fadeOutObj", &NoInternetPanel::fadeOutObj);
  r.field("probeUrl", &NoInternetPanel::probeUrl);
  r.op("Show", &NoInternetPanel::Show);
  r.op("Hide", &NoInternetPanel::Hide);
  r.op("ClickHandler", &NoInternetPanel::ClickHandler);
}

}  // namespace game

/*
 * Runs web requests so that callers see results only at the start of a frame. Get wraps the
 * caller's request in a transfer and gives it to the transport, or straight to the finished queue
 * when nothing is to be fetched. The transport may fill that queue from another thread; PreUpdate
 * empties it, copies each result into the shared request and runs the callback.
 */
#include "engine/net/Http.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/WebUrl.h"
#include "engine/net/HttpTransport.h"
#include "engine/object/EngineModule.h"

namespace engine {

const char* HttpFailureName(HttpFailure f) {
  switch (f) {
    case HttpFailure::None:
      return "none";
    case HttpFailure::BadUrl:
      return "bad address";
    case HttpFailure::NameLookup:
      return "name lookup failure";
    case HttpFailure::Network:
      return "network error";
    case HttpFailure::Timeout:
      return "timeout";
    case HttpFailure::HttpStatus:
      return "HTTP error status";
  }
  return "?";
}

namespace {

// The engine module behind Http: hands requests to the transport and finished ones back to their
// owners at the start of each frame.
class HttpClient : public EngineModule {
 public:
  // The transport may call Finish from its own thread, so the mutex and queue are declared, and
  // thus built, before it.
  HttpClient()
      : transport_(CreateHttpTransport([this](std::unique_ptr<HttpTransfer> t) { Finish(std::move(t)); })) {}
  int order() const override { return -200; }

  void Submit(std::unique_ptr<HttpTransfer> t) { transport_->Start(std::move(t)); }
  // A request that never reaches the network still finishes in a frame, like any other.
  void Finish(std::unique_ptr<HttpTransfer> t) {
    std::lock_guard lock(mutex_);
    finished_.push_back(std::move(t));
  }

  void PreUpdate() override {
    // Stepping first lets a transfer that ends in this step be delivered in the same frame.
    transport_->Step();
    std::vector<std::unique_ptr<HttpTransfer>> done;
    {
      std::lock_guard lock(mutex_);
      if (finished_.empty()) return;
      // Callbacks run after the lock is released: one that calls Get with a bad address enters
      // Finish, which takes the same mutex. That result waits for the next frame.
      done.swap(finished_);
    }
    for (auto& t : done) {
      HttpRequest& r = *t->request;
      r.failure = t->failure;
      r.error = std::move(t->error);
      r.status = t->status;
      r.body = std::move(t->body);
      // Set before the callback, since ok() and the error checks are false until then.
      r.done = true;
      if (t->onDone) t->onDone(r);
    }
  }

 private:
  std::mutex mutex_;
  std::vector<std::unique_ptr<HttpTransfer>> finished_;  // transport → main thread
  std::unique_ptr<HttpTransport> transport_;             // last: its work stops before the queue it fills goes
};

std::atomic<bool> g_offline{false};

}  // namespace

// Get reads the flag when called, so transfers already started carry on.
void Http::SetOffline(bool offline) { g_offline = offline; }

std::shared_ptr<HttpRequest> Http::Get(const std::string& url, float timeoutSeconds) {
  return Get(url, nullptr, timeoutSeconds);
}

namespace {

std::unique_ptr<HttpTransfer> NewTransfer(const std::string& url, HttpCallback onDone, float timeoutSeconds) {
  auto t = std::make_unique<HttpTransfer>();
  t->request = std::make_shared<HttpRequest>();
  t->request->url = url;
  t->request->timeoutSeconds = timeoutSeconds;
  t->onDone = std::move(onDone);
  // At least 1 ms, because libcurl takes 0 as no limit: 0.0002 s rounds to 0 and becomes 1.
  t->timeoutMs = std::max(1L, std::lround(timeoutSeconds * 1000.f));
  return t;
}

}  // namespace

std::shared_ptr<HttpRequest> Http::Answer(const std::string& url, HttpFailure failure, std::string error) {
  auto t = NewTransfer(url, nullptr, kDefaultTimeout);
  auto request = t->request;
  t->failure = failure;
  t->error = std::move(error);
  Modules().GetOrAdd<HttpClient>().Finish(std::move(t));
  return request;
}

std::shared_ptr<HttpRequest> Http::Get(const std::string& url, HttpCallback onDone, float timeoutSeconds) {
  // Written as a negation so that NaN, like zero or a negative value, gets the default.
  if (!(timeoutSeconds > 0)) timeoutSeconds = kDefaultTimeout;
  auto t = NewTransfer(url, std::move(onDone), timeoutSeconds);
  auto request = t->request;

  HttpClient& client = Modules().GetOrAdd<HttpClient>();
  // Checked before the offline flag, so a bad address is reported as such even when offline.
  if (!IsWebUrl(url)) {
    t->failure = HttpFailure::BadUrl;
    t->error = fmt::format("refused \"{}\": only http and https addresses are fetched", url);
    log::Warning("NET: {}", t->error);
    client.Finish(std::move(t));
  } else if (g_offline) {
    t->failure = HttpFailure::Network;
    t->error = "offline: no request is made";
    client.Finish(std::move(t));
  } else {
    client.Submit(std::move(t));
  }
  return request;
}

}  // namespace engine

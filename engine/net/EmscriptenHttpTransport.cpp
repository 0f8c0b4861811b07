#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>
#include <fmt/format.h>

#include <cstring>
#include <memory>

#include "engine/net/HttpTransport.h"

namespace engine {

namespace {

// The browser's fetch: its callbacks run on the main thread between frames, and the browser
// follows redirects itself (to web addresses only). A reply the page may not read (another site
// without its consent, plain http from an https page) comes back with status 0, as no reply does.
class WebHttpTransport : public HttpTransport {
 public:
  // Transfers still out when the transport goes are dropped: their callbacks find the sink gone.
  explicit WebHttpTransport(Finished finished) : sink_(std::make_shared<Finished>(std::move(finished))) {}

  void Start(std::unique_ptr<HttpTransfer> t) override {
    auto* p = new Pending{sink_, std::move(t), emscripten_get_now()};
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(p->t->timeoutMs);
    attr.userData = p;
    attr.onsuccess = &Done;
    attr.onerror = &Done;
    emscripten_fetch(&attr, p->t->request->url.c_str());
  }

 private:
  struct Pending {
    std::weak_ptr<Finished> sink;
    std::unique_ptr<HttpTransfer> t;
    double startedMs;
  };

  static void Done(emscripten_fetch_t* fetch) {
    std::unique_ptr<Pending> p(static_cast<Pending*>(fetch->userData));
    if (auto sink = p->sink.lock()) {
      Conclude(*p->t, *fetch, emscripten_get_now() - p->startedMs);
      (*sink)(std::move(p->t));
    }
    emscripten_fetch_close(fetch);
  }

  static void Conclude(HttpTransfer& t, const emscripten_fetch_t& fetch, double elapsedMs) {
    t.status = fetch.status;
    if (fetch.status == 0) {
      // No reply the page can read; a time-out looks the same but for the time it took.
      bool timedOut = elapsedMs >= static_cast<double>(t.timeoutMs) * 0.95;
      t.failure = timedOut ? HttpFailure::Timeout : HttpFailure::Network;
      t.error = timedOut ? fmt::format("timed out after {} ms", t.timeoutMs)
                         : fmt::format("no reply from {} (offline, refused, or not allowed to this page)",
                                       t.request->url);
      return;
    }
    if (fetch.numBytes > Http::kMaxBodyBytes) {
      t.failure = HttpFailure::Network;
      t.error = fmt::format("the reply is larger than {} MB", Http::kMaxBodyBytes >> 20);
      return;
    }
    t.body.assign(fetch.data, static_cast<size_t>(fetch.numBytes));
    if (fetch.status >= 400) {
      t.failure = HttpFailure::HttpStatus;
      t.error = fmt::format("HTTP status {}", fetch.status);
    }
  }

  std::shared_ptr<Finished> sink_;
};

}  // namespace

std::unique_ptr<HttpTransport> CreateHttpTransport(HttpTransport::Finished finished, const std::string&) {
  return std::make_unique<WebHttpTransport>(std::move(finished));
}

}  // namespace engine

#pragma once
// HTTP GET without blocking a frame. The transfer runs on a worker thread (libcurl); its result is
// written into the request, and the callback run, on the main thread at the start of a frame.
//
//   auto req = engine::Http::Get(url);                          from a routine: a request is
//   co_await req;                                                awaited until it is done
//   if (req->ok()) Use(req->body); else log::Warning("{}", req->error);
//
// Keep the request in a named variable while awaiting it. (With g++ 12, a temporary that owns
// something, such as a lambda capturing a shared_ptr, inside a co_await expression is destroyed
// twice; `co_await req` has no such temporary.)
//
//   engine::Http::Get(url, [](const engine::HttpRequest& r) { ... });   with a callback
//
// Only http and https addresses are fetched (redirects too); anything else finishes, in the next
// frame, with a BadUrl failure. Needs a running Engine; call from the main thread.
#include <functional>
#include <memory>
#include <string>

#include "engine/time/Routine.h"

namespace engine {

enum class HttpFailure {
  None,
  BadUrl,      // not an http or https address
  NameLookup,  // the host name could not be resolved
  Network,     // no connection, refused, broken or unreadable reply
  Timeout,     // no complete reply within the timeout
  HttpStatus,  // the server replied with a status of 400 or more (the body is kept)
};
const char* HttpFailureName(HttpFailure f);

struct HttpRequest {
  std::string url;
  float timeoutSeconds = 10;

  // Filled in on the main thread when the request finishes; untouched before.
  bool done = false;
  HttpFailure failure = HttpFailure::None;
  std::string error;  // empty on success, else what went wrong ("HTTP status 404", curl's own text)
  long status = 0;    // the HTTP status code; 0 when no reply came
  std::string body;

  bool ok() const { return done && failure == HttpFailure::None; }
  // No usable reply at all (as opposed to an error status, which still has a reply).
  bool networkError() const { return done && failure != HttpFailure::None && failure != HttpFailure::HttpStatus; }
  bool httpError() const { return done && failure == HttpFailure::HttpStatus; }
};

// `co_await request` in a routine resumes it in the first frame in which the request is done.
struct HttpWait {
  const HttpRequest* request;
  bool await_ready() const noexcept { return request->done; }
  void await_suspend(coroutine_handle<Routine::promise_type> h) const {
    const HttpRequest* r = request;
    h.promise().wait = {RoutineWait::Until, 0, [r] { return r->done; }};
  }
  void await_resume() const noexcept {}
};
inline HttpWait operator co_await(const std::shared_ptr<HttpRequest>& request) { return {request.get()}; }

using HttpCallback = std::function<void(const HttpRequest&)>;

class Http {
 public:
  static constexpr float kDefaultTimeout = 10;       // seconds, for the whole transfer
  static constexpr size_t kMaxBodyBytes = 16 << 20;  // a longer reply fails as a network error

  static std::shared_ptr<HttpRequest> Get(const std::string& url, float timeoutSeconds = kDefaultTimeout);
  // The callback runs once, on the main thread, when the request is done (unless the engine stops
  // first). A callback that touches objects should hold Ref<> handles to them.
  static std::shared_ptr<HttpRequest> Get(const std::string& url, HttpCallback onDone,
                                          float timeoutSeconds = kDefaultTimeout);

  // A request the platform answers itself, without the network (a browser's online state): it
  // finishes in the next frame with this outcome, as a fetched one would.
  static std::shared_ptr<HttpRequest> Answer(const std::string& url, HttpFailure failure, std::string error);

  // Offline, no request leaves the machine: each one finishes in the next frame as a network failure,
  // as with no connection (benchmarks and runs that must not touch the network). Off by default.
  static void SetOffline(bool offline);
};

}  // namespace engine

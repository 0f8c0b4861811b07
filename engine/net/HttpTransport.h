#pragma once
// Internal to engine/net: what carries requests to the network and back. The desktop's is libcurl
// (on a worker thread, or stepped from the frame where there are no threads); a browser's is its
// own fetch. Http hands each transfer over with Start and takes it back through `finished`.
#include <functional>
#include <memory>
#include <string>

#include "engine/net/Http.h"

namespace engine {

// One request on its way; the transport fills in the result, which reaches the request on the main
// thread.
struct HttpTransfer {
  std::shared_ptr<HttpRequest> request;
  HttpCallback onDone;
  long timeoutMs = 10000;
  HttpFailure failure = HttpFailure::None;
  std::string error;
  long status = 0;
  std::string body;
};

class HttpTransport {
 public:
  // May be called from any thread; the result is handed over at the start of the next frame.
  using Finished = std::function<void(std::unique_ptr<HttpTransfer>)>;
  virtual ~HttpTransport() = default;
  virtual void Start(std::unique_ptr<HttpTransfer> transfer) = 0;
  // Once a frame, on the main thread, before finished transfers are handed over.
  virtual void Step() {}
};

// The desktop's transport opens `library` (libcurl) on the first request; a browser's ignores it.
inline constexpr const char* kCurlLibrary = "libcurl.so.4";
std::unique_ptr<HttpTransport> CreateHttpTransport(HttpTransport::Finished finished,
                                                   const std::string& library = kCurlLibrary);

}  // namespace engine

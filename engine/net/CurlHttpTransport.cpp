#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/Threading.h"
#include "engine/net/HttpTransport.h"

namespace engine {

namespace {

// A transfer in libcurl's hands.
struct CurlTransfer {
  std::unique_ptr<HttpTransfer> t;
  CURL* easy = nullptr;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  bool tooLarge = false;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* c = static_cast<CurlTransfer*>(user);
  size_t n = size * count;
  if (c->t->body.size() + n > Http::kMaxBodyBytes) {
    c->tooLarge = true;
    return 0;  // aborts the transfer
  }
  c->t->body.append(data, n);
  return n;
}

HttpFailure Classify(CURLcode code) {
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return HttpFailure::NameLookup;
    case CURLE_OPERATION_TIMEDOUT:
      return HttpFailure::Timeout;
    case CURLE_URL_MALFORMAT:
      return HttpFailure::BadUrl;
    default:
      return HttpFailure::Network;
  }
}

// Fills in the result of a transfer that libcurl has finished.
void Conclude(CurlTransfer& c, CURLcode code) {
  HttpTransfer& t = *c.t;
  curl_easy_getinfo(c.easy, CURLINFO_RESPONSE_CODE, &t.status);
  if (code == CURLE_OK) {
    if (t.status >= 400) {
      t.failure = HttpFailure::HttpStatus;
      t.error = fmt::format("HTTP status {}", t.status);
    }
    return;
  }
  t.failure = Classify(code);
  if (c.tooLarge)
    t.error = fmt::format("the reply is larger than {} MB", Http::kMaxBodyBytes >> 20);
  else
    t.error = c.errorBuffer[0] ? c.errorBuffer : curl_easy_strerror(code);
  t.body.clear();  // a reply cut short is not handed on
}

// libcurl's multi interface, on a worker thread of its own or, where there are no threads, moved on
// without waiting once a frame (Step).
class CurlHttpTransport : public HttpTransport {
 public:
  explicit CurlHttpTransport(Finished finished) : finished_(std::move(finished)) {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
    if (ThreadsAvailable()) worker_ = std::thread([this] { Run(); });
  }
  ~CurlHttpTransport() override {
    if (worker_.joinable()) {
      {
        std::lock_guard lock(mutex_);
        stop_ = true;
      }
      curl_multi_wakeup(multi_);
      worker_.join();
    }
    for (auto& c : active_) {
      curl_multi_remove_handle(multi_, c->easy);
      curl_easy_cleanup(c->easy);
    }
    curl_multi_cleanup(multi_);
  }

  void Start(std::unique_ptr<HttpTransfer> t) override {
    if (!worker_.joinable()) {
      Add(std::move(t));
      return;
    }
    {
      std::lock_guard lock(mutex_);
      incoming_.push_back(std::move(t));
    }
    curl_multi_wakeup(multi_);
  }

  void Step() override {
    if (!worker_.joinable() && !active_.empty()) Perform();
  }

 private:
  void Add(std::unique_ptr<HttpTransfer> t) {
    auto c = std::make_unique<CurlTransfer>();
    c->t = std::move(t);
    CURL* e = curl_easy_init();
    c->easy = e;
    curl_easy_setopt(e, CURLOPT_URL, c->t->request->url.c_str());
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, c->t->timeoutMs);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
#if LIBCURL_VERSION_NUM >= 0x075700
    // A name lookup still running when the game quits is left behind instead of waited for (up to
    // the resolver's own time-out, seconds on a machine without a network).
    curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
#endif
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_USERAGENT, "Mindfold2/1.0");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, c.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, c->errorBuffer);
    curl_multi_add_handle(multi_, e);
    active_.push_back(std::move(c));
  }

  // Moves every transfer on as far as it can go without waiting; hands over the finished ones.
  void Perform() {
    int running = 0;
    curl_multi_perform(multi_, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      auto it = std::find_if(active_.begin(), active_.end(), [&](auto& c) { return c->easy == msg->easy_handle; });
      if (it == active_.end()) continue;
      std::unique_ptr<CurlTransfer> c = std::move(*it);
      active_.erase(it);
      Conclude(*c, msg->data.result);
      curl_multi_remove_handle(multi_, c->easy);
      curl_easy_cleanup(c->easy);
      finished_(std::move(c->t));
    }
  }

  void Run() {
    for (;;) {
      std::vector<std::unique_ptr<HttpTransfer>> fresh;
      {
        std::lock_guard lock(mutex_);
        if (stop_) break;
        fresh.swap(incoming_);
      }
      for (auto& t : fresh) Add(std::move(t));
      Perform();
      curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
  }

  Finished finished_;
  CURLM* multi_ = nullptr;
  std::vector<std::unique_ptr<CurlTransfer>> active_;  // the worker's, or the main thread's without one
  std::mutex mutex_;
  std::vector<std::unique_ptr<HttpTransfer>> incoming_;  // main thread → worker
  bool stop_ = false;
  std::thread worker_;
};

}  // namespace

std::unique_ptr<HttpTransport> CreateHttpTransport(HttpTransport::Finished finished) {
  return std::make_unique<CurlHttpTransport>(std::move(finished));
}

}  // namespace engine

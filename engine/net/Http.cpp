#include "engine/net/Http.h"

#include <atomic>

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/WebUrl.h"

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

// One request on its way: the worker thread owns it until it is finished, then the main thread.
struct Transfer {
  std::shared_ptr<HttpRequest> request;
  HttpCallback onDone;
  long timeoutMs = 10000;
  CURL* easy = nullptr;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  bool tooLarge = false;
  // The result, copied into the request on the main thread.
  HttpFailure failure = HttpFailure::None;
  std::string error;
  long status = 0;
  std::string body;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t n = size * count;
  if (t->body.size() + n > Http::kMaxBodyBytes) {
    t->tooLarge = true;
    return 0;  // aborts the transfer
  }
  t->body.append(data, n);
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
void Conclude(Transfer& t, CURLcode code) {
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &t.status);
  if (code == CURLE_OK) {
    if (t.status >= 400) {
      t.failure = HttpFailure::HttpStatus;
      t.error = fmt::format("HTTP status {}", t.status);
    }
    return;
  }
  t.failure = Classify(code);
  if (t.tooLarge)
    t.error = fmt::format("the reply is larger than {} MB", Http::kMaxBodyBytes >> 20);
  else
    t.error = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(code);
  t.body.clear();  // a reply cut short is not handed on
}

// The engine module behind Http: a worker thread running libcurl's multi interface, and the hand-over
// of finished requests at the start of each frame.
class HttpClient : public EngineModule {
 public:
  HttpClient() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
    worker_ = std::thread([this] { Run(); });
  }
  ~HttpClient() override {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    curl_multi_wakeup(multi_);
    worker_.join();
    curl_multi_cleanup(multi_);
  }
  int order() const override { return -200; }

  void Submit(std::unique_ptr<Transfer> t) {
    {
      std::lock_guard lock(mutex_);
      incoming_.push_back(std::move(t));
    }
    curl_multi_wakeup(multi_);
  }
  // A request that never reaches the network still finishes in a frame, like any other.
  void Refuse(std::unique_ptr<Transfer> t) {
    std::lock_guard lock(mutex_);
    finished_.push_back(std::move(t));
  }

  void PreUpdate() override {
    std::vector<std::unique_ptr<Transfer>> done;
    {
      std::lock_guard lock(mutex_);
      if (finished_.empty()) return;
      done.swap(finished_);
    }
    for (auto& t : done) {
      HttpRequest& r = *t->request;
      r.failure = t->failure;
      r.error = std::move(t->error);
      r.status = t->status;
      r.body = std::move(t->body);
      r.done = true;
      if (t->onDone) t->onDone(r);
    }
  }

 private:
  void Start(std::unique_ptr<Transfer> t, std::vector<std::unique_ptr<Transfer>>& active) {
    CURL* e = curl_easy_init();
    t->easy = e;
    curl_easy_setopt(e, CURLOPT_URL, t->request->url.c_str());
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, t->timeoutMs);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
#if LIBCURL_VERSION_NUM >= 0x075700
    // A name lookup still running when the game quits is left behind instead of waited for (up to
    // the resolver's own time-out, seconds on a machine without a network).
    curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
#endif
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_USERAGENT, "Mindfold2/1.0");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    curl_multi_add_handle(multi_, e);
    active.push_back(std::move(t));
  }

  void Run() {
    std::vector<std::unique_ptr<Transfer>> active;
    for (;;) {
      {
        std::vector<std::unique_ptr<Transfer>> fresh;
        {
          std::lock_guard lock(mutex_);
          if (stop_) break;
          fresh.swap(incoming_);
        }
        for (auto& t : fresh) Start(std::move(t), active);
      }
      int running = 0;
      curl_multi_perform(multi_, &running);
      int left = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it =
            std::find_if(active.begin(), active.end(), [&](auto& t) { return t->easy == msg->easy_handle; });
        if (it == active.end()) continue;
        std::unique_ptr<Transfer> t = std::move(*it);
        active.erase(it);
        Conclude(*t, msg->data.result);
        curl_multi_remove_handle(multi_, t->easy);
        curl_easy_cleanup(t->easy);
        t->easy = nullptr;
        std::lock_guard lock(mutex_);
        finished_.push_back(std::move(t));
      }
      curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
    for (auto& t : active) {
      curl_multi_remove_handle(multi_, t->easy);
      curl_easy_cleanup(t->easy);
    }
  }

  CURLM* multi_ = nullptr;
  std::mutex mutex_;
  std::vector<std::unique_ptr<Transfer>> incoming_;  // main thread → worker
  std::vector<std::unique_ptr<Transfer>> finished_;  // worker → main thread
  bool stop_ = false;
  std::thread worker_;
};

}  // namespace

namespace {
std::atomic<bool> g_offline{false};
}  // namespace

void Http::SetOffline(bool offline) { g_offline = offline; }

std::shared_ptr<HttpRequest> Http::Get(const std::string& url, float timeoutSeconds) {
  return Get(url, nullptr, timeoutSeconds);
}

std::shared_ptr<HttpRequest> Http::Get(const std::string& url, HttpCallback onDone, float timeoutSeconds) {
  if (!(timeoutSeconds > 0)) timeoutSeconds = kDefaultTimeout;
  auto request = std::make_shared<HttpRequest>();
  request->url = url;
  request->timeoutSeconds = timeoutSeconds;
  auto t = std::make_unique<Transfer>();
  t->request = request;
  t->onDone = std::move(onDone);
  t->timeoutMs = std::max(1L, std::lround(timeoutSeconds * 1000.f));

  HttpClient& client = Engine::Get().GetOrAddModule<HttpClient>();
  if (!IsWebUrl(url)) {
    t->failure = HttpFailure::BadUrl;
    t->error = fmt::format("refused \"{}\": only http and https addresses are fetched", url);
    log::Warning("NET: {}", t->error);
    client.Refuse(std::move(t));
  } else if (g_offline) {
    t->failure = HttpFailure::Network;
    t->error = "offline: no request is made";
    client.Refuse(std::move(t));
  } else {
    client.Submit(std::move(t));
  }
  return request;
}

}  // namespace engine

#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Threading.h"
#include "engine/net/HttpTransport.h"

namespace engine {

namespace {

// libcurl and the thirty-odd libraries below it (TLS, name lookup, compression, its protocols) are
// opened on the first request instead of at every start, where the loader's work of mapping them
// cost more than the rest of the start-up together.
struct CurlApi {
  decltype(&curl_global_init) global_init;
  decltype(&curl_easy_init) easy_init;
  decltype(&curl_easy_setopt) easy_setopt;
  decltype(&curl_easy_getinfo) easy_getinfo;
  decltype(&curl_easy_cleanup) easy_cleanup;
  decltype(&curl_easy_strerror) easy_strerror;
  decltype(&curl_multi_init) multi_init;
  decltype(&curl_multi_add_handle) multi_add_handle;
  decltype(&curl_multi_remove_handle) multi_remove_handle;
  decltype(&curl_multi_perform) multi_perform;
  decltype(&curl_multi_info_read) multi_info_read;
  decltype(&curl_multi_poll) multi_poll;
  decltype(&curl_multi_wakeup) multi_wakeup;
  decltype(&curl_multi_cleanup) multi_cleanup;
};

template <typename F>
bool Bind(void* lib, const char* name, F& f, std::string& missing) {
  f = reinterpret_cast<F>(dlsym(lib, name));
  if (!f) missing += std::string(missing.empty() ? "" : ", ") + name;
  return f != nullptr;
}

// Opens the library once per process (a failure too is remembered); nullptr with the reason.
const CurlApi* OpenCurl(const std::string& library, std::string& error) {
  static std::mutex mutex;
  static std::map<std::string, std::pair<std::unique_ptr<CurlApi>, std::string>> opened;
  std::lock_guard lock(mutex);
  auto [it, fresh] = opened.try_emplace(library);
  auto& [api, reason] = it->second;
  if (fresh) {
    // Never closed: libcurl keeps threads and handlers of its own until the process ends.
    void* lib = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
      const char* why = dlerror();
      reason = fmt::format("web requests need libcurl, which cannot be loaded ({})", why ? why : library);
    } else {
      auto a = std::make_unique<CurlApi>();
      std::string missing;
      Bind(lib, "curl_global_init", a->global_init, missing);
      Bind(lib, "curl_easy_init", a->easy_init, missing);
      Bind(lib, "curl_easy_setopt", a->easy_setopt, missing);
      Bind(lib, "curl_easy_getinfo", a->easy_getinfo, missing);
      Bind(lib, "curl_easy_cleanup", a->easy_cleanup, missing);
      Bind(lib, "curl_easy_strerror", a->easy_strerror, missing);
      Bind(lib, "curl_multi_init", a->multi_init, missing);
      Bind(lib, "curl_multi_add_handle", a->multi_add_handle, missing);
      Bind(lib, "curl_multi_remove_handle", a->multi_remove_handle, missing);
      Bind(lib, "curl_multi_perform", a->multi_perform, missing);
      Bind(lib, "curl_multi_info_read", a->multi_info_read, missing);
      Bind(lib, "curl_multi_poll", a->multi_poll, missing);
      Bind(lib, "curl_multi_wakeup", a->multi_wakeup, missing);
      Bind(lib, "curl_multi_cleanup", a->multi_cleanup, missing);
      if (!missing.empty())
        reason = fmt::format("web requests need libcurl 7.68 or later; {} lacks {}", library, missing);
      else if (CURLcode code = a->global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK)
        reason = fmt::format("libcurl failed to start ({})", a->easy_strerror(code));
      else
        api = std::move(a);
    }
    if (!api) log::Error("NET: {}", reason);
  }
  error = reason;
  return api.get();
}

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
void Conclude(const CurlApi& curl, CurlTransfer& c, CURLcode code) {
  HttpTransfer& t = *c.t;
  curl.easy_getinfo(c.easy, CURLINFO_RESPONSE_CODE, &t.status);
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
    t.error = c.errorBuffer[0] ? c.errorBuffer : curl.easy_strerror(code);
  t.body.clear();  // a reply cut short is not handed on
}

// libcurl's multi interface, on a worker thread of its own or, where there are no threads, moved on
// without waiting once a frame (Step). The library is opened by the worker as it starts, so the
// frame that asks first does not wait for it; without threads, by the first request.
class CurlHttpTransport : public HttpTransport {
 public:
  CurlHttpTransport(Finished finished, std::string library)
      : finished_(std::move(finished)), library_(std::move(library)) {
    if (ThreadsAvailable()) worker_ = std::thread([this] { Run(); });
  }
  ~CurlHttpTransport() override {
    if (worker_.joinable()) {
      CURLM* multi = nullptr;
      {
        std::lock_guard lock(mutex_);
        stop_ = true;
        multi = multi_;
      }
      if (multi) curl_->multi_wakeup(multi);
      worker_.join();
    }
    if (!multi_) return;
    for (auto& c : active_) {
      curl_->multi_remove_handle(multi_, c->easy);
      curl_->easy_cleanup(c->easy);
    }
    curl_->multi_cleanup(multi_);
  }

  void Start(std::unique_ptr<HttpTransfer> t) override {
    if (!worker_.joinable()) {
      if (!opened_) Open();
      if (multi_)
        Add(std::move(t));
      else
        Fail(std::move(t));
      return;
    }
    std::unique_lock lock(mutex_);
    if (opened_ && !multi_) {
      lock.unlock();
      Fail(std::move(t));
      return;
    }
    incoming_.push_back(std::move(t));
    if (multi_) curl_->multi_wakeup(multi_);
  }

  void Step() override {
    if (!worker_.joinable() && !active_.empty()) Perform();
  }

 private:
  // Opens libcurl and makes the multi handle; on failure openError_ says why.
  void Open() {
    std::string error;
    const CurlApi* curl = OpenCurl(library_, error);
    CURLM* multi = curl ? curl->multi_init() : nullptr;
    if (curl && !multi) error = "libcurl could not make a transfer handle";
    std::lock_guard lock(mutex_);
    curl_ = curl;
    multi_ = multi;
    openError_ = error;
    opened_ = true;
  }

  // A transfer that cannot be made without libcurl: finished at once with the reason.
  void Fail(std::unique_ptr<HttpTransfer> t) {
    t->failure = HttpFailure::Network;
    t->error = openError_;
    finished_(std::move(t));
  }

  void Add(std::unique_ptr<HttpTransfer> t) {
    const CurlApi& curl = *curl_;
    auto c = std::make_unique<CurlTransfer>();
    c->t = std::move(t);
    CURL* e = curl.easy_init();
    c->easy = e;
    curl.easy_setopt(e, CURLOPT_URL, c->t->request->url.c_str());
    curl.easy_setopt(e, CURLOPT_HTTPGET, 1L);
    curl.easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl.easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl.easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
    curl.easy_setopt(e, CURLOPT_TIMEOUT_MS, c->t->timeoutMs);
    curl.easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
#if LIBCURL_VERSION_NUM >= 0x075700
    // A name lookup still running when the game quits is left behind instead of waited for (up to
    // the resolver's own time-out, seconds on a machine without a network). An older library than
    // these headers refuses the option and waits.
    curl.easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
#endif
    curl.easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl.easy_setopt(e, CURLOPT_USERAGENT, "Mindfold2/1.0");
    curl.easy_setopt(e, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl.easy_setopt(e, CURLOPT_WRITEDATA, c.get());
    curl.easy_setopt(e, CURLOPT_ERRORBUFFER, c->errorBuffer);
    curl.multi_add_handle(multi_, e);
    active_.push_back(std::move(c));
  }

  // Moves every transfer on as far as it can go without waiting; hands over the finished ones.
  void Perform() {
    const CurlApi& curl = *curl_;
    int running = 0;
    curl.multi_perform(multi_, &running);
    int left = 0;
    while (CURLMsg* msg = curl.multi_info_read(multi_, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      auto it = std::find_if(active_.begin(), active_.end(), [&](auto& c) { return c->easy == msg->easy_handle; });
      if (it == active_.end()) continue;
      std::unique_ptr<CurlTransfer> c = std::move(*it);
      active_.erase(it);
      Conclude(curl, *c, msg->data.result);
      curl.multi_remove_handle(multi_, c->easy);
      curl.easy_cleanup(c->easy);
      finished_(std::move(c->t));
    }
  }

  void Run() {
    Open();
    if (!multi_) {
      // Whatever came in while the library was being opened fails as later requests will.
      std::vector<std::unique_ptr<HttpTransfer>> waiting;
      {
        std::lock_guard lock(mutex_);
        waiting.swap(incoming_);
      }
      for (auto& t : waiting) Fail(std::move(t));
      return;
    }
    for (;;) {
      std::vector<std::unique_ptr<HttpTransfer>> fresh;
      {
        std::lock_guard lock(mutex_);
        if (stop_) break;
        fresh.swap(incoming_);
      }
      for (auto& t : fresh) Add(std::move(t));
      Perform();
      curl_->multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
  }

  Finished finished_;
  const std::string library_;
  // Set once by Open (under mutex_), read freely after it: the worker's and, without one, the main
  // thread's.
  const CurlApi* curl_ = nullptr;
  CURLM* multi_ = nullptr;
  std::string openError_;
  bool opened_ = false;
  std::vector<std::unique_ptr<CurlTransfer>> active_;  // the worker's, or the main thread's without one
  std::mutex mutex_;
  std::vector<std::unique_ptr<HttpTransfer>> incoming_;  // main thread → worker
  bool stop_ = false;
  std::thread worker_;
};

}  // namespace

std::unique_ptr<HttpTransport> CreateHttpTransport(HttpTransport::Finished finished, const std::string& library) {
  return std::make_unique<CurlHttpTransport>(std::move(finished), library);
}

}  // namespace engine

// HTTP GET against a server the test runs itself on 127.0.0.1: results arrive on the main thread, in
// a frame, with the failure told apart; frames never wait for the network.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/net/Http.h"
#include "engine/net/HttpTransport.h"
#include "engine/object/GameObject.h"
#include "engine/platform/HeadlessRunner.h"
#include "support/LogCapture.h"
#include "support/SingleThreaded.h"
#include "support/TestHttpServer.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::TestHttpServer;

namespace {

// Maps each path to one canned reply. A path not listed gets a 500 that names it, so a mistyped
// address fails visibly instead of looking like one of the cases.
TestHttpServer::Reply Route(const std::string& path) {
  if (path == "/hello") return TestHttpServer::Text(200, "OK", "hello, world");
  if (path == "/missing") return TestHttpServer::Text(404, "Not Found", "no such page");
  if (path == "/moved") return TestHttpServer::Text(302, "Found", "", "Location: /hello\r\n");
  // The redirect leads from http to a local file. The client must not follow it, so the 302 stays
  // the last status it reports.
  if (path == "/moved-to-file")
    return TestHttpServer::Text(302, "Found", "", "Location: file:///etc/hostname\r\n");
  if (path == "/garbage") return {"this is not an HTTP reply\r\n\r\n"};
  // Promises 1000 bytes but sends 11, so the status 200 has arrived by the time the transfer is
  // found to be incomplete.
  if (path == "/cut") return {"HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\nonly a part"};
  // Must not complete within the 0.3 that the timeout case allows, or that case would no longer
  // time out.
  if (path == "/slow") return {"", true};
  return TestHttpServer::Text(500, "Internal Server Error", "unexpected path " + path);
}

// One request and everything expected of it. The body and status are compared exactly, while
// errorPart need only occur somewhere in the error, since part of that wording may come from
// libcurl or the system.
struct Case {
  const char* name;
  std::string url;
  float timeout;
  HttpFailure failure;
  // The last HTTP status received, even when the transfer then fails: 200 for the reply cut short,
  // 302 for the refused redirect, and 0 where no valid status line came.
  long status;
  std::string body;
  std::string errorPart;
};

class HttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A proxy set in the environment must not get between the test and its own server.
    setenv("no_proxy", "127.0.0.1,localhost", 1);
  }
  // Steps frames (each about a millisecond of wall time) until every request is done.
  bool StepUntilDone(const std::vector<std::shared_ptr<HttpRequest>>& requests, double wallSeconds = 20) {
    // The limit is real time on the steady clock, because the server and the network do not follow
    // game time. Running out returns false instead of hanging, and callers assert on the result.
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    auto allDone = [&] {
      for (auto& r : requests)
        if (!r->done) return false;
      return true;
    };
    while (!allDone()) {
      if (std::chrono::steady_clock::now() > end) return false;
      // Finished requests are handed over in a frame, so waiting without stepping would never see
      // one done.
      run.Step(1);
      ++frames;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // Every kind of outcome at once, each checked in full.
  void ExpectOutcomesToldApart() {
    const Case cases[] = {
        {"success", server.Url("/hello"), 10, HttpFailure::None, 200, "hello, world", ""},
        {"404 keeps its body", server.Url("/missing"), 10, HttpFailure::HttpStatus, 404, "no such page", "404"},
        {"redirect followed", server.Url("/moved"), 10, HttpFailure::None, 200, "hello, world", ""},
        {"redirect off the web refused", server.Url("/moved-to-file"), 10, HttpFailure::Network, 302, "", ""},
        {"not an HTTP reply", server.Url("/garbage"), 10, HttpFailure::Network, 0, "", ""},
        {"reply cut short", server.Url("/cut"), 10, HttpFailure::Network, 200, "", ""},
        {"refused connection", "http://127.0.0.1:" + std::to_string(TestHttpServer::ClosedPort()) + "/", 10,
         HttpFailure::Network, 0, "", "onnect"},
        {"timeout", server.Url("/slow"), 0.3f, HttpFailure::Timeout, 0, "", "timed out"},
    };
    std::vector<std::shared_ptr<HttpRequest>> requests;
    for (auto& c : cases) {
      // All requests go out before any frame runs, so the cases overlap. None may be done when Get
      // returns: even a refused connection has to wait for a frame.
      requests.push_back(Http::Get(c.url, c.timeout));
      EXPECT_FALSE(requests.back()->done) << c.name << ": finished before a frame ran";
    }
    ASSERT_TRUE(StepUntilDone(requests));
    // The timeout case alone keeps the loop going for about 0.3 s, which is many frames of a
    // millisecond or so. A count of 5 or less would mean that a frame had waited for the network.
    EXPECT_GT(frames, 5) << "frames should run on while the requests are out";

    for (size_t i = 0; i < std::size(cases); ++i) {
      const Case& c = cases[i];
      const HttpRequest& r = *requests[i];
      EXPECT_EQ(r.failure, c.failure) << c.name << ": " << HttpFailureName(r.failure) << " (" << r.error << ")";
      EXPECT_EQ(r.status, c.status) << c.name;
      EXPECT_EQ(r.body, c.body) << c.name;
      // ok(), an empty error and httpError() must all agree with the failure kind. For the 404
      // case ok() is false, the error contains "404" and httpError() is true, and the body is
      // still there to read.
      EXPECT_EQ(r.ok(), c.failure == HttpFailure::None) << c.name;
      EXPECT_EQ(r.error.empty(), c.failure == HttpFailure::None) << c.name << ": " << r.error;
      EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << c.name << ": " << r.error;
      EXPECT_EQ(r.httpError(), c.failure == HttpFailure::HttpStatus) << c.name;
    }
  }

  // Members are destroyed in reverse order, so the server goes before the runner.
  HeadlessRunner run;
  TestHttpServer server{Route};
  int frames = 0;
};

TEST_F(HttpTest, OutcomesAreToldApart) { ExpectOutcomesToldApart(); }

// Without threads libcurl is moved on from each frame, never waited for: the same outcomes arrive.
TEST_F(HttpTest, WithoutThreadsTransfersAreSteppedFromTheFrames) {
  // The guard lives to the end of the test, so every request is both started and finished under
  // it.
  testing_support::SingleThreaded noThreads;
  ExpectOutcomesToldApart();
}

// ".invalid" never resolves; a machine whose resolver does not answer in time cannot show it.
TEST_F(HttpTest, UnknownHostIsANameLookupFailure) {
  auto req = Http::Get("http://no-such-host.invalid/", 5);
  ASSERT_TRUE(StepUntilDone({req}));
  if (req->failure == HttpFailure::Timeout) GTEST_SKIP() << "the resolver did not answer: " << req->error;
  EXPECT_EQ(req->failure, HttpFailure::NameLookup) << req->error;
  // A failed lookup counts as a network error although it has its own failure kind, as a refused
  // address does further down.
  EXPECT_TRUE(req->networkError());
  EXPECT_NE(req->error.find("no-such-host.invalid"), std::string::npos) << req->error;
}

TEST_F(HttpTest, CallbackRunsOnceOnTheMainThread) {
  int calls = 0;
  std::thread::id where;
  std::string body;
  // The lambda writes to locals of this test by reference, so the request has to finish before
  // they go out of scope.
  auto req = Http::Get(server.Url("/hello"), [&](const HttpRequest& r) {
    ++calls;
    where = std::this_thread::get_id();
    body = r.body;
    EXPECT_TRUE(r.done);
  });
  ASSERT_TRUE(StepUntilDone({req}));
  // Frames after completion give a wrongly repeated callback the chance to show up in the count.
  run.Step(5);
  EXPECT_EQ(calls, 1);
  // The test's own thread steps the frames, so it is the main thread here.
  EXPECT_EQ(where, std::this_thread::get_id());
  EXPECT_EQ(body, "hello, world");
}

// Fetches from inside a routine, as a game component would. The outcome is left in result, which
// also tells the test that the routine has finished.
class Fetcher : public Component {
 public:
  std::string url;
  std::string result;
  void Start() override { StartRoutine(this, Fetch()); }
  Routine Fetch() {
    auto req = Http::Get(url);
    // Suspends the routine until the request is done, while frames run on. Only after that may the
    // body or error be read.
    co_await req;
    result = req->ok() ? req->body : "error: " + req->error;
  }
};

TEST_F(HttpTest, RoutineWaitsAcrossFrames) {
  // The fixture loads no scene, so this test makes one to hold its object.
  run.engine().scenes.CreateEmptyScene("Test");
  auto* fetcher = GameObject::Create("Fetcher")->AddComponent<Fetcher>();
  // Setting the address after AddComponent is still in time, because Start has not run before the
  // first frame.
  fetcher->url = server.Url("/missing");
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // A non-empty result ends the wait. That holds for this address, whose error text is never
  // empty; a successful reply without a body would look unfinished.
  while (fetcher->result.empty() && std::chrono::steady_clock::now() < end) {
    run.Step(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(fetcher->result, "error: HTTP status 404");
}

TEST_F(HttpTest, OfflineNothingLeavesTheMachine) {
  std::atomic<bool> served{false};
  TestHttpServer watched([&](const std::string&) {
    served = true;
    return TestHttpServer::Text(200, "OK", "reached");
  });
  // The setting is static and affects every request, so it is switched back before the checks and
  // before the second request below.
  Http::SetOffline(true);
  auto req = Http::Get(watched.Url("/hello"));
  run.Step(1);
  Http::SetOffline(false);
  EXPECT_TRUE(req->done);
  EXPECT_EQ(req->failure, HttpFailure::Network);
  EXPECT_NE(req->error.find("offline"), std::string::npos) << req->error;
  // A connection that had slipped out would need a moment to reach the server, so the flag is read
  // only after a pause.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(served);

  // The counter-check: the same server does answer once online, so the flag stayed false because
  // nothing was sent.
  auto online = Http::Get(watched.Url("/hello"));
  ASSERT_TRUE(StepUntilDone({online}));
  EXPECT_EQ(online->body, "reached");
}

TEST_F(HttpTest, OnlyWebAddressesAreFetched) {
  // Other schemes, an address without a host and one with a space in it. Each is refused before
  // any connection, so a single frame is enough to finish them all.
  const char* refused[] = {"file:///etc/passwd",   "ftp://127.0.0.1/",      "javascript:alert(1)", "", "http://",
                           "http://127.0.0.1/a b", "gopher://127.0.0.1:70/"};
  LogCapture log;
  std::vector<std::shared_ptr<HttpRequest>> requests;
  for (const char* url : refused) requests.push_back(Http::Get(url));
  run.Step(1);
  for (size_t i = 0; i < std::size(refused); ++i) {
    const HttpRequest& r = *requests[i];
    EXPECT_TRUE(r.done) << refused[i];
    EXPECT_EQ(r.failure, HttpFailure::BadUrl) << refused[i];
    EXPECT_TRUE(r.networkError()) << refused[i];
    // The error quotes the refused address, which lets a log reader find where it came from.
    EXPECT_NE(r.error.find(std::string("\"") + refused[i] + "\""), std::string::npos) << r.error;
  }
  // Exactly one warning for each refused address.
  EXPECT_EQ(log.Count(log::Level::Warning), static_cast<int>(std::size(refused))) << log.All();
}

// A platform's own answer (a browser's online state) arrives as a fetched reply would: in the next
// frame, never inside the call.
TEST_F(HttpTest, AnAnswerWithoutTheNetworkFinishesInTheNextFrame) {
  const std::pair<HttpFailure, std::string> answers[] = {{HttpFailure::None, ""},
                                                         {HttpFailure::Network, "the browser is offline"}};
  for (const auto& answer : answers) {
    auto r = Http::Answer("http://example.com/", answer.first, answer.second);
    EXPECT_FALSE(r->done);
    run.Step(1);
    EXPECT_TRUE(r->done);
    EXPECT_EQ(r->ok(), answer.first == HttpFailure::None) << answer.second;
    EXPECT_EQ(r->networkError(), answer.first == HttpFailure::Network) << answer.second;
    EXPECT_EQ(r->error, answer.second);
  }
}

// libcurl is opened on the first request. Where it cannot be, every request fails at once with the
// reason, with or without threads, before and after the failure is known, and the log says it once.
TEST(HttpTransportTest, WithoutLibcurlEveryRequestFailsWithTheReason) {
  const std::string missing = "libmindfold2-no-such-curl.so.4";
  LogCapture log;
  for (bool threads : {true, false}) {
    // Filled only on the second pass. Declared before the transport, it is destroyed after it, so
    // the transport spends its whole life without threads.
    std::optional<testing_support::SingleThreaded> noThreads;
    if (!threads) noThreads.emplace();
    // The transport may hand back transfers from a thread of its own, so both the list and its
    // size are touched under this lock. Both outlive the transport, being declared before it.
    std::mutex mutex;
    std::vector<std::unique_ptr<HttpTransfer>> done;
    auto transport = CreateHttpTransport(
        [&](std::unique_ptr<HttpTransfer> t) {
          std::lock_guard lock(mutex);
          done.push_back(std::move(t));
        },
        missing);
    auto start = [&](const char* path) {
      auto t = std::make_unique<HttpTransfer>();
      t->request = std::make_shared<HttpRequest>();
      // The port does not matter: without the library no connection is ever tried.
      t->request->url = std::string("http://127.0.0.1:9/") + path;
      transport->Start(std::move(t));
    };
    auto finished = [&] {
      std::lock_guard lock(mutex);
      return done.size();
    };
    start("first");
    start("second");
    for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
         finished() < 2 && std::chrono::steady_clock::now() < end;) {
      // Without threads it is Step that moves the transfers on, so it is called on both passes and
      // the loop suits either mode.
      transport->Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    start("after");  // the library is known to be missing now: no waiting at all
    ASSERT_EQ(finished(), 3u) << (threads ? "with threads" : "without threads");
    for (auto& t : done) {
      EXPECT_EQ(t->failure, HttpFailure::Network) << t->request->url;
      EXPECT_NE(t->error.find("libcurl"), std::string::npos) << t->error;
      EXPECT_NE(t->error.find(missing), std::string::npos) << t->error;
    }
  }
  // One capture spans both passes, so a count of 1 shows that a second transport does not log the
  // same failure again.
  EXPECT_EQ(log.CountContaining(missing, log::Level::Error), 1) << log.All();
}

}  // namespace

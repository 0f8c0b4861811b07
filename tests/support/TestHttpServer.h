/*
 * Gives a test real HTTP exchanges over loopback with replies it makes up itself. The constructor
 * binds and listens before it starts the thread, so a client may connect as soon as it returns.
 * The thread reads a request up to the end of its headers, passes the path to the handler and
 * writes the reply's bytes back unchanged. The handler runs on that thread, so state it shares
 * with the test needs synchronising.
 */
#pragma once
// A tiny HTTP server on 127.0.0.1 for the tests: one thread, one connection at a time, replies
// chosen by path. A reply marked `hang` is never sent (the connection stays open until the server
// stops), for timeouts.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class TestHttpServer {
 public:
  struct Reply {
    std::string raw;  // the bytes sent back, status line and headers included
    bool hang = false;
  };
  using Handler = std::function<Reply(const std::string& path)>;

  // Each line in extraHeaders must end with "\r\n", because the text is pasted straight in front
  // of Content-Length.
  static Reply Text(int status, const std::string& reason, const std::string& body,
                    const std::string& extraHeaders = "") {
    return {"HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nContent-Type: text/plain\r\n" +
            extraHeaders + "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" +
            body};
  }

  explicit TestHttpServer(Handler handler) : handler_(std::move(handler)) {
    listen_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 makes the system pick a free port; getsockname below finds out which.
    addr.sin_port = 0;
    bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    listen(listen_, 16);
    socklen_t len = sizeof addr;
    getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~TestHttpServer() {
    // The order matters: the thread adds to hanging_, so the list is read only after the join.
    stop_ = true;
    thread_.join();
    for (int fd : hanging_) close(fd);
    close(listen_);
  }

  int port() const { return port_; }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  // A port on which nothing listens: bound, then released.
  static int ClosedPort() {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
    close(s);
    return ntohs(addr.sin_port);
  }

 private:
  void Serve() {
    while (!stop_) {
      pollfd p{listen_, POLLIN, 0};
      // The 20 ms limit lets an idle server notice stop_ soon.
      if (poll(&p, 1, 20) <= 0) continue;
      int fd = accept(listen_, nullptr, nullptr);
      if (fd < 0) continue;
      std::string request;
      char buf[4096];
      while (request.find("\r\n\r\n") == std::string::npos) {
        pollfd r{fd, POLLIN, 0};
        if (poll(&r, 1, 2000) <= 0) break;
        ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0) break;
        request.append(buf, static_cast<size_t>(n));
      }
      // "GET /path HTTP/1.1"
      size_t a = request.find(' '), b = request.find(' ', a + 1);
      // For "GET /a HTTP/1.1", a is 3 and b is 6, so substr(4, 2) gives "/a". Without two blanks
      // the handler gets an empty path.
      std::string path = a == std::string::npos || b == std::string::npos ? "" : request.substr(a + 1, b - a - 1);
      Reply reply = handler_(path);
      if (reply.hang) {
        hanging_.push_back(fd);
        continue;
      }
      // A write may take only part of the bytes, so the loop goes on from where it stopped.
      for (size_t sent = 0; sent < reply.raw.size();) {
        ssize_t n = write(fd, reply.raw.data() + sent, reply.raw.size() - sent);
        if (n <= 0) break;
        sent += static_cast<size_t>(n);
      }
      close(fd);
    }
  }

  Handler handler_;
  int listen_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::vector<int> hanging_;
  std::thread thread_;
};

}  // namespace testing_support

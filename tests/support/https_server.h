#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

struct ssl_ctx_st;

namespace vandrel {

/// A server on this machine, with a fresh certificate for the name "localhost".
class HttpsServer {
 public:
  struct Reply {
    int Status = 200;
    std::string Body;
    std::string Location;
  };

  /// `serve` runs on the server's own thread.
  explicit HttpsServer(std::function<Reply(const std::string& path)> serve);
  ~HttpsServer();

  std::string Url(const std::string& path, const std::string& host = "localhost") const;
  const std::filesystem::path& CaFile() const { return ca_file_; }

 private:
  void Certify();
  void Serve(int connection) const;

  std::function<Reply(const std::string&)> serve_;
  std::shared_ptr<ssl_ctx_st> context_;
  std::filesystem::path ca_file_;
  int socket_;
  int port_;
  std::thread thread_;
};

}  // namespace vandrel

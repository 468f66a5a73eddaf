#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/service.h"

namespace vandrel {

struct HttpResponse {
  int Status = 0;     ///< 0 when no whole reply came
  std::string Body;   ///< any bytes
  std::string Error;  ///< of the network, or for a status of 400 or more; otherwise empty
};

/// By itself it has no network, and every request fails.
class HttpClient {
 public:
  virtual ~HttpClient() = default;

  virtual void Get(const std::string& /*url*/, Answer<HttpResponse> done) {
    done({.Error = "there is no network"});
  }
};

struct HttpLimits {
  std::chrono::milliseconds Time{20'000};  ///< for a whole request, with its redirects
  size_t Bytes = 16 << 20;
  std::filesystem::path CaFile;  ///< whom to trust; with none, those whom the system trusts
};

/// Speaks HTTPS alone, off the main thread, and verifies every server, redirects included. It opens
/// no socket before its first request.
std::unique_ptr<HttpClient> MakeHttpsClient(HttpLimits limits = {});

/// A GET for a routine to wait on:
///
///     Download list(url);
///     co_await list.Finish();
///     if (list.Response().Error.empty()) Read(list.Response().Body);
class Download : public Tracked {
 public:
  explicit Download(const std::string& url) {
    Service<HttpClient>().Get(url,
                              {*this, [this](HttpResponse got) { response_ = std::move(got); }});
  }

  Routine Finish() const {
    while (!response_) co_await NextFrame();
  }

  /// Throws before the end.
  const HttpResponse& Response() const { return response_.value(); }

 private:
  std::optional<HttpResponse> response_;
};

}  // namespace vandrel

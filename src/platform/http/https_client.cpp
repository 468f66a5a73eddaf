/*
 * Runs each GET as a blocking libcurl transfer on a thread of its own and hands the outcome to the
 * caller's Answer from that thread. Libcurl calls back into a Transfer on the worker's stack, to
 * collect the body and to ask whether to give up. Destroying the client requests a stop, then
 * waits for the workers, which still use its limits and stop source.
 */
#include <future>
#include <list>
#include <stop_token>

#include <curl/curl.h>
#include <fmt/format.h>

#include "platform/http.h"

namespace vandrel {
namespace {

constexpr long kMostRedirects = 5;
constexpr long kFirstErrorStatus = 400;

struct Transfer {
  size_t MostBytes;
  std::stop_token Stop;
  std::string Body;
};

size_t Receive(char* bytes, size_t, size_t count, void* context) {
  Transfer& transfer = *static_cast<Transfer*>(context);
  // Taking fewer bytes than offered makes libcurl fail with CURLE_WRITE_ERROR, which Perform
  // reports as a reply that is too large. A body of exactly MostBytes still passes.
  if (transfer.Body.size() + count > transfer.MostBytes) return 0;
  transfer.Body.append(bytes, count);
  return count;
}

// A nonzero result makes libcurl abort the transfer; this is how the destructor's stop request
// reaches a running download.
int IsAbandoned(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(context)->Stop.stop_requested();
}

// Early returns leave Status at 0 and fill Error. The handle's deleter cleans up on each path.
HttpResponse Perform(const std::string& url, const HttpLimits& limits, std::stop_token stop) {
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(),
                                                                   curl_easy_cleanup);
  CURL* curl = handle.get();
  if (!curl) return {.Error = "cannot start a request"};

  Transfer transfer{limits.Bytes, std::move(stop)};
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!limits.CaFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, limits.CaFile.c_str());
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.Time.count()));
  // Keeps libcurl from using signals for timeouts, which do not suit a process with several
  // threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  // Progress reports are off by default, and without them IsAbandoned would not be called.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, IsAbandoned);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);

  const CURLcode result = curl_easy_perform(curl);
  if (result == CURLE_WRITE_ERROR) return {.Error = "the reply is too large"};
  if (result != CURLE_OK) return {.Error = curl_easy_strerror(result)};

  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  // To libcurl an HTTP error status is still a completed transfer, so a 404 arrives here with its
  // body and gets the error "HTTP 404".
  return {static_cast<int>(status), std::move(transfer.Body),
          status >= kFirstErrorStatus ? fmt::format("HTTP {}", status) : ""};
}

class HttpsClient : public HttpClient {
 public:
  explicit HttpsClient(HttpLimits limits) : limits_(std::move(limits)) {}
  ~HttpsClient() override { stop_.request_stop(); }

  // The list of requests has no lock, so calls to Get must not overlap.
  void Get(const std::string& url, Answer<HttpResponse> done) override {
    // A static local is initialised once, before the first worker can touch libcurl.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    // Polls without waiting and drops finished requests, so the list does not grow with each call.
    requests_.remove_if([](const std::future<void>& request) {
      return request.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    // The url and the answer are captured by value because Get returns before the worker needs
    // them.
    requests_.push_back(std::async(std::launch::async, [this, url, done = std::move(done)] {
      done(Perform(url, limits_, stop_.get_token()));
    }));
  }

 private:
  const HttpLimits limits_;
  std::stop_source stop_;
  std::list<std::future<void>> requests_;  ///< last, as destroying one waits for its thread
};

}  // namespace

std::unique_ptr<HttpClient> MakeHttpsClient(HttpLimits limits) {
  return std::make_unique<HttpsClient>(std::move(limits));
}

}  // namespace vandrel

/*
 * Runs the HTTPS client against a local server whose paths choose a redirect, a delay, an
 * oversized body or a status. Get posts a request and then runs frames until the callback has
 * filled in the response, so each test reads like blocking code.
 */
#include "platform/http.h"

#include "support/https_server.h"
#include "support/scene_test.h"

namespace vandrel {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// The explicit length keeps the zero byte and what follows it, which a plain C string would cut
// off.
const std::string kBinary("\x89PNG\0\1", 6);

class HttpTest : public SceneTest {
 protected:
  // The server is a member, so it is already up when this body asks for its CaFile. Serve
  // oversteps both limits narrowly: it sleeps 3 s against 2 s and sends 1001 bytes against 1000.
  HttpTest() { InstallService(MakeHttpsClient({2s, 1000, server_.CaFile()})); }

  HttpResponse Get(const std::string& url) {
    std::optional<HttpResponse> got;
    const auto keep = [&, main = std::this_thread::get_id()](HttpResponse response) {
      EXPECT_EQ(std::this_thread::get_id(), main);
      got = std::move(response);
    };
    Service<HttpClient>().Get(url, {Make("Asker"), keep});
    // The callback writes to a local by reference, so Get must not return before it has run.
    for (; !got; RunFrames(1)) std::this_thread::sleep_for(1ms);
    return *got;
  }

  static HttpsServer::Reply Serve(const std::string& path) {
    // Dropping the four characters of "/to/" leaves the target: "/to//picture" leads to
    // "/picture".
    if (path.starts_with("/to/")) return {302, "", path.substr(4)};
    if (path == "/slow") std::this_thread::sleep_for(3s);
    if (path == "/large") return {200, std::string(1001, 'x')};
    return {path == "/missing" ? 404 : 200, kBinary};
  }

  HttpsServer server_{Serve};
};

TEST_F(HttpTest, GivesStatusAndBytesOnTheMainThread) {
  const HttpResponse found = Get(server_.Url("/to//picture"));
  EXPECT_EQ(found.Error, "");
  EXPECT_EQ(found.Status, 200);
  EXPECT_EQ(found.Body, kBinary);

  const HttpResponse missing = Get(server_.Url("/missing"));
  EXPECT_EQ(missing.Status, 404);
  EXPECT_NE(missing.Error, "");
}

TEST_F(HttpTest, RefusesWhatIsUnverifiedTooLargeOrTooSlow) {
  const HttpsServer stranger(Serve);
  const std::pair<std::string, const char*> refusals[] = {
      {stranger.Url("/"), "certificate"},
      {server_.Url("/", "127.0.0.1"), "certificate"},
      {server_.Url("/to/" + stranger.Url("/")), "certificate"},
      {server_.Url("/to/http://localhost/"), "protocol"},
      {"file:///etc/passwd", "protocol"},
      {server_.Url("/large"), "too large"},
      {server_.Url("/slow"), "Timeout"}};
  for (const auto& [url, why] : refusals) {
    const HttpResponse response = Get(url);
    EXPECT_THAT(response.Error, HasSubstr(why)) << url;
    EXPECT_EQ(response.Body, "") << url;
  }
}

}  // namespace
}  // namespace vandrel

/*
 * Plays the cross-promotion feature from end to end against a real HTTPS server on this machine.
 * Each fixture test first sets the replies and the settings, then wakes the publisher services,
 * then plays frames while IAS_Manager fetches the list, merges it, stores pictures in the data
 * folder and feeds the IAS_Handler tiles. Results are read from the tiles, the manager's records,
 * the files written and the server's log of requests. Replies are made while frames go on, so
 * waits are limited by real time and the log is shared under a lock. The stored list's byte format
 * and the file name rules are tested apart, without a server.
 */
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>

#include "platform/application.h"
#include "platform/http.h"
#include "platform/links.h"
#include "services/crosspromo/ias_handler.h"
#include "services/crosspromo/ias_manager.h"
#include "services/service_settings.h"
#include "services/services_test.h"
#include "support/https_server.h"

namespace vandrel {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::StartsWith;

// Binary mode keeps the picture's bytes as they are. A missing file is not reported here: the
// result is an empty string, and the test fails later, where the picture is expected.
std::string Fixture(const std::string& name) {
  std::ifstream file(std::string(VANDREL_PICTURE_FIXTURES) + "/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Notes links instead of opening them. The service registry owns it, so a test gets at Opened by
// casting Service<LinkOpener>() back to this type.
struct OpenedLinks : LinkOpener {
  void Open(const std::string& link) override { Opened.push_back(link); }
  std::vector<std::string> Opened;
};

/// The publisher's server: a list, pictures, and a log of what was asked.
struct PromotionServer {
  // Logs the path before looking for a reply, so requests that end in 404 are counted too. The
  // path is matched with its query: blue.png?v=2 is a key of its own. Replies set by a test come
  // first, then the empty 200 for track and click pings.
  HttpsServer::Reply Serve(const std::string& path) {
    std::lock_guard lock(mutex);
    asked.push_back(path);
    // The lock is held through both sleeps, so Asked() and Set() called meanwhile wait until the
    // reply is made.
    if (path == "/slow") std::this_thread::sleep_for(3s);  // beyond the client's patience
    if (path.starts_with("/late/")) std::this_thread::sleep_for(1s);
    const auto found = replies.find(path);
    if (found != replies.end()) return found->second;
    if (path.starts_with("/track/") || path.starts_with("/click/")) return {200, ""};
    return {404, ""};
  }
  // Gives a copy, so that callers can count and search after the lock is released, while requests
  // still come in.
  std::vector<std::string> Asked() {
    std::lock_guard lock(mutex);
    return asked;
  }
  // May be called while the server runs: a test changes the list this way between two downloads.
  void Set(const std::string& path, HttpsServer::Reply reply) {
    std::lock_guard lock(mutex);
    replies[path] = std::move(reply);
  }

  // Guards replies and asked, which the server's callback and the test both use.
  std::mutex mutex;
  std::map<std::string, HttpsServer::Reply> replies;
  std::vector<std::string> asked;
  // Declared last, so it starts after the members its callback uses and stops before they are
  // destroyed. The callback holds this, so the struct has to stay where it was built.
  std::unique_ptr<HttpsServer> https =
      std::make_unique<HttpsServer>([this](const std::string& path) { return Serve(path); });
};

// Doubled braces are fmt's escape for a single one. The package appears only inside the store
// link, as its id parameter, so text added to it after an & lengthens the link and not the package
// name.
std::string Entry(const std::string& slot, int id, const std::string& package,
                  const std::string& picture, const std::string& animated = "") {
  return fmt::format(
      R"({{"slotid": "{}", "adid": {}, "updatetime": 5, "active": true,
          "adurl": "https://store.test/details?id={}", "imgurl": "{}", "animated_imgurl": "{}"}})",
      slot, id, package, picture, animated);
}

std::string Square(Color color, int side = 64) { return Picture(side, side, color).EncodePng(); }

// Sets up the scene, storage, server and scripted services. The members are complete before the
// constructor's body runs, which is why the body can already ask the server for its certificate
// file and address.
class CrossPromotionTest : public SceneTest {
 protected:
  // A folder given here becomes the root of the storage. HostileServerTest uses this to keep the
  // game's files where it can list them.
  explicit CrossPromotionTest(std::optional<std::filesystem::path> folder = std::nullopt)
      : storage_(folder ? Storage(*folder) : Storage()) {
    // The two seconds are shorter than the three that /slow takes, so that path ends in a timeout.
    // The certificate file makes the client accept this server.
    InstallService(MakeHttpsClient({2s, 4 << 20, server_.https->CaFile()}));
    InstallService<LinkOpener>(std::make_unique<OpenedLinks>());
    // Has to be set before Wake(): with an empty address the manager is not created at all.
    ServiceSettings::Get().CrossPromotionServer = Url("/");
    // Game time stands still in all these tests, so loading, rotation, animation and saving have
    // to work while the game is paused.
    Time::SetScale(0);
  }
  std::string Url(const std::string& path) const { return server_.https->Url(path); }

  // Sets the whole reply for list number 1, replacing any earlier one. The manager sees a change
  // only at its next download.
  void ServeList(const std::vector<std::string>& entries) {
    server_.Set("/ad/1.json", {200, fmt::format(R"({{"slots": [{}]}})", fmt::join(entries, ","))});
  }

  // Creates the manager, so replies and settings that the first download needs come before this
  // call.
  void Wake() { Make("ThirdParty", AddPublisherServices); }

  IAS_Handler& AddTile(int offset = 0) {
    const Object& tile = Make("Tile", [offset](Object& made) {
      made.Add<Element>();
      made.Add<Image>();
      made.Add<IAS_Handler>().adOffset = offset;
    });
    return *tile.Get<IAS_Handler>();
  }

  /// Plays frames, in real time as well, until `done` or a time limit.
  bool PlayUntil(const std::function<bool()>& done, std::chrono::milliseconds most = 6s) {
    // The limit is measured on the real clock, because replies arrive in real time.
    const auto end = std::chrono::steady_clock::now() + most;
    // The condition is tested before the first frame, so one that already holds plays none. A
    // condition that is always false turns the call into a plain wait, as in many tests below.
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      // Each round gives the game 20 ms but sleeps for 1 ms, so game time can run many times
      // faster than real time while the server still gets its turn.
      runtime_.Frame(0.02f);
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }

  // Valid only once Wake() has created the manager. Waits that may start earlier test
  // IAS_Manager::instance first.
  static IAS_Manager& Manager() { return *IAS_Manager::instance; }
  bool WasAsked(const std::string& path) { return std::ranges::count(server_.Asked(), path) > 0; }
  int TimesAsked(const std::string& path) {
    return static_cast<int>(std::ranges::count(server_.Asked(), path));
  }

  Storage storage_;
  PromotionServer server_;
  // Installing inside the initialiser puts the scripted device in place before the constructor's
  // body and before any test wakes the manager. The registry owns the object; this is only a typed
  // view of it.
  ScriptedDevice& device_ = []() -> ScriptedDevice& {
    InstallService<Device>(std::make_unique<ScriptedDevice>());
    return static_cast<ScriptedDevice&>(Service<Device>());
  }();
  ScriptedAnalytics& analytics_ = []() -> ScriptedAnalytics& {
    InstallService<AnalyticsService>(std::make_unique<ScriptedAnalytics>());
    return static_cast<ScriptedAnalytics&>(Service<AnalyticsService>());
  }();
};

TEST_F(CrossPromotionTest, TilesShowRotateAnimatePingAndComeBackFromTheCacheWithoutTheServer) {
  server_.Set("/uploads/adverts/red.png", {200, Square({1, 0, 0, 1})});
  server_.Set("/uploads/adverts/blue.png?v=2", {200, Square({0, 0, 1, 1}, 48)});
  server_.Set("/uploads/adverts/moving.png", {200, Fixture("colour_rgba.png")});
  ServeList({Entry("1a", 11, "com.other.red", Url("/uploads/adverts/red.png")),
             Entry("1b", 12, "com.other.blue", Url("/uploads/adverts/blue.png?v=2")),
             Entry("1c", 13, "com.other.moving", Url("/uploads/adverts/red.png"),
                   Url("/uploads/adverts/moving.png"))});
  IAS_Handler& tile = AddTile();
  Wake();

  // The tile is hidden until its picture is there: a loaded tile has alpha 1 and a button that can
  // be pressed.
  ASSERT_TRUE(PlayUntil([&] { return tile.isTextureAssigned; }));
  EXPECT_EQ(tile.selfImage->Tint.A, 1);
  EXPECT_TRUE(tile.selfButton->Interactable);
  EXPECT_TRUE(PlayUntil([&] { return WasAsked(fmt::format("/track/1/{}", tile.activeId)); }));

  // Each forced change moves the tile on to the next game, until it has shown all three.
  std::set<int> shown{tile.activeId};
  // A turn that brings back a game already shown runs into its five seconds and is followed by
  // another. The results of these waits are ignored on purpose; the comparison of the sets
  // decides.
  for (int turn = 0; turn < 6 && shown.size() < 3; ++turn) {
    IAS_Manager::RefreshBanners(IASAdSize::Square, true);
    PlayUntil([&] { return tile.isTextureAssigned && !shown.contains(tile.activeId); }, 5s);
    shown.insert(tile.activeId);
  }
  EXPECT_EQ(shown, (std::set<int>{11, 12, 13}));
  // Waits for pings still on their way, so that a second one for the same game would be counted as
  // well.
  PlayUntil([] { return Manager().activePings == 0; });
  for (const int id : {11, 12, 13}) EXPECT_EQ(TimesAsked(fmt::format("/track/1/{}", id)), 1);

  // The animated one plays its three frames in turn.
  for (int turn = 0; turn < 3 && tile.activeId != 13; ++turn) {
    IAS_Manager::RefreshBanners(IASAdSize::Square, true);
    PlayUntil([&] { return tile.isTextureAssigned && tile.activeId == 13; }, 5s);
  }
  ASSERT_TRUE(PlayUntil([&] { return tile.isActiveTextureAnimated; }));
  std::set<const Texture*> frames;
  // Collects the different textures that the image goes through. It stops at the third, so it is
  // the exact list of files below that rules out a fourth frame.
  PlayUntil(
      [&] {
        frames.insert(tile.selfImage->Source.Picture.get());
        return frames.size() >= 3;
      },
      10s);
  EXPECT_EQ(frames.size(), 3u);
  EXPECT_THAT(DataFolder::List("IAS_1c_animated_frame_*"),
              testing::ElementsAre("IAS_1c_animated_frame_1.png", "IAS_1c_animated_frame_2.png",
                                   "IAS_1c_animated_frame_3.png"));

  // A tap pings the server once per game, logs every tap and opens the store page.
  tile.selfButton->Clicked.Raise();
  tile.selfButton->Clicked.Raise();
  auto& links = static_cast<OpenedLinks&>(Service<LinkOpener>());
  ASSERT_TRUE(PlayUntil([&] { return links.Opened.size() == 2; }));
  EXPECT_EQ(links.Opened[0], "https://store.test/details?id=com.other.moving");
  EXPECT_EQ(TimesAsked("/click/1/13"), 1);
  EXPECT_EQ(std::ranges::count(analytics_.Heard, "ias_click"), 2);

  // Without the server, the pictures come back from the data folder.
  server_.https.reset();
  const size_t asked = server_.Asked().size();
  Manager().ReDownloadIASData();
  // No frame has passed since the call: a new download clears the tile at once, before any reply.
  EXPECT_FALSE(tile.isTextureAssigned);
  EXPECT_EQ(tile.selfImage->Tint.A, 0);
  // Gives the request to the stopped server time to fail before the tile is asked to change.
  PlayUntil([] { return false; }, 500ms);
  IAS_Manager::RefreshBanners(IASAdSize::Square, true);
  ASSERT_TRUE(PlayUntil([&] { return tile.isTextureAssigned; }));
  // With the device offline the tile fills again without a call to RefreshBanners.
  device_.Online = false;
  Manager().ReDownloadIASData();
  ASSERT_TRUE(PlayUntil([&] { return tile.isTextureAssigned; }));
  EXPECT_EQ(server_.Asked().size(), asked);
}

TEST_F(CrossPromotionTest, APictureOnItsWayIsNotFetchedAgainByTheChangesAskedMeanwhile) {
  server_.Set("/late/moving.png", {200, Fixture("colour_rgba.png")});
  // The still and the animated picture share one address, so the single request counted at the end
  // covers both.
  ServeList(
      {Entry("1a", 11, "com.other.moving", Url("/late/moving.png"), Url("/late/moving.png"))});
  IAS_Handler& tile = AddTile();
  Wake();
  ASSERT_TRUE(PlayUntil([&] { return WasAsked("/late/moving.png"); }));
  for (int change = 0; change < 3; ++change) IAS_Manager::RefreshBanners(IASAdSize::Square, true);
  ASSERT_TRUE(PlayUntil([&] { return tile.isTextureAssigned; }, 10s));
  // Leaves time for a repeated request to reach the log before it is counted.
  PlayUntil([] { return false; }, 500ms);
  EXPECT_EQ(TimesAsked("/late/moving.png"), 1);
}

TEST_F(CrossPromotionTest, WithoutAServerThereIsNoRequestAndNoTile) {
  ServiceSettings::Get().CrossPromotionServer.clear();
  Wake();
  RunFrames(100);
  EXPECT_FALSE(IAS_Manager::instance);
  // A static call that has to do nothing when there is no manager.
  IAS_Manager::RefreshBanners(IASAdSize::Square, true);
  RunFrames(10);
  EXPECT_TRUE(server_.Asked().empty());
}

TEST_F(CrossPromotionTest, TheStoredListIsSavedOnceAPauseAndRebuiltWhenDamaged) {
  server_.Set("/uploads/adverts/red.png", {200, Square({1, 0, 0, 1})});
  ServeList({Entry("1a", 11, "com.other.red", Url("/uploads/adverts/red.png"))});
  Wake();
  ASSERT_TRUE(
      PlayUntil([] { return IAS_Manager::instance && Manager().IsAdReady(IASAdSize::Square, 0); }));
  // Removes what was stored so far, so that the text read after the pause can only come from the
  // pause itself.
  Preferences::DeleteKey("IASAdvertData");
  Application::Get().SetFocus(false);
  const std::string stored = Preferences::GetString("IASAdvertData");
  EXPECT_NE(stored, "");
  Preferences::DeleteKey("IASAdvertData");
  Application::Get().Quitting.Raise();
  EXPECT_FALSE(Preferences::HasKey("IASAdvertData"));  // already saved at the pause
  Application::Get().SetFocus(true);

  // The text is Base64 around the serialized list. The loaded texture's index is the one thing not
  // carried over: the ad was ready when saved, yet reads back with -1, since textures do not
  // outlive the run, while the cached file does.
  const std::optional<AdJsonFileData> read = Manager().DecodeIASData(stored);
  ASSERT_TRUE(read);
  ASSERT_EQ(read->slotInts.at(0).advert.size(), 1u);
  EXPECT_EQ(read->slotInts[0].advert[0].fileName, "1a.png");
  EXPECT_TRUE(read->slotInts[0].advert[0].isTextureFileCached);
  EXPECT_EQ(read->slotInts[0].advert[0].adTextureId, -1);
  // Two layers can refuse: the first text fails as Base64, the second decodes but does not hold
  // the expected layout.
  EXPECT_FALSE(Manager().DecodeIASData("not base64!"));
  EXPECT_FALSE(Manager().DecodeIASData(Base64Encode("another layout")));
}

/// An animation of `frames` frames on a square canvas: the first covers it, the others one pixel.
std::string PixelAnimation(uint32_t side, int frames) {
  // PNG stores its numbers with the highest byte first.
  const auto be32 = [](uint32_t value) {
    return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                       static_cast<char>(value >> 8), static_cast<char>(value)};
  };
  // Five numbers of four bytes and six more bytes give the 26 that a frame control chunk needs.
  // The length 6 has to be spelled out, because the literal begins with a zero byte and would
  // otherwise be read as empty.
  const auto control = [&](uint32_t width) {
    return ApngDecoder::Chunk("fcTL", be32(0) + be32(width) + be32(width) + be32(0) + be32(0) +
                                          std::string("\0\1\0\x0a\0\0", 6));
  };
  // PNG wants a zlib stream: a two-byte header, the raw deflate data, and the checksum of the
  // unpacked rows.
  const auto stream = [](const std::string& rows) {
    return std::string("\x78\x9c") + DeflateRaw(rows) + ApngDecoder::CalculatezlibChecksum(rows);
  };
  std::string file(ApngDecoder::kPngHeader);
  file += ApngDecoder::Chunk("IHDR", be32(side) + be32(side) + std::string("\x08\x06\0\0\0", 5));
  // Each row is one filter byte and four bytes per pixel. For a side of 512 that is 512 * 2049 =
  // 1,049,088 zero bytes, which pack into very little.
  file +=
      control(side) +
      ApngDecoder::Chunk("IDAT", stream(std::string(size_t{side} * (1 + 4 * size_t{side}), '\0')));
  // Starts at 1 because the first frame is the IDAT above. One pixel is a row of five bytes, so
  // more frames hardly enlarge the file while each still costs a full canvas when decoded.
  for (int i = 1; i < frames; ++i)
    file +=
        control(1) + ApngDecoder::Chunk("fdAT", be32(0) + stream(std::string("\0\xff\0\0\xff", 5)));
  return file + ApngDecoder::Chunk("IEND", "");
}

// Each frame becomes a whole canvas once decoded: 300 frames on a canvas of 512 by 512 would take
// 300 MiB, so the animation is refused and the tile keeps its still picture.
TEST_F(CrossPromotionTest, AnAnimationTooCostlyOnceDecodedIsRefusedAndItsStillPictureStays) {
  std::vector<std::string> errors;
  // The refusal is recognised by its logged line, so the listener must live as long as frames are
  // played.
  const LogListener listener([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  // One canvas is 512 * 512 * 4 bytes, exactly 1 MiB, so the number of frames is also the number
  // of MiB.
  server_.Set("/uploads/adverts/costly.png", {200, PixelAnimation(512, 300)});
  // The same file is also the still picture: read as a plain PNG, its IDAT is an ordinary image.
  ServeList({Entry("1a", 11, "com.other.costly", Url("/uploads/adverts/costly.png"),
                   Url("/uploads/adverts/costly.png"))});
  IAS_Handler& tile = AddTile();
  Wake();
  const auto refused = [&] {
    return std::ranges::any_of(errors, [](const std::string& line) {
      return line.find("300 MiB once decoded, beyond the 64 MiB allowed") != std::string::npos;
    });
  };
  // Waits for both events, as the still picture and the refusal may come in either order.
  ASSERT_TRUE(PlayUntil([&] { return tile.isTextureAssigned && refused(); }));
  PlayUntil([] { return false; }, 300ms);
  EXPECT_TRUE(DataFolder::List("IAS_1a_animated_frame_*").empty());
  EXPECT_FALSE(tile.isActiveTextureAnimated);
  EXPECT_EQ(tile.selfImage->Tint.A, 1);
}

// A server's mistake costs its own entry and no more. Each letter keeps its record, even when its
// entry is skipped, so that the rotation still reaches the letters after it.
TEST_F(CrossPromotionTest, EachBadEntryIsSkippedAloneAndWhatIsKeptStaysSmall) {
  server_.Set("/uploads/adverts/moving.png", {200, Fixture("colour_rgba.png")});
  const std::string red = Url("/uploads/adverts/red.png");
  // The & ends the package name, so the name stays short and only the link is too long.
  const std::string too_long = "com.other.long&" + std::string(100'000, 'x');  // in the store link
  // The first slot number does not fit in 32 bits, 1b has the long link, and 1c lacks its update
  // time and store link. 1d has only an animated picture, which is enough to stay active.
  ServeList({Entry("99999999999a", 1, "com.other.huge", red), Entry("1a", 11, "com.other.red", red),
             Entry("1b", 12, too_long, red),
             R"({"slotid": "1c", "adid": 13, "active": true, "imgurl": "https://h/x.png"})",
             R"({"slotid": "1d", "adid": 14, "active": true, "updatetime": 5,
                 "adurl": "https://store.test/details?id=com.other.moving",
                 "animated_imgurl": ")" +
                 Url("/uploads/adverts/moving.png") + R"("})",
             Entry("1e", 15, "com.other.last", red)});
  Wake();
  // A save countdown above zero shows that the merge got as far as its finishing step.
  ASSERT_TRUE(PlayUntil([] {
    return IAS_Manager::instance && Manager().storeSupportsIAS && Manager().framesUntilIASSave > 0;
  }));

  const std::vector<AdData> ads = Manager().advertData.slotInts.at(0).advert;
  ASSERT_EQ(ads.size(), 5u);
  std::set<char16_t> letters, active;
  for (const AdData& ad : ads) {
    letters.insert(ad.slotChar);
    if (ad.isActive) active.insert(ad.slotChar);
  }
  EXPECT_EQ(letters, (std::set<char16_t>{u'a', u'b', u'c', u'd', u'e'}));
  EXPECT_EQ(active, (std::set<char16_t>{u'a', u'd', u'e'}));
  EXPECT_TRUE(Manager().GetAdDataByChar(IASAdSize::Square, u'd')->hasAnimatedImage);
  std::set<char16_t> rotated;
  // Three active letters and three offsets: each offset gives another letter, and b and c are
  // passed over.
  for (int offset = 0; offset < 3; ++offset)
    rotated.insert(Manager().GetSlotChar(IASAdSize::Square, offset));
  EXPECT_EQ(rotated, active);
  Manager().SaveIASData(true);
  // The refused link alone has 100,000 characters, so this limit fails if it is stored.
  EXPECT_LT(Preferences::GetString("IASAdvertData").size(), 4000u);

  // Replies that are not read at all leave the list as it was.
  const std::string padded =
      fmt::format(R"({{"slots": [{}], "pad": "{}"}})", Entry("1a", 21, "com.other.new", red),
                  std::string(600 << 10, ' '));
  // The padding is 600 * 1024 = 614,400 spaces, hence the 614 at the start of the reported size.
  // Its entry is well formed, so only the size speaks against that reply.
  const struct {
    std::string body;
    const char* crash_line;
  } unread[] = {
      {"null", "IAS temp advert data null!"},
      {padded, "IAS JSON data invalid - 614"},
      {std::string(10'000, '[') + std::string(10'000, ']'),
       "IAS JSON data invalid - lists and objects nested"},
  };
  for (const auto& [body, crash_line] : unread) {
    server_.Set("/ad/1.json", {200, body});
    // Cleared each time, so that a line from the previous reply cannot end the wait.
    analytics_.CrashLines.clear();
    Manager().ReDownloadIASData();
    EXPECT_TRUE(PlayUntil([&] { return !analytics_.CrashLines.empty(); })) << crash_line;
    EXPECT_THAT(analytics_.CrashLines, Contains(StartsWith(crash_line)));
    EXPECT_EQ(Manager().advertData.slotInts.at(0).advert.size(), 5u) << crash_line;
  }

  // Slot 0 ends the merge where it stands.
  ServeList({Entry("1a", 11, "com.other.red", red), Entry("0q", 8, "com.other.zero", red),
             Entry("1b", 12, "com.other.blue", red)});
  // The five earlier records give way to one: 1a is merged, 0q stops the merge, and 1b is not
  // reached.
  Manager().ReDownloadIASData();
  PlayUntil([] { return false; }, 1s);
  EXPECT_EQ(Manager().advertData.slotInts.at(0).advert.size(), 1u);
}

TEST(CrossPromotionListTest, AStoredCopyIsReadOnlyAgainstItsLayout) {
  AdJsonFileData list{{{.slotInt = 1,
                        .advert = {{.adUniqueId = 7,
                                    .slotChar = u'a',
                                    .fileName = "1a_animated.png",
                                    .isActive = true,
                                    .lastUpdated = -3,
                                    .imgUrl = "https://x",
                                    .adTextureId = 2}},
                        .lastSlotId = 4}}};
  const std::string bytes = SerializeAdList(list);
  const AdListReading read = DeserializeAdList(bytes);
  ASSERT_TRUE(read.List);
  // Comparing bytes checks all the values set above at once, including the negative update time.
  EXPECT_EQ(SerializeAdList(*read.List), bytes);

  std::string escaping = bytes;
  const size_t name = escaping.find("1a_animated.png");
  // Both names have 15 characters, so nothing after them moves and the path is the only damage.
  escaping.replace(name, 15, "../../a/b/c.png");
  std::string huge_count = bytes;
  // The bytes carry a description of their own layout, ending in these 16 characters. The slot
  // count follows in four bytes, lowest first, and becomes 2,147,483,647.
  const size_t slots = bytes.find("adTextureId:i32}") + 16;
  huge_count.replace(slots, 4, "\xff\xff\xff\x7f");
  AdJsonFileData long_link = list, many_ads = list;  // more than the game keeps
  // One character over the limit, the shortest link that must be refused. The loop below likewise
  // stops at one ad too many.
  long_link.slotInts[0].advert[0].adUrl.assign(kLongestAdLink + 1, 'x');
  for (char letter = 'b'; many_ads.slotInts[0].advert.size() <= kMostAdsInSlot; ++letter)
    many_ads.slotInts[0].advert.push_back({.slotChar = static_cast<char16_t>(letter % 26 + 'a')});
  // Besides the values, the length has to match exactly: one byte less or one byte more is
  // refused.
  for (const std::string& damaged :
       {escaping, huge_count, bytes.substr(0, bytes.size() - 1), bytes + "x", std::string(),
        SerializeAdList(long_link), SerializeAdList(many_ads)}) {
    EXPECT_FALSE(DeserializeAdList(damaged).List);
  }

  // A name needs a number, lower-case letters and a plain extension, so it cannot hold a path.
  EXPECT_TRUE(IsCacheFileName("12b_animated.jpg"));
  for (const char* name : {"1a/../x", "a.png", "1A.png", "1a.p-g", "1a.", "../1a", "1a.png/"})
    EXPECT_FALSE(IsCacheFileName(name)) << name;
  // The query is cut off here. In the next case the extension ends at the slash, leaving .p.
  EXPECT_EQ(IAS_Manager::ExtensionOf("https://h/uploads/adverts/x.png?v=2"), ".png");
  EXPECT_EQ(IAS_Manager::ExtensionOf("https://h/uploads/adverts/..%2f..%2fx.p/ng"), ".p");
  EXPECT_EQ(IAS_Manager::ExtensionOf("https://h/pictures/x.png"), "");
}

/// A folder of its own, removed once the game has let go of it.
struct TemporaryRoot {
  // The process number keeps test runs at the same time out of each other's folder.
  static std::filesystem::path Root() {
    return std::filesystem::temp_directory_path() / fmt::format("vandrel-promo-{}", getpid());
  }
  ~TemporaryRoot() { std::filesystem::remove_all(Root()); }
};

// TemporaryRoot is the first base and so is destroyed last, after the storage that still uses the
// folder.
class HostileServerTest : private TemporaryRoot, public CrossPromotionTest {
 protected:
  // The data goes one level below the root, so a file that climbs out of it by one step still
  // shows up in FilesWritten().
  HostileServerTest() : CrossPromotionTest(Root() / "data") {}

  /// Everything below the root, as paths relative to it.
  static std::vector<std::string> FilesWritten() {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Root())) {
      if (entry.is_regular_file()) found.push_back(entry.path().lexically_relative(Root()));
    }
    return found;
  }
};

TEST_F(HostileServerTest, PathTricksBombsGarbageStallsAndStrangersLeaveNoStrayFile) {
  // A deflate stream of 16 MiB of zeros in one frame of 4 by 4 pixels.
  const std::string bomb = [] {
    // A frame of 4 by 4 needs only 4 * (1 + 16) = 68 bytes of rows; this stream unpacks to
    // 16,777,216.
    std::string rows(16 << 20, '\0');
    const std::string stream =
        std::string("\x78\x9c") + DeflateRaw(rows) + ApngDecoder::CalculatezlibChecksum(rows);
    std::string header = std::string("\0\0\0\4\0\0\0\4\x08\x06\0\0\0", 13);
    return std::string(ApngDecoder::kPngHeader) + ApngDecoder::Chunk("IHDR", header) +
           ApngDecoder::Chunk("fcTL", std::string(4, '\0') + std::string("\0\0\0\4\0\0\0\4", 8) +
                                          std::string(14, '\0')) +
           ApngDecoder::Chunk("IDAT", stream) + ApngDecoder::Chunk("IEND", "");
  }();
  server_.Set("/uploads/adverts/x.png", {200, Square({0, 1, 0, 1})});
  server_.Set("/uploads/adverts/bomb.png", {200, bomb});
  server_.Set("/uploads/adverts/garbage.png", {200, std::string(5000, '\x89')});
  server_.Set("/to/outside", {302, "", "http://localhost/x.png"});
  ServeList({Entry("1a", 1, "a", Url("/uploads/adverts/../../../../etc/x.png/../../.bashrc")),
             Entry("1b", 2, "b", Url("/uploads/adverts/x.png"), Url("/uploads/adverts/bomb.png")),
             Entry("1c", 3, "c", Url("/uploads/adverts/garbage.png")),
             Entry("1d", 4, "d", "file:///etc/passwd"), Entry("1e", 5, "e", Url("/to/outside")),
             Entry("9z", 7, "g", Url("/uploads/adverts/x.png")),
             // Parsed as slot 1 with the letters "aescaped": the merge ends here.
             Entry("1a/../../../escaped", 9, "i", Url("/uploads/adverts/x.png"))});
  // Four tiles at different offsets make several entries load at once.
  for (int offset = 0; offset < 4; ++offset) AddTile(offset);
  Wake();
  ASSERT_TRUE(PlayUntil([] { return IAS_Manager::instance && Manager().storeSupportsIAS; }));
  PlayUntil([] { return false; }, 500ms);
  EXPECT_EQ(Manager().advertData.slotInts.at(0).advert.size(), 5u);
  for (int turn = 0; turn < 6; ++turn) {
    IAS_Manager::RefreshBanners(IASAdSize::Square, true);
    PlayUntil([] { return false; }, 200ms);
  }
  ASSERT_TRUE(PlayUntil([] { return Manager().animatedTextureLoadQueue.empty(); }));
  // The download itself is small and is stored as it came. It is the decoding that stops, after
  // one frame at most.
  EXPECT_TRUE(DataFolder::Exists("IAS_1b_animated.png"));
  EXPECT_LE(DataFolder::List("IAS_1b_animated_frame_*").size(), 1u);

  // Garbage, a stall and a stranger's certificate in place of the list.
  server_.Set("/ad/1.json", {200, "{\"slots\": [garbage"});
  Manager().ReDownloadIASData();
  PlayUntil([] { return false; }, 300ms);
  server_.Set("/ad/1.json", {302, "", "/slow"});
  Manager().ReDownloadIASData();
  const auto started = std::chrono::steady_clock::now();
  int frames = 0;
  // The condition runs once per frame, so it also counts them. It must not call Asked() or Set(),
  // which would wait for the slow reply.
  PlayUntil([&] { return ++frames, std::chrono::steady_clock::now() - started > 1s; });
  EXPECT_GT(frames, 100);  // the game goes on while the reply is awaited
  const HttpsServer stranger([](const std::string&) { return HttpsServer::Reply{200, "{}"}; });
  Manager().serverAddress = stranger.Url("/");
  Manager().ReDownloadIASData();
  // Longer than the client's two seconds, so the stalled request has ended too.
  PlayUntil([] { return false; }, 3s);
  EXPECT_EQ(Manager().advertData.slotInts.at(0).advert.size(), 5u);  // the stored list

  for (const std::string& file : FilesWritten()) {
    EXPECT_THAT(file, StartsWith("data/"));
    const std::string name = file.substr(5);
    if (name.starts_with("IAS_")) {
      const std::string base = name.substr(4, name.find("_frame_") - 4);
      EXPECT_TRUE(
          IsCacheFileName(name.find("_frame_") == std::string::npos ? name.substr(4) : base))
          << name;
    }
  }
  EXPECT_FALSE(std::filesystem::exists("/etc/x.png"));
}

}  // namespace
}  // namespace vandrel

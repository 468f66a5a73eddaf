/*
 * Runs the whole game on a data folder of its own and checks what the main menu shows. With
 * promotion on, a local HTTPS server plays the advert service, and a settings file written before
 * the game starts points to it. The tests open the game, send keys and clicks, and step frames
 * until the menu or a downloaded tile has arrived.
 */
#include <fstream>

#include "app/game.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/picture.h"
#include "services/crosspromo/ias_handler.h"
#include "support/hands.h"
#include "support/https_server.h"
#include "support/scene_test.h"
#include "ui/menu/menu46.h"

namespace vandrel {
namespace {

using Screen = Menu46::Screen;

struct OnlineDevice : Device {
  bool IsOnline() const override { return true; }
};

class MainMenuTest : public testing::Test {
 protected:
  // The hands go before the game whose loop they drive, and the folder goes last, when the game no
  // longer uses it.
  ~MainMenuTest() override {
    hands_.reset();
    game_.reset();
    std::filesystem::remove_all(data_);
  }

  /// The game, with the publisher's server played by one here when `promoted`.
  Game& Open(bool promoted) {
    std::filesystem::create_directories(data_);
    if (promoted) {
      // The stream is a temporary, so the file is written out and closed before the game below is
      // built.
      std::ofstream(data_ / "settings.json")
          << fmt::format(R"({{"cross_promotion": {{"server": "{}"}}}})", server_.Url("/"));
    }
    game_.emplace(GameSettings{.DataFolder = data_});
    // Both are installed once the game exists but before its first frame. The client accepts the
    // local server because it is given that server's certificate.
    InstallService<Device>(std::make_unique<OnlineDevice>());
    InstallService(MakeHttpsClient({.CaFile = server_.CaFile()}));
    hands_.emplace(game_->Loop());
    EXPECT_TRUE(PlayUntil(
        [] { return !Object::FindAll<Menu46>().empty() && Menu().StepDraw == Screen::Menu; }));
    return *game_;
  }

  // 1500 frames of 0.02 s allow 30 s of game time. The sleep gives the server's thread real time
  // to answer, since frames alone could run out before a reply.
  bool PlayUntil(const std::function<bool()>& done, int frames = 1500) {
    for (int frame = 0; frame < frames && !done(); ++frame) {
      game_->Loop().Frame(0.02f);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  static Menu46& Menu() { return *Object::FindAll<Menu46>().at(0); }
  static const Object* Shown(const std::string& name) {
    for (const Control* control : Object::FindAll<Control>()) {
      if (control->Owner().Name() == name && control->Owner().IsActive()) return &control->Owner();
    }
    return nullptr;
  }
  /// The tall tiles that show a picture now.
  static int TallTilesShown() {
    return static_cast<int>(std::ranges::count_if(Object::FindAll<IAS_Handler>(), [](auto* tile) {
      return tile->adSize == IASAdSize::Tall && tile->isTextureAssigned &&
             tile->Owner().IsActive() && tile->selfImage->Tint.A == 1;
    }));
  }

  std::filesystem::path data_ =
      std::filesystem::temp_directory_path() / fmt::format("vandrel-menu-{}", getpid());
  // The callback runs on the server's thread and asks server_ for its URL at each request, as the
  // port is known only after construction.
  HttpsServer server_{[this](const std::string& path) -> HttpsServer::Reply {
    if (path == "/uploads/adverts/tall.png")
      return {200, Picture(64, 128, {0.2f, 0.4f, 1, 1}).EncodePng()};
    if (path != "/ad/1.json") return {200, ""};  // the pings
    return {200, fmt::format(R"({{"slots": [{{"slotid": "2a", "adid": 4, "updatetime": 1,
                   "active": true, "adurl": "https://store.test/details?id=com.other.tall",
                   "imgurl": "{}"}}]}})",
                             server_.Url("/uploads/adverts/tall.png"))};
  }};
  std::optional<Game> game_;
  std::optional<Hands> hands_;
};

TEST_F(MainMenuTest, TopGamesAndQuitAreTwoPartsOfOneScreenWithTheTallTiles) {
  Open(true);
  EXPECT_TRUE(Menu().uiMissionInfo->IsActive());
  EXPECT_EQ(TallTilesShown(), 0);

  ASSERT_NE(Shown("sports_esports"), nullptr);
  hands_->Click(Hands::MiddleOf(*Shown("sports_esports")));
  game_->Loop().Frame();
  EXPECT_EQ(Menu().StepDraw, Screen::Pub);
  EXPECT_TRUE(Menu().uiPubIas->IsActive());
  EXPECT_FALSE(Menu().uiPubQuit->IsActive());
  EXPECT_FALSE(Menu().uiMissionInfo->IsActive());
  EXPECT_TRUE(PlayUntil([] { return TallTilesShown() == 1; }));

  // Escape steps back from the top games to the menu, and a second one opens the quit screen.
  hands_->Tap(Key::Escape);
  game_->Loop().Frame();
  EXPECT_EQ(Menu().StepDraw, Screen::Menu);
  hands_->Tap(Key::Escape);
  game_->Loop().Frame();
  EXPECT_EQ(Menu().StepDraw, Screen::Quit);
  EXPECT_FALSE(Menu().uiPubIas->IsActive());
  EXPECT_TRUE(Menu().uiPubQuit->IsActive());
  EXPECT_NE(Shown("YES"), nullptr);
  EXPECT_TRUE(PlayUntil([] { return TallTilesShown() == 1; }));
}

TEST_F(MainMenuTest, WithoutAServerThereIsNoTopGamesButtonAndNoTile) {
  Open(false);
  // No settings file names a server here, so neither the button nor a tile is made.
  EXPECT_EQ(Shown("sports_esports"), nullptr);
  EXPECT_TRUE(Object::FindAll<IAS_Handler>().empty());
  hands_->Tap(Key::Escape);
  game_->Loop().Frame();
  EXPECT_TRUE(Menu().uiPubQuit->IsActive());
  EXPECT_NE(Shown("NO"), nullptr);
}

}  // namespace
}  // namespace vandrel

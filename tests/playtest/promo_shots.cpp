/*
 * Draws advertising posters in code, serves them from a local HTTPS server and photographs the
 * game showing them. The pictures are encoded first and kept in a map that the server answers
 * from; the slot list joins the map once the server's address is known, since its links contain
 * it. A settings file in a temporary folder points the game at that server, and a device that
 * reports being online and a client given the server's CA file are installed before the first
 * frame. The playthrough then goes from the main menu into the world and to a mission, taking a
 * picture at each stop.
 */
#include "playtest/promo_shots.h"

#include <fstream>

#include "content/kit/painter.h"
#include "missions/spawn_one.h"
#include "missions/vandrel.h"
#include "platform/device.h"
#include "platform/encoding.h"
#include "platform/http.h"
#include "playtest/playthrough.h"
#include "services/crosspromo/apng_decoder.h"
#include "services/crosspromo/ias_handler.h"
#include "support/https_server.h"

namespace vandrel {
namespace {

constexpr int kSide = 256;  ///< pixels of a square poster

// Makes the case independent of whether the machine running it has a network.
struct OnlineDevice : Device {
  bool IsOnline() const override { return true; }
};

Brush Sky(Color top, Color bottom, float height = kSide) {
  // The gradient runs from the top edge down to 0, so `height` must be the picture's own: a tall
  // poster passes 512.
  return Brush::Linear({0, height}, {0, 0}, {{0, top}, {1, bottom}});
}

/// A yacht on an evening sea; `phase` from 0 to 1 rocks it and moves the glints.
Picture Sailing(float phase) {
  Painter paint(kSide, kSide);
  paint.Fill(Sky(Color::Hex(0x3B6FD8), Color::Hex(0xFFC58A)));
  paint.Puff({190, 150}, 70, Color::Hex(0xFFE9B0, 0.8f));
  paint.Disc({190, 150}, 26, Color::Hex(0xFFF4D6));
  // Painted after the glow, whose lower part reaches below the horizon at 118 and has to be
  // covered.
  paint.Rectangle(
      {{0, 0}, {kSide, 118}},
      Brush::Linear({0, 118}, {0, 0}, {{0, Color::Hex(0x2A8FC4)}, {1, Color::Hex(0x0B3A6E)}}));
  for (int i = 0; i < 7; ++i) {
    // The remainder wraps a glint round the side: the sixth, at phase 0.25, comes to 265 + 15 =
    // 280 and is drawn at 24.
    const float y = 20 + i * 14.0f, x = std::fmod(i * 53 + phase * 60, kSide);
    paint.Line({{x, y}, {x + 30, y}}, 2, Color::Hex(0xBFE6FF, 0.7f));
  }
  // One full sine over the phase, so that the rocking joins up when the animation repeats:
  // quarters put the boat at 92, 96, 92 and 88.
  const float bob = 4 * std::sin(phase * 6.2832f);
  const Vec2 boat{110, 92 + bob};
  paint.Polygon(Moved({{-60, 0}, {60, 0}, {44, -22}, {-48, -22}}, boat), Color::Hex(0xF4F1EA));
  // The stripe lies over the top five pixels of the hull and so must follow it.
  paint.Polygon(Moved({{-60, 0}, {60, 0}, {57, -5}, {-58, -5}}, boat), Color::Hex(0xE0523F));
  paint.Line({boat + Vec2(0, 0), boat + Vec2(0, 120)}, 3, Color::Hex(0x5B4636));
  paint.Polygon(Moved({{4, 10}, {4, 116}, {58, 14}}, boat), Color::Hex(0xFFFFFF));
  paint.Polygon(Moved({{-4, 18}, {-4, 100}, {-44, 18}}, boat), Color::Hex(0xFFD65C));
  return paint.Finish();
}

/// A sports car on a mountain road at dusk.
Picture Racing() {
  Painter paint(kSide, kSide);
  paint.Fill(Sky(Color::Hex(0x3A1C71), Color::Hex(0xFF8C5A)));
  paint.Disc({70, 140}, 30, Color::Hex(0xFFD27A));
  paint.Polygon({{0, 110}, {60, 180}, {120, 120}, {180, 200}, {256, 110}}, Color::Hex(0x4B2F6B));
  // Reaches two pixels above the foot of the mountains, hiding their lower edge.
  paint.Rectangle({{0, 0}, {kSide, 112}}, Color::Hex(0x2D6A4F));
  // Narrows from 176 pixels at the bottom to 24 at the horizon, which gives the depth.
  paint.Polygon({{40, 0}, {216, 0}, {140, 112}, {116, 112}}, Color::Hex(0x3C3F48));
  for (int i = 0; i < 5; ++i) {
    // The dashes shrink with the road, from 10 pixels wide at the bottom to 3.6 for the last.
    const float y = i * 22.0f, half = 5 - i * 0.8f;
    paint.Rectangle({{128 - half, y}, {128 + half, y + 12}}, Color::Hex(0xFFF2B0));
  }
  paint.Rectangle({{78, 26}, {178, 56}}, Color::Hex(0xE63946), 12);
  paint.Rectangle({{98, 50}, {158, 74}}, Color::Hex(0xC1121F), 10);
  paint.Rectangle({{106, 54}, {150, 70}}, Color::Hex(0x9AD1F5), 6);
  for (const float x : {96.0f, 160.0f}) paint.Disc({x, 26}, 12, Color::Hex(0x1B1B1E));
  paint.Disc({84, 44}, 5, Color::Hex(0xFFF6C8));
  paint.Disc({172, 44}, 5, Color::Hex(0xFFF6C8));
  return paint.Finish();
}

/// A rocket leaving a ringed planet; tall when `height` is twice the side.
Picture Rocket(int height = kSide) {
  Painter paint(kSide, height);
  paint.Fill(Sky(Color::Hex(0x070B34), Color::Hex(0x31176B), static_cast<float>(height)));
  for (int i = 0; i < 24; ++i) {
    // Scattered by remainders instead of chance, so the poster is the same in each run. The fourth
    // star has x = 291 - 256 = 35 and y = 196.
    const Vec2 at{std::fmod(i * 97.0f, kSide),
                  std::fmod(i * 61.0f + 13, static_cast<float>(height))};
    paint.Polygon(Moved(Star(4, 1.5f), at), Color::Hex(0xFFFFFF, 0.85f));
  }
  paint.Disc({70, 60}, 54, Color::Hex(0x4CC9F0));
  paint.Disc({58, 72}, 20, Color::Hex(0x90E0EF, 0.6f));
  paint.Ring({70, 60}, 76, 6, Color::Hex(0xF7B267, 0.9f));
  // Set by the height, so the rocket stands at 89.6 in the square poster and at 179.2 in the tall
  // one, while the planet keeps its place.
  const Vec2 base{170, height * 0.35f};
  paint.Puff(base + Vec2(0, -26), 30, Color::Hex(0xFF9F1C, 0.9f), 0.5f);
  paint.Polygon(Moved({{-16, 0}, {16, 0}, {16, 80}, {0, 112}, {-16, 80}}, base),
                Color::Hex(0xF1F1F1));
  paint.Polygon(Moved({{-16, 0}, {-32, -12}, {-16, 30}}, base), Color::Hex(0xE63946));
  paint.Polygon(Moved({{16, 0}, {32, -12}, {16, 30}}, base), Color::Hex(0xE63946));
  paint.Disc(base + Vec2(0, 62), 8, Color::Hex(0x4361EE));
  return paint.Finish();
}

/// The frames as an animation, one tenth of a second each.
std::string Animated(const std::vector<Picture>& frames) {
  // PNG numbers are big-endian: 256 becomes the bytes 0, 0, 1, 0.
  const auto uint = [](uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 8), static_cast<char>(v)};
  };
  // There must be at least one frame, and the others must share its size, which is written for
  // them all.
  const Picture& first = frames.front();
  std::string file(ApngDecoder::kPngHeader);
  // Eight bits a channel, colour with alpha, then the standard compression and filtering without
  // interlacing. The explicit length keeps the zero bytes, at which a plain literal would be cut
  // off.
  file += ApngDecoder::Chunk(
      "IHDR", uint(first.Width()) + uint(first.Height()) + std::string("\x08\x06\0\0\0", 5));
  // A play count of 0 repeats the animation for ever.
  file += ApngDecoder::Chunk("acTL", uint(static_cast<uint32_t>(frames.size())) + uint(0));
  // One count runs through both the control and the data chunks, as APNG requires. The first
  // frame's data has no number, so four frames use 0, then 1 and 2, 3 and 4, 5 and 6.
  uint32_t sequence = 0;
  for (const Picture& frame : frames) {
    std::string rows;
    // PNG stores the top row first, while y in a picture grows upwards. A zero before each row
    // says that it is unfiltered.
    for (int y = frame.Height() - 1; y >= 0; --y) {
      rows += '\0';
      for (int x = 0; x < frame.Width(); ++x) {
        const PackedColor c = frame.At(x, y);
        rows += {static_cast<char>(c.R), static_cast<char>(c.G), static_cast<char>(c.B),
                 static_cast<char>(c.A)};
      }
    }
    // After the size come a zero offset, a delay of 1/10 second, and the modes that leave the
    // frame in place and overwrite instead of blending.
    file +=
        ApngDecoder::Chunk("fcTL", uint(sequence++) + uint(first.Width()) + uint(first.Height()) +
                                       uint(0) + uint(0) + std::string("\0\x01\0\x0a\0\0", 6));
    // A zlib stream is a two-byte header, the raw deflate data and a checksum of the uncompressed
    // rows.
    const std::string stream =
        std::string("\x78\xda") + DeflateRaw(rows) + ApngDecoder::CalculatezlibChecksum(rows);
    // The first frame goes into the ordinary image chunk, so a reader that knows nothing of
    // animation still shows it.
    file += &frame == &first ? ApngDecoder::Chunk("IDAT", stream)
                             : ApngDecoder::Chunk("fdAT", uint(sequence++) + stream);
  }
  return file + ApngDecoder::Chunk("IEND", "");
}

std::string Entry(const HttpsServer& server, const char* slot, int id, const char* package,
                  const char* picture, const char* animated = "") {
  const auto link = [&](const char* name) {
    // An empty name gives an empty link instead of the address of the folder, which is how an
    // entry goes without an animation.
    return *name ? server.Url(fmt::format("/uploads/adverts/{}", name)) : std::string();
  };
  return fmt::format(
      R"({{"slotid": "{}", "adid": {}, "updatetime": 1, "active": true,
          "adurl": "https://store.test/details?id={}", "imgurl": "{}", "animated_imgurl": "{}"}})",
      slot, id, package, link(picture), link(animated));
}

}  // namespace

Case PromoShots(const std::filesystem::path& folder, const PlaySettings& settings) {
  return {"cross-promotion tiles", [=](Figures&) {
            std::map<std::string, std::string> files{
                {"/uploads/adverts/sailing.png", Sailing(0).EncodePng()},
                {"/uploads/adverts/racing.png", Racing().EncodePng()},
                {"/uploads/adverts/rocket.png", Rocket().EncodePng()},
                {"/uploads/adverts/tall.png", Rocket(2 * kSide).EncodePng()},
                {"/uploads/adverts/sailing_moving.png",
                 Animated({Sailing(0), Sailing(0.25f), Sailing(0.5f), Sailing(0.75f)})}};
            // Holds the map by reference, so the list added below is served too, and the map must
            // outlive the server.
            HttpsServer server([&files](const std::string& path) -> HttpsServer::Reply {
              if (const auto found = files.find(path); found != files.end())
                return {200, found->second};
              return {200, ""};  // the pings
            });
            files["/ad/1.json"] = fmt::format(
                R"({{"slots": [{}, {}, {}, {}]}})",
                Entry(server, "1a", 1, "com.other.sailing", "sailing.png", "sailing_moving.png"),
                Entry(server, "1b", 2, "com.other.racing", "racing.png"),
                Entry(server, "1c", 3, "com.other.rocket", "rocket.png"),
                Entry(server, "2a", 4, "com.other.rocket", "tall.png"));

            // The process id keeps runs at the same time out of each other's folder.
            const std::filesystem::path data = std::filesystem::temp_directory_path() /
                                               fmt::format("vandrel-promo-shots-{}", getpid());
            std::filesystem::create_directories(data);
            // Written before the playthrough is made, because its constructor already runs the
            // game up to the main menu.
            std::ofstream(data / "settings.json")
                << fmt::format(R"({{"cross_promotion": {{"server": "{}"}}}})", server.Url("/"));

            Playthrough play(settings,
                             {.Drawn = Int2(1280, 720), .DataFolder = data, .Install = [&server] {
                                InstallService<Device>(std::make_unique<OnlineDevice>());
                                InstallService(MakeHttpsClient({.CaFile = server.CaFile()}));
                              }});
            const auto shoot = [&](const char* name) {
              // Time for a newly opened screen to settle before its picture.
              play.Wait(1.5f);
              play.Shoot(folder / fmt::format("promo-{}.png", name));
            };
            play.Await("the menu's tile", 120, [] {
              const auto tiles = Object::FindAll<IAS_Handler>();
              // One tile with its picture is enough to go on.
              return std::ranges::any_of(tiles,
                                         [](const auto& tile) { return tile->isTextureAssigned; });
            });
            shoot("menu");
            play.Click("sports_esports");
            play.Await("the tall tile", 30, [] {
              const auto tiles = Object::FindAll<IAS_Handler>();
              return std::ranges::any_of(tiles, [](const auto& tile) {
                // A tile on a hidden screen would not be in the picture, so it must be active as
                // well as loaded.
                return tile->adSize == IASAdSize::Tall && tile->isTextureAssigned &&
                       tile->Owner().IsActive();
              });
            });
            shoot("pub");
            play.Tap(Key::Escape);
            play.Click("power_settings_new");
            shoot("quit");
            // Declines to quit, which leaves the main menu where EnterWorld has to begin.
            play.Click("NO");
            play.EnterWorld();
            play.Tap(Key::Escape);
            shoot("pause");
            // Closes the pause screen again, so that the character can walk to the vehicle.
            play.Tap(Key::Escape);
            play.OpenPicker(*Config::MyVandrel->AllMissions.front()->mySpawn, true);
            // Zero keeps the vehicle that the mission's spawn offers.
            play.Board(0);
            play.Wait(5);
            shoot("briefing");
            std::filesystem::remove_all(data);
          }};
}

}  // namespace vandrel

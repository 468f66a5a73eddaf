/*
 * Turns the command line into a list of cases, narrows it by name and has RunCases play it. Each
 * subcommand's callback fills the list during the parse, once the options that it reads are set.
 * The exit status is 0 when the cases pass, 1 when they do not, and 2 for a bad command line or
 * any other exception that gets this far.
 */
#include <cstdlib>
#include <functional>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/allocator.h"
#include "platform/threads/in_parallel.h"
#include "playtest/bench.h"
#include "playtest/car_shots.h"
#include "playtest/foot_trials.h"
#include "playtest/missions/campaign.h"
#include "playtest/missions/mission_trials.h"
#include "playtest/monkey.h"
#include "playtest/player_shots.h"
#include "playtest/promo_shots.h"
#include "playtest/scenery_shots.h"
#include "playtest/screen_shots.h"
#include "playtest/traffic_shots.h"
#include "playtest/traffic_trials.h"
#include "playtest/vehicle_shots.h"
#include "playtest/vehicle_trials.h"
#include "playtest/view_shots.h"

namespace vandrel {
namespace {

constexpr int kUsageError = 2;

int Run(int argc, char** argv) {
  PlaySettings settings;
  std::vector<Case> cases;
  CLI::App command("Plays the game by itself, and prints a line for each case.",
                   "vandrel-playtest");
  // Exactly one subcommand must be given. Falling through lets the shared options follow it, as in
  // "foot --seed 5"; subcommands inherit this when they are added, so it has to be set before
  // them.
  command.require_subcommand(1)->fallthrough();
  command.add_option("--seed", settings.Seed, "Fix the game's random numbers")
      ->check(CLI::NonNegativeNumber);
  command.add_option("--fps", settings.Fps, "The simulated frame rate")->check(CLI::Range(10, 500));
  command.add_flag(
      "--keys", settings.Keys,
      "Pilots at the keyboard, as a person: keys held at least 0.1 s, ten decisions a "
      "second at most, each a quarter of a second late. Each mission is then won once");

  std::vector<std::string> only;
  // Each --only takes one value, and repeats are gathered instead of replacing one another.
  command
      .add_option("--only", only,
                  "Play only the cases with this in their name; given again, with any of them")
      ->expected(1)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);

  std::string folder;
  command.add_subcommand("shots", "Photograph the game")
      ->callback([&] {
        // The folder is made before any case that saves into it can run.
        std::filesystem::create_directories(folder);
        cases = {ZoneShots(folder, settings), WeatherShots(folder, settings),
                 PlayerShots(folder),         VehicleShots(folder, settings),
                 CarShots(folder, settings),  TrafficShots(folder, settings)};
        for (const Int2 size : {Int2(960, 540), Int2(1280, 720), Int2(2560, 1080)}) {
          cases.push_back(ScreenShots(folder, settings, size));
        }
        std::ranges::copy(ViewShots(folder, settings), std::back_inserter(cases));
        std::ranges::copy(MissionShots(folder, settings), std::back_inserter(cases));
        cases.push_back(PromoShots(folder, settings));
      })
      ->add_option("--out", folder, "The folder for the pictures")
      ->required();
  // Shared by "vehicles" and "missions", which cannot clash as only one subcommand runs. It stays
  // 0 when no --id is given.
  int id = 0;
  command.add_subcommand("vehicles", "Take each vehicle out and bring it back")
      ->callback([&] { cases = VehicleTrials(settings, id); })
      ->add_option("--id", id, "Only the vehicle with this id");
  bool every_vehicle = false;
  CLI::App* missions =
      command.add_subcommand("missions", "Win and lose each mission")->callback([&] {
        cases = every_vehicle ? EveryVehicleTrials(settings, id) : MissionTrials(settings, id);
      });
  missions->add_option("--id", id, "Only the mission with this id");
  missions->add_flag("--every-vehicle", every_vehicle, "Win with each vehicle on offer");
  command.add_subcommand("campaign", "Win every mission in order from an empty save")
      ->callback([&] { cases = {Campaign(settings)}; });
  command.add_subcommand("foot", "Walk, jump and glide")->callback([&] {
    cases = FootTrials(settings);
  });
  command.add_subcommand("traffic", "Watch the road traffic for ten minutes")->callback([&] {
    cases = TrafficTrials(settings);
  });
  float minutes = 2;
  int seeds = 8;
  // Stays empty except for "monkey", so it is tested before it is called.
  std::function<void()> after;  // sums up once every case has run
  CLI::App* monkey = command.add_subcommand("monkey", "Press anything anywhere")->callback([&] {
    // A writable array, since mkdtemp puts the real name in place of the X's.
    char pattern[] = "/tmp/vandrel-tally-XXXXXX";
    if (mkdtemp(pattern) == nullptr) throw std::runtime_error("no folder for the tally");
    const std::filesystem::path tally = pattern;
    cases = MonkeyTrials(settings, seeds, minutes, tally);
    // Takes the path by value, as it runs long after this callback has returned. The tally is
    // printed before its folder is removed.
    after = [tally] {
      PrintMonkeyTally(tally);
      std::filesystem::remove_all(tally);
    };
  });
  monkey->add_option("--minutes", minutes, "Game minutes for each seed")
      ->check(CLI::PositiveNumber);
  monkey->add_option("--seeds", seeds, "How many seeds, from --seed on")
      ->check(CLI::Range(1, 1000));
  command.add_subcommand("bench", "Time a flight across the island")->callback([&] {
    cases = {Bench(settings)};
  });

  try {
    // The callbacks run in here, so what they throw, such as for a tally folder that cannot be
    // made, is reported below as well.
    command.parse(argc, argv);
    const auto chosen = [&](const Case& one) {
      // With no --only everything is played. Any part of a name will do, in the same case: "glide"
      // picks the three glides and leaves out "foot course".
      return only.empty() || std::ranges::any_of(only, [&](const std::string& part) {
               return one.Name.find(part) != std::string::npos;
             });
    };
    // Filtering waits until the parse is over, when both the cases and the wanted names are known.
    std::erase_if(cases, std::not_fn(chosen));
    const bool ok = RunCases(cases, CoreCount());
    // Sums up after failures too, before the status is returned.
    if (after) after();
    return ok ? 0 : 1;
  } catch (const CLI::Success& request) {
    // CLI11 throws for --help as well. This has to come before the general handler, which would
    // otherwise report the request as an error.
    return command.exit(request);
  } catch (const std::exception& error) {
    fmt::print(stderr, "vandrel-playtest: {}\n", error.what());
    return kUsageError;
  }
}

}  // namespace
}  // namespace vandrel

int main(int argc, char** argv) {
  // Comes first, so that it is done before Run creates its settings and cases.
  vandrel::TuneAllocator();
  return vandrel::Run(argc, argv);
}

/*
 * Builds trials that start the game on a prepared save, go to one locked vehicle or character, try
 * to open its lock and throw CaseFailure when the outcome differs from the table. Each table row
 * is a Lock, whose progress OpeningFor turns into the save. UnlockVehicle and UnlockCharacter then
 * wrap their own picker in PickerHands, so that TryLock and WorkLock can run the same checks on
 * both. Results are read from Config's globals, the panel and the stored Preferences, so the order
 * of presses, waits and reads matters throughout.
 */
#include "playtest/missions/unlock_trials.h"

#include "content/island/island.h"
#include "content/player/characters.h"
#include "content/vehicles/aeroplanes/aeroplane.h"
#include "core/progress.h"
#include "missions/spawn_one.h"
#include "platform/storage.h"
#include "player/control_manager.h"
#include "playtest/playthrough.h"
#include "playtest/runner.h"
#include "ui/manage_dialog.h"
#include "ui/pickers/character_ui.h"
#include "ui/pickers/selection_ui.h"
#include "ui/services.h"
#include "ui/toast.h"
#include "vehicles/vehicle_manager.h"
#include "vehicles/vehicle_physics.h"

namespace vandrel {
namespace {

using Kind = Config::UnlockTypeEnum;

/// What the player who comes to a lock has.
struct Progress {
  int MissionsWon = 0;  ///< each with three stars
  int Coins = 0;
  int DaysLater = 0;
};

/// A locked item of one of the pickers.
struct Lock {
  std::string Name;
  int Item;  ///< the vehicle's id, or the character's number
  Kind Rule;
  // Coins short of the price still count as met for a vehicle, since a video in the shop makes up
  // the rest, but not for a character, where no shop opens.
  bool Met;  ///< whether the player meets its rule, or can meet it from the picker
  Progress Has;
  Hands By = Hands::MouseAndKeys;
};

// The last branch takes any rule not named before it, which for the tables below is AdsReward.
const char* KeyLine(Kind rule) {
  return rule == Kind::Star   ? "FIND STARS"
         : rule == Kind::Cash ? "PAID COINS"
         : rule == Kind::Time ? "WAIT TIME"
                              : "WATCH ADS";
}

// The save function holds copies of the lock and the stand, so it does not depend on the caller's
// variables. Characters are chosen from the main menu and pass no stand, which leaves the last
// position unwritten.
Opening OpeningFor(const Lock& lock, std::optional<Vec3> stand) {
  return {.Save =
              [lock, stand] {
                SaveFirstLaunchOnFirstDay();
                // Mission ids start at 1, so MissionsWon = 2 records missions 1 and 2 with three
                // stars each, six in all; 0 records none.
                for (int id = 1; id <= lock.Has.MissionsWon; ++id) RecordWin(id, 3);
                Preferences::SetInt("coins", lock.Has.Coins);
                if (stand) SaveLastPosition(*stand);
              },
          .DaysLater = lock.Has.DaysLater,
          .By = lock.By};
}

// The whole text has to match, colour markup included, on at least one of the toasts found.
bool IsToastShown(std::string_view text) {
  return std::ranges::any_of(Object::FindAll<Toast>(),
                             [&](const Toast* toast) { return toast->toastText->Text == text; });
}

/// How the player works one of the two pickers.
struct PickerHands {
  // Both users fill these with lambdas that capture their locals by reference, so the hands must
  // not outlive the function that made them.
  std::function<void()> Open, Close;
  std::function<void(int item)> Select;
  // Looked up anew on each call, because the character picker found after reopening need not be
  // the object seen before.
  std::function<const Picker&()> Screen;
};

/// From the item just selected, locked: works its panel's button until the lock opens, if the
/// rule can be met there. Returns the coins paid.
int WorkLock(Playthrough& play, const PickerHands& hands, const Lock& lock, float price) {
  const Picker& picker = hands.Screen();
  if (!picker.UnlockPannel->IsActive()) throw CaseFailure("the lock was open from the start");
  if (picker.UnlockLineKey->Text != KeyLine(lock.Rule))
    throw CaseFailure("the panel reads " + picker.UnlockLineKey->Text);

  const int before = Config::COINS;
  if (lock.Rule == Kind::Cash) {
    play.Press("BUY");
    // Coins are compared only after a toast shows that the press was answered, whether by a
    // purchase or by a refusal.
    play.Await("the toast", 1, [] { return !Object::FindAll<Toast>().empty(); });
  }
  if (lock.Rule == Kind::AdsReward) {
    // With a price of 3, the panel has to count 1 and then 2 with the lock still shut, and the
    // third video has to open it.
    for (int watched = 1; watched <= price; ++watched) {
      play.Await("a video to load", 10, IsRewardVideoReady);
      play.Press("WATCH");
      play.Await("the video's reward", 10,
                 [&] { return IsToastShown("You have watched <color=orange>an Advert</color>!"); });
      const bool last = watched == static_cast<int>(price);
      // An active panel means a shut lock, so equality is wrong both ways: still shut after the
      // last video, or open before it.
      if (picker.UnlockPannel->IsActive() == last)
        throw CaseFailure(
            fmt::format("after {} videos the lock is still {}", watched, last ? "shut" : "open"));
      if (!last && picker.UnlockLineValue->Text != fmt::format("{} / {}", watched, price))
        throw CaseFailure("the panel counts " + picker.UnlockLineValue->Text);
    }
  }
  return before - Config::COINS;
}

/// Selects the item, and opens its lock if the player can; then closes the picker and opens it
/// again, to see that what was paid for is kept, and paid for once.
void TryLock(Playthrough& play, const PickerHands& hands, const Lock& lock, float price,
             Figures& figures) {
  hands.Open();
  hands.Select(lock.Item);
  const Picker& picker = hands.Screen();
  // These two rules have no button to work: once met, the lock must be open as soon as the item is
  // selected. When unmet they go through WorkLock, which then only checks the panel and returns 0.
  const bool opens_at_once = lock.Rule == Kind::Star || lock.Rule == Kind::Time;
  if (opens_at_once && lock.Met) {
    if (picker.UnlockPannel->IsActive()) throw CaseFailure("the lock stayed shut");
  } else {
    const int paid = WorkLock(play, hands, lock, price);
    figures["paid"] = paid;
    // Only a cash lock that can be met may cost anything, and then exactly its price; a refused
    // purchase, a video, stars and days must leave the coins alone.
    if (paid != (lock.Met && lock.Rule == Kind::Cash ? static_cast<int>(price) : 0))
      throw CaseFailure(fmt::format("{} coins were paid", paid));
  }
  figures["panel"] = picker.UnlockPannel->IsActive() ? picker.UnlockLineValue->Text : "open";
  if (picker.UnlockPannel->IsActive() == lock.Met)
    throw CaseFailure(lock.Met ? "the lock did not open" : "the lock opened");

  const int coins = Config::COINS;
  hands.Close();
  hands.Open();
  hands.Select(lock.Item);
  if (hands.Screen().UnlockPannel->IsActive() == lock.Met)
    throw CaseFailure("the lock changed when the picker was opened again");
  // Checks the stored count as well as the live one, so a payment that never reached the save
  // fails here, as does a second charge on reopening.
  if (Config::COINS != coins || Preferences::GetInt("coins") != coins)
    throw CaseFailure("the coins changed when the picker was opened again");
}

/// The second also checks the shop that the first opens, and that one left it as it was.
void ShortOfCoins(Playthrough& play, bool has_shop) {
  const int coins = Config::COINS;
  if (!IsToastShown("Not enough <color=orange>Coins</color> to purchase..."))
    throw CaseFailure("no toast said that the coins were short");
  const ManageDialog* hub = Config::MyManageDialog.Get();
  // A missing hub counts as no shop. Past the return below, the shop is known to be open, so hub
  // is not null there.
  const bool shop_open = hub && hub->CanvasShop->IsActive() && Config::Step == StepShop;
  if (shop_open != has_shop) throw CaseFailure(has_shop ? "no shop opened" : "a shop opened");
  if (!has_shop) return;

  play.Tap(Key::U);  // the buy button's key, behind the shop
  if (Config::LastStep != StepSelection) throw CaseFailure("the shop opened twice");
  play.Press("WATCH");
  play.Await("the shop's video", 10, [&] { return Config::COINS > coins; });
  play.Wait(1);
  play.Tap(Key::Escape);
  // Leaving the shop has to hide its canvas, restore the picker's step and set time running at
  // normal speed again.
  if (hub->CanvasShop->IsActive() || Config::Step != StepSelection || Time::Scale() != 1)
    throw CaseFailure("the back key did not return from the shop to the picker");
}

// Integer division picks out ids 200 to 299, so 209 goes to the helipad. This test comes first so
// that those ids are never cast to AircraftEnum.
Vec3 StandFor(int vehicle_id) {
  if (vehicle_id / 100 == 2) return Island().HelipadNamed("middle.helipad.1").At.Position;
  if (DesignOf(static_cast<Config::AircraftEnum>(vehicle_id)).IsSeaplane()) {
    return Island().BerthNamed("port.seaplane_jetty.head").Boat.Position;
  }
  return Island().Place("middle.apron.1").Position;
}

void UnlockVehicle(const PlaySettings& settings, const Lock& lock, Figures& figures) {
  const Vec3 stand = StandFor(lock.Item);
  Playthrough play(settings, OpeningFor(lock, stand));
  play.EnterWorld();
  const VehicleOne& entry = Config::MyVehicleManager->GetVehicleFromID(lock.Item);
  if (entry.UnlockType != lock.Rule) throw CaseFailure("the vehicle has another rule");

  // The save put the player at the stand, so the spawn nearest to it is the one whose picker is
  // opened.
  const auto distance = [&](SpawnOne* spawn) { return Distance(spawn->Owner().Position(), stand); };
  SpawnOne& spawn = *std::ranges::min(Object::FindAll<SpawnOne>(), {}, distance);
  // Read before the picker is touched: it is the vehicle GO must still board if the lock stays
  // shut.
  const int own = spawn.GetVehicleID();
  const SelectionUI& picker = *Config::MyManageDialog->mySelection;
  const PickerHands hands{
      .Open = [&] { play.OpenPicker(spawn, false); },
      .Close =
          [&] {
            play.Press("arrow_back");
            play.Await("the picker to close", 2, [] { return Config::Step == StepReady; });
          },
      .Select = [&](int id) { play.Select(id); },
      .Screen = [&]() -> const Picker& { return picker; },
  };
  // The shop's video raises the coins here, and the picker is left again so that TryLock can open
  // it afresh and make the purchase.
  if (lock.Rule == Kind::Cash && lock.Has.Coins < entry.UnlockValue) {
    hands.Open();
    play.Select(lock.Item);
    play.Press("BUY");
    ShortOfCoins(play, true);
    play.Press("arrow_back");
  }
  TryLock(play, hands, lock, entry.UnlockValue, figures);
  const float strip = picker.Strip->Content->Size().x;
  figures["strip"] = strip;
  // Each tile adds 237 to a base of 40, but the strip is never narrower than 1280: 5 tiles give
  // 1225, hence 1280, and 6 give 1462.
  if (strip != std::max(static_cast<float>(picker.Tiles.size()) * 237 + 40, 1280.0f))
    throw CaseFailure(fmt::format("a strip of {} tiles is {} wide", picker.Tiles.size(), strip));

  const auto tile = std::ranges::find(picker.Tiles, lock.Item,
                                      [](auto& each) { return each->CurrentVehicle->GetID(); });
  if ((*tile)->UnlockCanvas->IsActive() == lock.Met)
    throw CaseFailure("the tile's lock disagrees with the panel");
  play.Press("GO");
  // A reference to the control manager's own field, so the wait below sees the vehicle appear
  // there.
  const Ref<VehiclePhysics>& driven = Config::MyControl->MyVehicle;
  play.Await("the seat", 30, [&] { return static_cast<bool>(driven); });
  figures["boarded"] = driven->Id;
  if (driven->Id != (lock.Met ? lock.Item : own)) throw CaseFailure("GO boarded another vehicle");
}

void UnlockCharacter(const PlaySettings& settings, const Lock& lock, Figures& figures) {
  Playthrough play(settings, OpeningFor(lock, std::nullopt));
  const CharacterRow& row = CharacterRows().at(lock.Item);
  if (row.UnlockType != lock.Rule) throw CaseFailure("the character has another rule");
  // The character to be kept if the lock stays shut; selecting an open one makes it the player's
  // at once.
  const int before = Config::CHARACTER;
  const PickerHands hands{
      .Open =
          [&] {
            play.Press("CHARACTERS");
            play.Await("the character picker", 10,
                       [] { return !Object::FindAll<CharacterUI>().empty(); });
            // It opens on the player's own, which is always free to use.
            if (Object::FindAll<CharacterUI>().front()->UnlockPannel->IsActive())
              throw CaseFailure("the player's own character is locked");
          },
      .Close =
          [&] {
            play.Press("arrow_back");
            play.Await("the main menu", 10, [] { return Playthrough::Shown("PLAY") != nullptr; });
          },
      .Select = [&](int id) { play.Press(CharacterRows().at(id).Name); },
      .Screen = []() -> const Picker& { return *Object::FindAll<CharacterUI>().front(); },
  };
  // Unlike the vehicle picker, this one offers no way to earn the rest, so TryLock's own BUY must
  // be refused too and cost nothing.
  if (lock.Rule == Kind::Cash && lock.Has.Coins < row.UnlockValue) {
    hands.Open();
    hands.Select(lock.Item);
    play.Press("BUY");
    ShortOfCoins(play, false);
    hands.Close();
  }
  TryLock(play, hands, lock, row.UnlockValue, figures);

  const auto& picker = dynamic_cast<const CharacterUI&>(hands.Screen());
  if (picker.AllChars.at(lock.Item).Lock->IsActive() == lock.Met)
    throw CaseFailure("the vignette's lock disagrees with the panel");
  // Both the live choice and the stored one must follow the lock, so browsing a locked character
  // may not change either.
  const int chosen = lock.Met ? lock.Item : before;
  figures["character"] = Config::CHARACTER;
  if (Config::CHARACTER != chosen || Preferences::GetInt("character") != chosen)
    throw CaseFailure("another character was made the player's");
}

}  // namespace

std::vector<Case> UnlockTrials(const PlaySettings& settings) {
  using enum Config::UnlockTypeEnum;
  // Each id has to carry the rule its row names, or the trial stops before it tries the lock.
  // Character numbers are also indices into CharacterRows and AllChars.
  constexpr int kCourier = 15, kBushcricket = 8, kManta = 7, kGarfish = 11, kNewshawk = 209;
  constexpr int kMaya = 1, kHolt = 2, kKai = 4, kVesper = 6;
  const std::vector<Lock> vehicles{
      {"stars", kCourier, Star, true, {.MissionsWon = 1}},
      {"stars-short", kCourier, Star, false},
      {"coins", kBushcricket, Cash, true, {.Coins = 1600}},
      {"coins-short", kBushcricket, Cash, true, {.Coins = 600}},  // the shop makes up the rest
      {"days", kManta, Time, true, {.DaysLater = 1}},
      {"days-short", kManta, Time, false},
      {"videos", kGarfish, AdsReward, true},
      {"videos-helicopter", kNewshawk, AdsReward, true},
      {"coins-gamepad", kBushcricket, Cash, true, {.Coins = 1600}, Hands::Gamepad},
  };
  // The paired rows sit on either side of a threshold: 1500 coins buy and 1499 do not, three days
  // open and two do not, two won missions suffice and one does not.
  const std::vector<Lock> characters{
      {"stars", kMaya, Star, true, {.MissionsWon = 2}},
      {"stars-short", kMaya, Star, false, {.MissionsWon = 1}},
      {"coins", kHolt, Cash, true, {.Coins = 1500}},
      {"coins-short", kHolt, Cash, false, {.Coins = 1499}},
      {"days", kVesper, Time, true, {.DaysLater = 3}},
      {"days-short", kVesper, Time, false, {.DaysLater = 2}},
      {"videos", kKai, AdsReward, true},
      {"videos-gamepad", kKai, AdsReward, true, {}, Hands::Gamepad},
  };
  std::vector<Case> cases;
  cases.reserve(vehicles.size() + characters.size());
  for (const Lock& lock : vehicles) {
    // Captures by copy, since the cases run after this function's tables are gone.
    cases.push_back({"unlock-vehicle-" + lock.Name,
                     [=](Figures& line) { UnlockVehicle(settings, lock, line); }});
  }
  for (const Lock& lock : characters) {
    cases.push_back({"unlock-character-" + lock.Name,
                     [=](Figures& line) { UnlockCharacter(settings, lock, line); }});
  }
  return cases;
}

}  // namespace vandrel

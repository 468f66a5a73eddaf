/*
 * Turns settings.json into a ServiceSettings. ReadServiceSettings loads and parses the file,
 * SettingsFrom goes through it section by section, and the small readers above it give blanks for
 * what is absent. Links and server addresses are checked on the way, so an entry of the wrong form
 * is refused here and not met later by a service.
 */
#include "content/services/settings_file.h"

#include "content/kit/table.h"
#include "platform/links.h"
#include "platform/storage.h"

namespace vandrel {
namespace {

constexpr const char* kFile = "settings.json";

// An absent section becomes an empty table, so the code that reads it needs no case of its own and
// ends up with blanks.
Table Section(const Table& table, std::string_view key) {
  return table.Has(key) ? table[key] : Table::Parse("{}", kFile);
}

std::string Text(const Table& table, std::string_view key) {
  return table.Or<std::string>(key, "");
}

// A blank link is allowed and means "none"; the check applies to links that are filled in.
std::string Link(const Table& table, std::string_view key) {
  std::string link = Text(table, key);
  if (!link.empty() && !IsSafeLink(link)) table[key].Refuse("a link to the web or to a store");
  return link;
}

std::vector<AdFloorIDs> Slots(const Table& account, std::string_view kind) {
  std::vector<AdFloorIDs> slots;
  if (!account.Has(kind)) return slots;
  // Each row is one slot, and its strings are the ids of that slot in file order. [["a", "b"],
  // ["c"]] gives two slots, the first with two ids. An absent kind gives no slots.
  for (const Table& floors : account[kind].Rows()) slots.push_back({floors.ListOf<std::string>()});
  return slots;
}

AdMob_Manager::PlatformAdData Account(const Table& account) {
  return {.appId = Text(account, "app_id"),
          .interstitialFloorData = Slots(account, "interstitial"),
          .bannerFloorData = Slots(account, "banner"),
          .rewardFloorData = Slots(account, "rewarded"),
          .rewardedInterstitialFloorData = Slots(account, "rewarded_interstitial"),
          .tagForChildDirectedTreatment = account.Or("child_directed", false)};
}

ServiceSettings SettingsFrom(const Table& file) {
  ServiceSettings settings;

  const Table store = Section(file, "store");
  // Without a target the default from ServiceSettings stays in force.
  if (store.Has("target"))
    settings.Store = store["target"].Choice<AndroidStoreKind>({"play", "amazon"});
  settings.Listing = {.BundleId = Text(store, "bundle_id"),
                      .PlayHost = Link(store, "play_host"),
                      .AppleHost = Link(store, "apple_host"),
                      .AppleLookupHost = Link(store, "apple_lookup_host"),
                      .googlePlayDevUrl = Link(store, "play_more_games"),
                      .appleDevUrl = Link(store, "apple_more_games")};
  settings.AppleAppId = Text(store, "apple_app_id");

  const Table pages = Section(file, "studio_pages");
  for (const auto& [network, value] : pages.Fields()) {
    // Blank links are left out, so a network found in StudioPages has a link.
    if (const std::string link = Link(pages, network); !link.empty())
      settings.StudioPages[network] = link;
  }

  const Table ads = Section(file, "ads");
  settings.Ads = {Account(Section(ads, "android")), Account(Section(ads, "other_android")),
                  Account(Section(ads, "ios"))};
  // The present value is its own fallback, so the default marker survives when the file has none.
  settings.TestMarker = ads.Or("test_device_marker", settings.TestMarker);

  const Table keys = Section(file, "attribution_keys");
  settings.AttributionKeys = {Text(keys, "play"), Text(keys, "amazon"), Text(keys, "apple")};

  const Table promotion = Section(file, "cross_promotion");
  std::string server = Text(promotion, "server");
  if (!server.empty() && !server.starts_with("https://"))
    promotion["server"].Refuse("an https address");
  // This address is kept with a slash at its end, so that a path can be appended directly:
  // "/promo" becomes "/promo/". A blank one stays blank, since that is how the absence of a server
  // is recognised.
  if (!server.empty() && !server.ends_with('/')) server += '/';
  settings.CrossPromotionServer = server;

  const Table studio = Section(file, "studio");
  // The opposite rule from the server above: slashes at the end are removed, however many, so
  // "/stats//" becomes "/stats". Code that appends a path to it has to bring its own slash.
  std::string launches = Text(studio, "server");
  if (!launches.empty() && !launches.starts_with("https://"))
    studio["server"].Refuse("an https address");
  while (launches.ends_with('/')) launches.pop_back();
  settings.StudioServer = launches;
  return settings;
}

}  // namespace

ServiceSettings ReadServiceSettings() {
  try {
    // A file that cannot be read counts as an empty object, which gives the defaults without an
    // error. A TableError drops the whole file, not just the entry at fault, because the
    // half-filled settings are lost with SettingsFrom.
    return SettingsFrom(Table::Parse(DataFolder::Read(kFile).value_or("{}"), kFile));
  } catch (const TableError& error) {
    Log::Error("{}; playing without it", error.what());
    return {};
  }
}

}  // namespace vandrel

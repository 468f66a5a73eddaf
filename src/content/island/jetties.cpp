/*
 * Runs a jetty from the beach out to water deep enough for mooring. The same walk down the shore
 * is made twice, first to find where the deck leaves the ground and then to find the depth. The
 * deck, piles and plank lines are placed from the root and the berths from the head, all along the
 * one direction in which the given spot faces.
 */
#include "content/island/layout.h"

namespace vandrel::landscaping {
namespace {

constexpr float kDeckHeight = 0.9f;  ///< above the water, low enough for a wing to pass over
constexpr float kDeckWidth = 5;
constexpr float kSectionLength = 8;  ///< of the model
constexpr float kMooringDepth = 2.2f;
constexpr float kMooringLength = 32;  ///< of the deck beyond where it is that deep
constexpr float kFarthestShore = 700;

}  // namespace

Spot DownTheShore(const Plan& plan, const Spot& ashore, float above_water, const Table& row) {
  // Looks a metre at a time, up to 699 metres ahead. Past that the row is refused, and Refuse must
  // not return, as there is no spot to give back.
  for (float ahead = 0; ahead < kFarthestShore; ++ahead) {
    const Vec2 point = ashore.Point({0, ahead});
    if (plan.Ground(point) < plan.Names.WaterLevel(point) + above_water)
      return {point, ashore.Forward};
  }
  row.Refuse("a spot that faces deep water");
}

void BuildJetty(Plan& plan, const std::string& name, const Spot& ashore, const Table& row) {
  // Its root is buried in the beach, so that there is no step up to it.
  const Spot root = DownTheShore(plan, ashore, kDeckHeight + 0.3f, row).Moved({0, -2});
  // The negative height asks for ground 2.2 metres below the water, searched for from the root
  // onwards.
  const float wanted =
      Distance(root.Origin, DownTheShore(plan, root, -kMooringDepth, row).Origin) + kMooringLength;
  // Rounded up to whole sections of the model: if the depth is 41 metres out, the 73 wanted become
  // 80.
  const float length = std::ceil(wanted / kSectionLength) * kSectionLength;
  const Spot head = root.Moved({0, length});
  const float water = plan.Names.WaterLevel(head.Origin), deck = water + kDeckHeight;

  plan.Pave(
      {{root.Moved({0, length / 2}), {kDeckWidth, length}}, deck, Color::Hex(0xb58a58), 0.4f});
  // Reserves a strip 130 metres wide, from 15 metres behind the root to well past the head: for a
  // deck of 80 metres, up to 295.
  plan.Claim({root.Moved({0, length + 60}), {130, 2 * length + 150}}, Use::Lawn);
  // Each model sits at the middle of its section, at 4, 12, 20 metres and so on.
  for (float along = kSectionLength / 2; along < length; along += kSectionLength) {
    plan.Put({&plan.Catalogue.First(row["piles"]), root.Moved({0, along}), deck});
  }
  for (float along = 0.8f; along < length; along += 0.8f) {
    plan.Mark({root.Moved({0, along}), {kDeckWidth, 0.06f}}, deck, Color::Hex(0x7d5b38),
              Sight::Near);
  }

  // Both places are measured from the head, with the boat at the water's level and the dry spot on
  // the deck.
  const auto berth = [&](const char* side, Vec2 boat, Vec2 dry, float facing) {
    plan.Names.Berths.push_back(
        {name + side, head.Moved(boat).Raised(water), head.Moved(dry, facing).Raised(deck)});
  };
  berth(".left", {-kDeckWidth / 2 - 3.5f, -14}, {-0.5f, -14}, -90);
  berth(".right", {kDeckWidth / 2 + 3.5f, -14}, {0.5f, -14}, 90);
  berth(".head", {0, 12}, {0, -3}, 0);
  // The root is buried in the beach, so the ground there can be higher than the deck.
  plan.Name(name, root, std::max(deck, plan.Ground(root.Origin)));
}

}  // namespace vandrel::landscaping

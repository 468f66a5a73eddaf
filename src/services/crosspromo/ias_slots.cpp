/*
 * Turns a slot and a tile offset into the letter of an ad by walking the slot's letters as a ring
 * from two stored positions. lastSlotId leads the main tile and lastBackscreenId the extra ones.
 * GetSlotChar only reads, so repeated calls agree until the list or those positions change;
 * IncSlotChar moves them on and starts the pictures for the new choice. Pointers returned here
 * lead into the list's vectors and must not be kept across a wait or a change of the list.
 */
#include "services/crosspromo/ias_manager.h"

// Which tile each slot shows, and which it shows next.

namespace vandrel {

AdSlotData* IAS_Manager::GetAdSlotData(IASAdSize size, AdJsonFileData* list) {
  AdJsonFileData& in = list ? *list : advertData;
  for (AdSlotData& slot : in.slotInts) {
    if (slot.slotInt == static_cast<int32_t>(size)) return &slot;
  }
  return nullptr;
}

int IAS_Manager::GetSlotIndex(IASAdSize size) const {
  for (size_t i = 0; i < advertData.slotInts.size(); ++i) {
    if (advertData.slotInts[i].slotInt == static_cast<int32_t>(size)) return static_cast<int>(i);
  }
  return -1;
}

AdData* IAS_Manager::GetAdDataByChar(IASAdSize size, char16_t letter) {
  AdSlotData* slot = GetAdSlotData(size);
  if (!slot) return nullptr;
  for (AdData& ad : slot->advert) {
    if (ad.slotChar == letter) return &ad;
  }
  return nullptr;
}

int IAS_Manager::GetAdIndex(IASAdSize size, char16_t letter) {
  AdSlotData* slot = GetAdSlotData(size);
  if (!slot) return -1;
  for (size_t i = 0; i < slot->advert.size(); ++i) {
    if (slot->advert[i].slotChar == letter) return static_cast<int>(i);
  }
  return -1;
}

int IAS_Manager::GetMaxAdOffset(IASAdSize size) const {
  switch (size) {
    case IASAdSize::Tall:
      return tallBackscreenAds;
    case IASAdSize::Square:
      return squareBackscreenAds;
  }
  return 0;
}

// Returns 0 when no ad fits the offset. With 5 usable ads, lastSlotId 0 and lastBackscreenId 1,
// offset 0 starts at position 1 and gives 'b'; offset 1 also starts there but takes the second
// candidate, 'c'.
char16_t IAS_Manager::GetSlotChar(IASAdSize size, int offset) {
  const AdSlotData* slot = GetAdSlotData(size);
  // An empty slot has nothing to show, and nothing to divide by.
  if (!slot || slot->advert.empty()) return 0;
  const auto n = static_cast<int64_t>(slot->advert.size());
  const int extra = GetMaxAdOffset(size);
  // Widened to 64 bits before the addition, so the largest 32-bit position does not overflow.
  const int64_t start = offset == 0 ? int64_t{slot->lastSlotId} + 1 : slot->lastBackscreenId;

  std::vector<std::pair<char16_t, std::string>> candidates;
  const auto pass = [&](bool skip_installed) {
    candidates.clear();
    // The last step returns to the starting position, and the check for repeats drops it.
    for (int64_t i = 0; i <= n; ++i) {
      // IncSlotChar stores a negative position when GetSlotChar gave 0. The remainder of a
      // negative number would be negative too, hence abs.
      const int64_t p = std::abs(start + i) % n;
      const AdData* ad = GetAdDataByChar(size, static_cast<char16_t>(p + slotIdDecimalOffset));
      if (!ad || (extra < n && ad->isSelf) || !ad->isActive || (skip_installed && ad->isInstalled))
        continue;
      // Two letters may advertise the same package, and neighbouring tiles should not show one
      // game twice.
      const bool seen = std::ranges::any_of(candidates, [&](const auto& each) {
        return each.first == ad->slotChar || each.second == ad->packageName;
      });
      if (!seen) candidates.emplace_back(ad->slotChar, ad->packageName);
    }
  };
  pass(true);
  // Installed games are let back in only when needed: for the main tile when nothing else is left,
  // for extra tiles when there are too few for all of them, such as 3 candidates where 3 extras
  // and the main tile want 4.
  const bool too_few = offset > 0 ? std::ssize(candidates) < extra + 1 : candidates.empty();
  if (too_few) pass(false);
  if (offset < 0 || offset >= std::ssize(candidates)) return 0;
  return candidates[static_cast<size_t>(offset)].first;
}

// A blacklisted slot neither moves on nor downloads. Otherwise the tiles now shown become the
// starting points of the next round.
void IAS_Manager::IncSlotChar(IASAdSize size) {
  if (std::ranges::find(blacklistedSlots, size) != blacklistedSlots.end()) return;
  AdSlotData* slot = GetAdSlotData(size);
  if (!slot) return;
  slot->lastSlotId = GetSlotChar(size, 0) - slotIdDecimalOffset;
  // Does not depend on the line above, since offset 1 counts from lastBackscreenId and not from
  // lastSlotId.
  slot->lastBackscreenId = GetSlotChar(size, 1) - slotIdDecimalOffset;
  Start(DownloadAdTexture(size));
}

void IAS_Manager::RandomizeAdSlots() {
  if (!storeSupportsIAS) return;
  // Slots are numbered from 1 without gaps; the first missing number ends the loop.
  for (int number = 1; AdSlotData* slot = GetAdSlotData(static_cast<IASAdSize>(number)); ++number) {
    const int n = static_cast<int>(slot->advert.size());
    if (n == 0) continue;
    const int r = rotation_.Below(n - 1);
    slot->lastSlotId = r;
    // The extra tiles start where the main tile will, one past r, and wrap at the end: with 4 ads,
    // r = 3 gives 0.
    slot->lastBackscreenId = r + 1 < n ? r + 1 : 0;
  }
}

// Counts packages and not ads, so two ads for one game count once. Installed games are included.
int IAS_Manager::GetUniqueUsableAdCount(IASAdSize size) {
  const auto index = static_cast<size_t>(size) - 1;
  if (index >= advertData.slotInts.size()) return 0;
  std::vector<std::string> packages;
  for (const AdData& ad : advertData.slotInts[index].advert) {
    if (ad.isActive && !ad.isSelf && std::ranges::find(packages, ad.packageName) == packages.end())
      packages.push_back(ad.packageName);
  }
  return static_cast<int>(packages.size());
}

}  // namespace vandrel

/*
 * Turns the ad list into bytes and back, and refuses bytes that do not fit exactly. Writer and
 * Reader mirror each other field by field, so the layout text, SerializeAdList and
 * DeserializeAdList must change together. Reader does not stop at an error: it remembers the
 * failure and hands out empty values, which lets the parsing code read on and check at a few
 * points. Any refusal is reported as OtherLayout, with no partial list.
 */
#include <algorithm>
#include <cctype>
#include <cstring>

#include "services/crosspromo/ias_data.h"

// The stored list: a layout text, then the members in order. Numbers are little-endian, a text
// is its byte count and its bytes, a list its count and its records.

namespace vandrel {
namespace {

// Written by hand and compared whole, so a stored copy with other members is turned down before
// any of them is read. A change to the stored members has to be made here too.
constexpr std::string_view kLayout =
    "AdJsonFileData{slotInts:[AdSlotData]}"
    "AdSlotData{slotInt:i32,advert:[AdData],lastSlotId:i32,lastBackscreenId:i32}"
    "AdData{adUniqueId:i32,slotChar:c16,fileName:str,hasAnimatedImage:b,isTextureFileCached:b,"
    "isTextureReady:b,isInstalled:b,isSelf:b,isActive:b,isDownloading:b,lastUpdated:i64,"
    "newUpdateTime:i64,imgUrl:str,adUrl:str,packageName:str,adTextureId:i32}";

// The fewest bytes a record can take, which bounds the count that a length allows.
constexpr size_t kLeastSlot = 4 + 4 + 4 + 4;
// Comes to 49: each of the four texts counts just its 4 length bytes, and each of the seven flags
// one byte.
constexpr size_t kLeastAd = 4 + 2 + 4 + 7 + 8 + 8 + 4 * 3 + 4;

// Appends to one buffer in call order. Take moves the buffer out, so it comes last.
class Writer {
 public:
  // Emits the lowest byte first: a 32-bit 258 becomes 02 01 00 00. Negative values keep their
  // two's complement bytes, and Reader's final cast restores them.
  template <class T>
  void Number(T value) {
    for (size_t i = 0; i < sizeof(T); ++i)
      bytes_ += static_cast<char>(static_cast<uint64_t>(value) >> (8 * i));
  }
  void Text(std::string_view text) {
    Number(static_cast<uint32_t>(text.size()));
    bytes_ += text;
  }
  std::string Take() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

// Holds a view only, so the bytes must outlive it. The position never passes the end, which keeps
// the subtraction in the length checks from wrapping round.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  template <class T>
  T Number() {
    if (bytes_.size() - at_ < sizeof(T)) return Fail<T>();
    uint64_t value = 0;
    for (size_t i = 0; i < sizeof(T); ++i)
      value |= static_cast<uint64_t>(static_cast<uint8_t>(bytes_[at_ + i])) << (8 * i);
    at_ += sizeof(T);
    return static_cast<T>(value);
  }
  bool Bool() {
    const auto value = Number<uint8_t>();
    // Writer produces only 0 and 1 for a flag, so another value means that the bytes are not its
    // work.
    if (value > 1) failed_ = true;
    return value == 1;
  }
  std::string Text() {
    const auto size = Number<uint32_t>();
    if (bytes_.size() - at_ < size) return Fail<std::string>();
    std::string text(bytes_.substr(at_, size));
    at_ += size;
    return text;
  }
  /// A count of records that the bytes left can hold.
  size_t Count(size_t least_record) {
    // Checked before any record is created, so a false count cannot cause a huge loop: with 100
    // bytes left and records of at least 49, a count of 3 fails.
    const auto count = Number<uint32_t>();
    if (count > (bytes_.size() - at_) / least_record) return Fail<size_t>();
    return count;
  }
  bool Failed() const { return failed_; }
  bool AtEnd() const { return at_ == bytes_.size(); }

 private:
  template <class T>
  T Fail() {
    // Moving to the end makes each later number fail as well, so reading cannot resume in the
    // middle of a record.
    failed_ = true;
    at_ = bytes_.size();
    return T{};
  }

  std::string_view bytes_;
  size_t at_ = 0;
  bool failed_ = false;
};

}  // namespace

// Accepts one to nine digits, a lowercase letter, an optional "_animated" and an optional
// extension of one to ten letters or digits, such as "1c.png" or "2b_animated.png". A slash or a
// second dot cannot pass, so the name cannot lead out of its folder.
bool IsCacheFileName(std::string_view name) {
  size_t at = 0;
  while (at < name.size() && std::isdigit(static_cast<unsigned char>(name[at]))) ++at;
  // The length is tested before name[at] is read, since a name made of digits alone ends there.
  if (at == 0 || at > 9 || at >= name.size() || name[at] < 'a' || name[at] > 'z') return false;
  std::string_view rest = name.substr(at + 1);
  if (rest.starts_with("_animated")) rest.remove_prefix(9);
  if (rest.empty()) return true;
  // The sizes include the dot, so a bare "." is refused and ten characters may follow it.
  if (rest.front() != '.' || rest.size() < 2 || rest.size() > 11) return false;
  return std::all_of(rest.begin() + 1, rest.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

std::string SerializeAdList(const AdJsonFileData& list) {
  Writer out;
  out.Text(kLayout);
  out.Number(static_cast<uint32_t>(list.slotInts.size()));
  for (const AdSlotData& slot : list.slotInts) {
    out.Number(slot.slotInt);
    out.Number(static_cast<uint32_t>(slot.advert.size()));
    for (const AdData& ad : slot.advert) {
      out.Number(ad.adUniqueId);
      out.Number(static_cast<uint16_t>(ad.slotChar));
      out.Text(ad.fileName);
      // The order of the flags is part of the format; the reading loop lists the same seven in the
      // same order.
      for (const bool flag : {ad.hasAnimatedImage, ad.isTextureFileCached, ad.isTextureReady,
                              ad.isInstalled, ad.isSelf, ad.isActive, ad.isDownloading})
        out.Number(static_cast<uint8_t>(flag));
      out.Number(ad.lastUpdated);
      out.Number(ad.newUpdateTime);
      out.Text(ad.imgUrl);
      out.Text(ad.adUrl);
      out.Text(ad.packageName);
      out.Number(ad.adTextureId);
    }
    out.Number(slot.lastSlotId);
    out.Number(slot.lastBackscreenId);
  }
  return out.Take();
}

// Builds the list in a local and returns it only after the last check.
AdListReading DeserializeAdList(std::string_view bytes) {
  Reader in(bytes);
  // Empty or truncated input also ends here, because a failed Text gives an empty string.
  if (in.Text() != kLayout) return {.OtherLayout = true};
  AdJsonFileData list;
  const size_t slots = in.Count(kLeastSlot);
  for (size_t s = 0; s < slots; ++s) {
    AdSlotData& slot = list.slotInts.emplace_back();
    slot.slotInt = in.Number<int32_t>();
    const size_t ads = in.Count(kLeastAd);
    // Limits the count further, however many bytes follow.
    if (ads > kMostAdsInSlot) return {.OtherLayout = true};
    for (size_t a = 0; a < ads; ++a) {
      AdData& ad = slot.advert.emplace_back();
      ad.adUniqueId = in.Number<int32_t>();
      ad.slotChar = static_cast<char16_t>(in.Number<uint16_t>());
      ad.fileName = in.Text();
      for (bool* flag : {&ad.hasAnimatedImage, &ad.isTextureFileCached, &ad.isTextureReady,
                         &ad.isInstalled, &ad.isSelf, &ad.isActive, &ad.isDownloading})
        *flag = in.Bool();
      ad.lastUpdated = in.Number<int64_t>();
      ad.newUpdateTime = in.Number<int64_t>();
      ad.imgUrl = in.Text();
      ad.adUrl = in.Text();
      ad.packageName = in.Text();
      ad.adTextureId = in.Number<int32_t>();
      // A name that a stored copy could have been given by someone else must not reach the disk,
      // and a copy larger than the game keeps was not written by it.
      if ((!ad.fileName.empty() && !IsCacheFileName(ad.fileName)) || ad.slotChar < u'a' ||
          ad.slotChar > u'z' ||
          std::max({ad.imgUrl.size(), ad.adUrl.size(), ad.packageName.size()}) > kLongestAdLink)
        return {.OtherLayout = true};
    }
    slot.lastSlotId = in.Number<int32_t>();
    slot.lastBackscreenId = in.Number<int32_t>();
    // One check for the whole slot is enough, since a failure stays recorded once it has happened.
    if (in.Failed()) return {.OtherLayout = true};
  }
  // Catches a failed slot count, after which the loop never ran, and bytes left over behind the
  // last slot.
  if (in.Failed() || !in.AtEnd()) return {.OtherLayout = true};
  return {.List = std::move(list)};
}

}  // namespace vandrel

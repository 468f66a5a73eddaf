/*
 * Reads the command line with CLI11 into Options. Options with a form of their own go through a
 * parser here that throws CLI::ValidationError, so their complaints leave by the same door as the
 * library's own. ParseOptions turns whatever was thrown into an exit status, and callers see no
 * CLI exception from the parsing.
 */
#include "app/options.h"

#include <charconv>
#include <climits>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace vandrel {
namespace {

constexpr int kUsageError = 2;
constexpr int kLastMission = 26;  // with those that only developers see
constexpr Int2 kSmallestSize{640, 360};
constexpr Int2 kLargestSize{7680, 4320};

// Succeeds only if the number takes up the whole text. "12a", an empty text, a leading space or
// plus sign, and a value too large for the type all give nullopt.
template <class Number>
std::optional<Number> WholeNumber(std::string_view text) {
  Number number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

Int2 ParseSize(std::string_view text) {
  // With no x, the cross is put at the end of the text. The second number is then empty and counts
  // as 0, which the range check refuses. The second min is needed because substr throws for a
  // start beyond the end.
  const size_t cross = std::min(text.find('x'), text.size());
  const Int2 size(WholeNumber<int>(text.substr(0, cross)).value_or(0),
                  WholeNumber<int>(text.substr(std::min(cross + 1, text.size()))).value_or(0));
  // Each side is tested for itself, so 640x4320 passes although its shape is odd.
  if (size == glm::clamp(size, kSmallestSize, kLargestSize)) return size;
  throw CLI::ValidationError(
      "--size", fmt::format("expected a size from {}x{} to {}x{}, found {}", kSmallestSize.x,
                            kSmallestSize.y, kLargestSize.x, kLargestSize.y, text));
}

/// Room left in a path for the names that the game keeps in the folder.
constexpr size_t kRoomForNames = 64;

std::filesystem::path ParseDataFolder(const std::string& text) {
  // Throws every time, so the code after a call runs only for input that passed.
  const auto refuse = [](const std::string& why) { throw CLI::ValidationError("--data-dir", why); };
  if (text.empty()) refuse("expected a folder, found an empty name");
  std::filesystem::path folder(text);
  if (text.size() > PATH_MAX - kRoomForNames) {
    refuse(fmt::format("expected a path of at most {} bytes, found {}", PATH_MAX - kRoomForNames,
                       text.size()));
  }
  for (const std::filesystem::path& part : folder) {
    if (part.native().size() > NAME_MAX) {
      refuse(fmt::format("expected names of at most {} bytes, found one of {}", NAME_MAX,
                         part.native().size()));
    }
  }
  // The nearest part of it that exists must be a folder, in which the rest can be made.
  std::error_code error;
  // For /a/b/c where only /a exists, the walk tries c, then b, and stops at /a. A relative path of
  // which nothing exists runs out at the empty parent and is accepted.
  for (std::filesystem::path made = folder; !made.empty(); made = made.parent_path()) {
    if (!std::filesystem::exists(made, error)) continue;
    if (!std::filesystem::is_directory(made, error))
      refuse("expected a folder, found a file: " + made.string());
    break;
  }
  return folder;
}

uint64_t ParseSeed(const std::string& text) {
  if (const auto seed = WholeNumber<uint64_t>(text)) return *seed;
  throw CLI::ValidationError("--seed", "expected a whole number, found " + text);
}

}  // namespace

std::variant<Options, int> ParseOptions(int argc, const char* const* argv) {
  Options options;
  CLI::App command("An island, 52 vehicles and 20 missions.", "vandrel");
  // Each `take` runs inside command.parse, so what it throws is caught below.
  const auto add = [&](const char* name, const char* value, const char* help, auto take) {
    command.add_option_function<std::string>(name, take, help)->type_name(value);
  };

  command.set_version_flag("--version", "Vandrel " VANDREL_VERSION);
  add("--data-dir", "DIR", "Keep saves and settings here",
      [&](const std::string& text) { options.DataFolder = ParseDataFolder(text); });
  add("--size", "WxH", "The window's size in pixels",
      [&](const std::string& text) { options.Size = ParseSize(text); });
  command.add_flag("--fullscreen", options.Fullscreen, "Fill the screen");
  add("--seed", "N", "Fix the game's random numbers",
      [&](const std::string& text) { options.Seed = ParseSeed(text); });
  command.add_flag("--dev", options.Developer, "Developer mode");
  // The range starts at 1, which leaves 0 to mean that no mission was asked for.
  command.add_option("--mission", options.Mission, "Start in this mission, in developer mode")
      ->check(CLI::Range(1, kLastMission));

  try {
    command.parse(argc, argv);
  } catch (const CLI::Success& request) {
    return command.exit(request);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "vandrel: {}\n", error.what());
    return kUsageError;
  }
  // A mission implies developer mode: --mission 3 alone acts as --dev --mission 3.
  options.Developer |= options.Mission != 0;
  return options;
}

}  // namespace vandrel

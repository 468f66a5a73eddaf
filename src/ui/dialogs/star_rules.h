#pragma once

#include <string>

namespace vandrel {

class MissionOne;
struct MissionResults;

/// What earns the stars beyond the first, in words.
struct StarConditions {
  std::string Third, Second;
};

StarConditions DescribeStars(const MissionOne& mission);

/// How the player did against those conditions, in one or two lines.
std::string DescribeResults(const MissionOne& mission, const MissionResults& results);

}  // namespace vandrel

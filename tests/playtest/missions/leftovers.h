#pragma once

#include <map>
#include <string>

namespace vandrel {

/// What one try of a mission could leave for the next: tools on ropes, the weather, the speed cap,
/// the mission buttons and hints, the water tanks, open water, the vehicles still held. Each entry
/// names what it reads.
using Leftovers = std::map<std::string, std::string>;

Leftovers TakeLeftovers();

/// Throws CaseFailure naming the first entry in which a retry differs from the first try.
void ExpectClean(const Leftovers& first, const Leftovers& retry, const std::string& when);

}  // namespace vandrel

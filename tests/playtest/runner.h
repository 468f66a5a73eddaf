#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace vandrel {

/// What a case adds to its line of output.
using Figures = nlohmann::ordered_json;

/// Ends a case; the text becomes its "why".
class CaseFailure : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Case {
  std::string Name;
  std::function<void(Figures&)> Play;
};

/// Plays each case in a process of its own, `side_by_side` at a time, and prints one JSON line for
/// each as it ends. A case fails by throwing, logging a fault, crashing or hanging.
/// Returns whether there were cases and all were ok.
bool RunCases(const std::vector<Case>& cases, int side_by_side);

}  // namespace vandrel

#pragma once

namespace vandrel {

class Object;

/// Metres above the character's feet at which the lines meet the harness.
constexpr float kHarnessHeight = 1.4f;

void AddParaglider(Object& scene);

}  // namespace vandrel

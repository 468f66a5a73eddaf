/*
 * Writes a picture as PNG; a failed write ends the case with the file's name as its "why".
 */
#pragma once

#include <filesystem>

#include "platform/picture.h"
#include "playtest/runner.h"

namespace vandrel {

inline void SaveShot(const Picture& picture, const std::filesystem::path& file) {
  if (!picture.SavePng(file)) throw CaseFailure("cannot write " + file.string());
}

}  // namespace vandrel

#pragma once

#include <optional>
#include <string>

#include "platform/service.h"

namespace vandrel {

/// The store's own rating dialog. By itself there is no store, and it never answers.
class ReviewService {
 public:
  /// Carries the name of the error, if there was one.
  using Outcome = Answer<std::optional<std::string>>;

  virtual ~ReviewService() = default;

  virtual void Prepare(Outcome /*prepared*/) {}
  /// Uses up what was prepared.
  virtual void Show(Outcome /*closed*/) {}
};

}  // namespace vandrel

#pragma once

#include <deque>

#include "platform/render/gl/gl_objects.h"

namespace vandrel {

/// Hands a software driver the triangles given so far, so that its threads fill their pixels while
/// more are sent. Such a driver keeps each batch that it was handed until it reuses that batch's
/// memory for a later one, so one that ran far ahead of its threads would hold many batches at
/// once: this waits for all but the last few. The frame's pixels have to be filled in any case.
class Flushes {
 public:
  Flushes() = default;
  ~Flushes();
  Flushes(const Flushes&) = delete;
  Flushes& operator=(const Flushes&) = delete;

  void Flush();

 private:
  std::deque<GLsync> unfilled_;
};

}  // namespace vandrel

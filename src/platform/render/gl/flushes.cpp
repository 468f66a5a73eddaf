#include "platform/render/gl/flushes.h"

namespace vandrel {
namespace {

/// Enough to keep the driver's threads busy, and the main thread too: it goes on sending while they
/// fill the ground's many pixels, rather than waiting for them. The batches are small, so that the
/// threads start soon, and as many triangles are held as with four of 12,000, for the memory.
constexpr size_t kUnfilledBatches = 6;

/// Long enough for any batch; a driver that takes longer has stalled anyway.
constexpr GLuint64 kLongestWait = 1'000'000'000;  // nanoseconds

}  // namespace

Flushes::~Flushes() {
  for (const GLsync batch : unfilled_) glDeleteSync(batch);
}

void Flushes::Flush() {
  glFlush();
  unfilled_.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
  while (unfilled_.size() > kUnfilledBatches) {
    glClientWaitSync(unfilled_.front(), 0, kLongestWait);
    glDeleteSync(unfilled_.front());
    unfilled_.pop_front();
  }
}

}  // namespace vandrel

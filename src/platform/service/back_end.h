#pragma once

#include <memory>

#include "platform/scene.h"
#include "platform/service/main_thread.h"

namespace vandrel {

/// Holds the back end of one service. Each interface is its own null twin.
template <class Interface>
class BackEnd : public System {
 public:
  explicit BackEnd(std::unique_ptr<Interface> chosen = std::make_unique<Interface>())
      : Chosen(std::move(chosen)) {
    // The queue comes first, so that it outlives any thread of the back end.
    Runtime::Get<MainThread>();
  }

  const std::unique_ptr<Interface> Chosen;
};

/// The back end in use, as in `Service<Device>().Name()`.
template <class Interface>
Interface& Service() {
  return *Runtime::Get<BackEnd<Interface>>().Chosen;
}

/// Chooses a back end, before anything has asked for it.
template <class Interface>
void InstallService(std::unique_ptr<Interface> chosen) {
  Runtime::Install<BackEnd<Interface>>(std::move(chosen));
}

}  // namespace vandrel

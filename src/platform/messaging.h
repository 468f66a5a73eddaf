#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/service.h"

namespace vandrel {

struct PushMessage {
  std::string From;
  bool OpenedFromTray = false;  ///< the player tapped it, which started or woke the game
  std::vector<std::pair<std::string, std::string>> Data;  ///< in the order sent
};

/// How a topic request ended. A failure carries the service's own words, which may be none.
struct TopicOutcome {
  enum class Ending { Done, Faulted, Cancelled };
  Ending Ended = Ending::Done;
  std::string Error;
};

/// Push messages of the analytics service. By itself there are none, and every topic request fails.
class MessagingService {
 public:
  virtual ~MessagingService() = default;

  /// From then on, each new token and each message that arrives.
  virtual void Listen(Answer<std::string> /*token*/, Answer<PushMessage> /*message*/) {}
  virtual void Subscribe(const std::string& /*topic*/, Answer<TopicOutcome> done) {
    done({TopicOutcome::Ending::Faulted, "push messages are not available on this device"});
  }
  virtual void Unsubscribe(const std::string& /*topic*/, Answer<TopicOutcome> done) {
    done({TopicOutcome::Ending::Faulted, "push messages are not available on this device"});
  }
};

}  // namespace vandrel

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/service.h"

namespace vandrel {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

struct ConsentError {
  int Code = 0;
  std::string Message;
};

using ConsentAnswer = Answer<std::optional<ConsentError>>;

struct ConsentRequest {
  bool UnderAgeOfConsent = false;
  bool AsIfInEurope = false;  ///< on the test devices, which then always get the form
  std::vector<std::string> TestDevices;
};

/// Asks for consent to personalised ads, and remembers the answer. By itself it finds that none is
/// required, as is so on the desktop, where nothing is gathered.
class ConsentService {
 public:
  virtual ~ConsentService() = default;

  virtual void Update(const ConsentRequest&, ConsentAnswer done) { done({}); }
  virtual ConsentStatus Status() const { return ConsentStatus::NotRequired; }
  virtual bool CanRequestAds() const { return true; }
  virtual bool NeedsPrivacyOptions() const { return false; }

  virtual void LoadForm(ConsentAnswer done) { done({}); }
  /// The form last loaded.
  virtual void ShowForm(ConsentAnswer dismissed) { dismissed({}); }
  virtual void ShowPrivacyOptions(ConsentAnswer dismissed) { dismissed({}); }

  /// Forgets the player's answer.
  virtual void Reset() {}
};

}  // namespace vandrel

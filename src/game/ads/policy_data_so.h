// The data file that holds the link to the privacy policy.
#pragma once

#include <string>

#include "game/foundation/prelude.h"

class PolicyDataSO {
 public:
  static void Describe(Schema<PolicyDataSO>& schema);

  // Always over HTTPS; the link may be written with or without that scheme.
  void OpenPolicyURL() const;

  std::string _privacyPolicyLink;
};

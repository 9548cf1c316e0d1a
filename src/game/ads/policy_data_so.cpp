/*
 * Strips any scheme from the stored link and hands it to the platform's browser.
 */
#include "game/ads/policy_data_so.h"

#include "engine/platform/platform.h"
#include "engine/scene/schema.h"

void PolicyDataSO::Describe(Schema<PolicyDataSO>& schema) {
  schema.Field("_privacyPolicyLink", &PolicyDataSO::_privacyPolicyLink);
}

void PolicyDataSO::OpenPolicyURL() const {
  const std::string scheme = "https://";
  std::string page = _privacyPolicyLink;
  for (size_t at = 0; (at = page.find(scheme, at)) != std::string::npos;) page.erase(at, scheme.size());
  Platform::Current().browser->Open(scheme + page);
}

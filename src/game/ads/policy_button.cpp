/*
 * Opens the policy link on a click, or deactivates the object before its Button is looked up when
 * no link exists.
 */
#include "game/ads/policy_button.h"

#include "engine/scene/schema.h"
#include "engine/ui/button.h"

void PolicyButton::Describe(Schema<PolicyButton>& schema) { schema.Field("policy", &PolicyButton::policy); }

void PolicyButton::OnCreate() {
  if (!policy || policy->_privacyPolicyLink.empty()) return GetObject().SetActive(false);
  GetObject().Get<Button>().OnClick += Bind(this, [this] { policy->OpenPolicyURL(); });
}

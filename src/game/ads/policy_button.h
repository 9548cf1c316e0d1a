// Makes the Button on its object open the privacy policy, and hides the object where no link is set.
#pragma once

#include <memory>

#include "game/ads/policy_data_so.h"

class PolicyButton : public Component {
 public:
  static void Describe(Schema<PolicyButton>& schema);

 private:
  void OnCreate() override;

  std::shared_ptr<const PolicyDataSO> policy;
};

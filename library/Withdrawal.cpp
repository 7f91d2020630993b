#include "Withdrawal.h"

#include <stdexcept>

namespace KIV_AP {

void WithdrawIfCurrent(const KIV_BASE::KivUtility* utility,
                       RegisterOperation registerImplementation) {
  try {
    if (KIV_BASE::KivUtility::GetInstance(false) == utility) {
      registerImplementation(nullptr);
    }
  } catch (const std::runtime_error&) {
    // A destructor has nobody to tell, and the utility goes all the same.
  }
}

}  // namespace KIV_AP

#include <KivBase/KivAbstractObjectAdmin.h>

#include "AdminNumbers.h"

namespace KIV_BASE {

KivAbstractObjectAdmin::KivAbstractObjectAdmin() : adminNumber_(AdminNumbers::OfProcess().Take()) {}

// KivObjectAdmin has closed the instance lists by now, so the number is free again.
KivAbstractObjectAdmin::~KivAbstractObjectAdmin() {
  AdminNumbers::OfProcess().GiveBack(adminNumber_);
}

unsigned KivAbstractObjectAdmin::GetAdminNumber() const {
  return adminNumber_;
}

}  // namespace KIV_BASE

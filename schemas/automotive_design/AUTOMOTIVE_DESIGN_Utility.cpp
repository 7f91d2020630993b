#include <KivAP/AUTOMOTIVE_DESIGN_Utility.h>

#include "Withdrawal.h"

namespace AUTOMOTIVE_DESIGN {

AUTOMOTIVE_DESIGN_Utility::AUTOMOTIVE_DESIGN_Utility() {
  RegisterImplementation(this);
}

AUTOMOTIVE_DESIGN_Utility::AUTOMOTIVE_DESIGN_Utility(const AUTOMOTIVE_DESIGN_Utility& other) =
    default;

AUTOMOTIVE_DESIGN_Utility& AUTOMOTIVE_DESIGN_Utility::operator=(
    const AUTOMOTIVE_DESIGN_Utility& other) = default;

AUTOMOTIVE_DESIGN_Utility::~AUTOMOTIVE_DESIGN_Utility() {
  KIV_AP::WithdrawIfCurrent(this, &RegisterImplementation);
}

void AUTOMOTIVE_DESIGN_Utility::ResolveInverseRelations(
    KIV_BASE::KivAbstractObjectAdmin* /*population*/) {}

}  // namespace AUTOMOTIVE_DESIGN

#include <KivAP/CONFIG_CONTROL_DESIGN_Utility.h>

#include "Withdrawal.h"

namespace CONFIG_CONTROL_DESIGN {

CONFIG_CONTROL_DESIGN_Utility::CONFIG_CONTROL_DESIGN_Utility() {
  RegisterImplementation(this);
}

CONFIG_CONTROL_DESIGN_Utility::CONFIG_CONTROL_DESIGN_Utility(
    const CONFIG_CONTROL_DESIGN_Utility& other) = default;

CONFIG_CONTROL_DESIGN_Utility& CONFIG_CONTROL_DESIGN_Utility::operator=(
    const CONFIG_CONTROL_DESIGN_Utility& other) = default;

CONFIG_CONTROL_DESIGN_Utility::~CONFIG_CONTROL_DESIGN_Utility() {
  KIV_AP::WithdrawIfCurrent(this, &RegisterImplementation);
}

void CONFIG_CONTROL_DESIGN_Utility::ResolveInverseRelations(
    KIV_BASE::KivAbstractObjectAdmin* /*population*/) {}

}  // namespace CONFIG_CONTROL_DESIGN

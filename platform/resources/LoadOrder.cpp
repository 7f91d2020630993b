// Everything that happens when KivIRAIC is loaded: first the name maps, then the registrations.

#include <KivIRAIC/STEP_IR_AIC_Factory.h>

#include "STEP_IR_AIC_NameMaps.inc"

namespace STEP_IR_AIC {
STEP_IR_AIC_Factory* STEP_IR_AIC_Factory::instance = GetInstance();
}

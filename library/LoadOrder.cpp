// Everything that happens when the library is loaded. C++ initialises the statics of one source in
// the order of their definitions and destroys them in reverse, whatever the order of linking; so
// they are all here, and no other source of the library has one that needs code to set it up.

#include <KivAP/AP203_E2_Factory.h>
#include <KivAP/AP242_Factory.h>
#include <KivAP/AUTOMOTIVE_DESIGN_Factory.h>
#include <KivAP/CONFIG_CONTROL_DESIGN_Factory.h>

// First, class by class, each enumeration's name map is built and filled.
// clang-format off
#include "CONFIG_CONTROL_DESIGN_NameMaps.inc"
#include "AP203_E2_NameMaps.inc"
#include "AUTOMOTIVE_DESIGN_NameMaps.inc"
#include "AP242_NameMaps.inc"
// clang-format on

// Then the factories register their schemas. They are never destroyed.
namespace CONFIG_CONTROL_DESIGN {
CONFIG_CONTROL_DESIGN_Factory* CONFIG_CONTROL_DESIGN_Factory::instance = GetInstance();
}
namespace AP203_E2 {
AP203_E2_Factory* AP203_E2_Factory::instance = GetInstance();
}
namespace AUTOMOTIVE_DESIGN {
AUTOMOTIVE_DESIGN_Factory* AUTOMOTIVE_DESIGN_Factory::instance = GetInstance();
}
namespace AP242 {
AP242_Factory* AP242_Factory::instance = GetInstance();
}

// Compiled only for its class dump, which CheckVisitorTables.cmake reads.
#include <KivAP/AP203_E2.h>
#include <KivAP/AP242.h>
#include <KivAP/AUTOMOTIVE_DESIGN.h>
#include <KivAP/CONFIG_CONTROL_DESIGN.h>

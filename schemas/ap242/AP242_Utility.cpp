#include <KivAP/AP242_Entities.h>
#include <KivAP/AP242_Utility.h>

#include "InverseResolution.h"
#include "Withdrawal.h"

namespace AP242 {
namespace {

using KIV_BASE::KivAttribute;
using KIV_BASE::KivEntity;

KivAttribute* Definition(KivEntity* entity) {
  auto* typed = dynamic_cast<KINEMATIC_PROPERTY_DEFINITION_REPRESENTATION*>(entity);
  return typed != nullptr ? &typed->definition : nullptr;
}

KivAttribute* RepresentationRelation(KivEntity* entity) {
  auto* typed = dynamic_cast<PRODUCT_DEFINITION_KINEMATICS*>(entity);
  return typed != nullptr ? &typed->representation_relation : nullptr;
}

KivAttribute* Constituents(KivEntity* entity) {
  auto* typed = dynamic_cast<DATUM_SYSTEM*>(entity);
  return typed != nullptr ? &typed->constituents : nullptr;
}

KivAttribute* Owner(KivEntity* entity) {
  auto* typed = dynamic_cast<DATUM_REFERENCE_COMPARTMENT*>(entity);
  return typed != nullptr ? &typed->owner : nullptr;
}

constexpr KIV_AP::InverseRelation kRelations[] = {
    {"KINEMATIC_PROPERTY_DEFINITION_REPRESENTATION", Definition, RepresentationRelation},
    {"DATUM_SYSTEM", Constituents, Owner},
    {"KINEMATIC_PROPERTY_TOPOLOGY_REPRESENTATION", Definition, RepresentationRelation},
    {"KINEMATIC_PROPERTY_MECHANISM_REPRESENTATION", Definition, RepresentationRelation},
};

}  // namespace

AP242_Utility::AP242_Utility() {
  RegisterImplementation(this);
}

AP242_Utility::AP242_Utility(const AP242_Utility& other) = default;

AP242_Utility& AP242_Utility::operator=(const AP242_Utility& other) = default;

AP242_Utility::~AP242_Utility() {
  KIV_AP::WithdrawIfCurrent(this, &RegisterImplementation);
}

void AP242_Utility::ResolveInverseRelations(KIV_BASE::KivAbstractObjectAdmin* population) {
  KIV_AP::ResolveInverseRelations("AP242", kRelations, population);
}

}  // namespace AP242

#include <KivAP/AP203_E2_Entities.h>
#include <KivAP/AP203_E2_Utility.h>

#include "InverseResolution.h"
#include "Withdrawal.h"

namespace AP203_E2 {
namespace {

using KIV_BASE::KivAttribute;
using KIV_BASE::KivEntity;

KivAttribute* LanguageItems(KivEntity* entity) {
  auto* typed = dynamic_cast<ATTRIBUTE_LANGUAGE_ASSIGNMENT*>(entity);
  return typed != nullptr ? &typed->items : nullptr;
}

KivAttribute* LanguageIndication(KivEntity* entity) {
  auto* typed = dynamic_cast<MULTI_LANGUAGE_ATTRIBUTE_ASSIGNMENT*>(entity);
  return typed != nullptr ? &typed->language_indication : nullptr;
}

KivAttribute* IdentifiedItems(KivEntity* entity) {
  auto* typed = dynamic_cast<APPLIED_EXTERNAL_IDENTIFICATION_ASSIGNMENT*>(entity);
  return typed != nullptr ? &typed->items : nullptr;
}

KivAttribute* PictureSource(KivEntity* entity) {
  auto* typed = dynamic_cast<EXTERNALLY_DEFINED_PICTURE_REPRESENTATION_ITEM*>(entity);
  return typed != nullptr ? &typed->source : nullptr;
}

constexpr KIV_AP::InverseRelation kRelations[] = {
    {"ATTRIBUTE_LANGUAGE_ASSIGNMENT", LanguageItems, LanguageIndication},
    {"APPLIED_EXTERNAL_IDENTIFICATION_ASSIGNMENT", IdentifiedItems, PictureSource},
};

}  // namespace

AP203_E2_Utility::AP203_E2_Utility() {
  RegisterImplementation(this);
}

AP203_E2_Utility::AP203_E2_Utility(const AP203_E2_Utility& other) = default;

AP203_E2_Utility& AP203_E2_Utility::operator=(const AP203_E2_Utility& other) = default;

AP203_E2_Utility::~AP203_E2_Utility() {
  KIV_AP::WithdrawIfCurrent(this, &RegisterImplementation);
}

void AP203_E2_Utility::ResolveInverseRelations(KIV_BASE::KivAbstractObjectAdmin* population) {
  KIV_AP::ResolveInverseRelations("AP203_E2", kRelations, population);
}

}  // namespace AP203_E2

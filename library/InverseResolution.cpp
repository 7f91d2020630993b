#include "InverseResolution.h"

namespace KIV_AP {
namespace {

using KIV_BASE::KivAbstractObjectAdmin;
using KIV_BASE::KivAttribute;
using KIV_BASE::KivEntity;

void LinkBack(KivEntity& source, KivAttribute& reference, const InverseRelation& relation,
              KivAbstractObjectAdmin& population) {
  KivEntity* target = population.GetEntityByNumber(reference.GetKivLink());
  if (KivAttribute* inverse = relation.inverse(target)) {
    inverse->AddValue(new KIV_BASE::KivLink(source.GetEntityNumber()));
  }
}

void ResolveSource(KivEntity& source, const InverseRelation& relation,
                   KivAbstractObjectAdmin& population) {
  KivAttribute* forward = relation.forward(&source);
  if (forward == nullptr || forward->IsNotProvided() || forward->IsOmitted()) {
    return;
  }
  auto* aggregate = dynamic_cast<KIV_BASE::KivAggregation*>(forward);
  if (aggregate == nullptr) {
    LinkBack(source, *forward, relation, population);
  } else if (const auto* elements = aggregate->GetElementList()) {
    for (KivAttribute* element : *elements) {
      LinkBack(source, *element, relation, population);
    }
  }
}

}  // namespace

void ResolveInverseRelations(const char* schemaName, std::span<const InverseRelation> relations,
                             KivAbstractObjectAdmin* population) {
  if (population == nullptr) {
    return;
  }
  for (const InverseRelation& relation : relations) {
    const unsigned adminNumber = population->GetAdminNumber();
    auto* type = KIV_BASE::KivRuntimeRegistry::GetInstance()->GetEntityRuntimeType(
        relation.sourceEntity, schemaName);
    const auto* sources = type != nullptr ? type->GetInstanceList(adminNumber) : nullptr;
    if (sources == nullptr) {
      continue;
    }
    for (KivEntity* source : *sources) {
      ResolveSource(*source, relation, *population);
    }
  }
}

}  // namespace KIV_AP

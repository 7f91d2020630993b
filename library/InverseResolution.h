// Fills inverse attributes. A schema's utility brings the table of its relations.
#pragma once

#include <KivBase/KivBase.h>

#include <span>

namespace KIV_AP {

/// Gives one attribute object of an instance, or null if the instance is null or of another class.
using AttributeOf = KIV_BASE::KivAttribute* (*)(KIV_BASE::KivEntity*);

struct InverseRelation {
  /// The entity type whose instances are walked. Those of its subtypes are not.
  const char* sourceEntity;
  /// Of a source: a link, or an aggregate of links or of selects that hold one.
  AttributeOf forward;
  /// Of a target: the aggregate that gets one link back to the source per reference.
  AttributeOf inverse;
};

/// Appends the links relation by relation, then source by source, then element by element, and
/// clears nothing first. A null population, a forward attribute without a value and a reference to
/// nothing or to another class are passed over.
void ResolveInverseRelations(const char* schemaName, std::span<const InverseRelation> relations,
                             KIV_BASE::KivAbstractObjectAdmin* population);

}  // namespace KIV_AP

#pragma once

#include <vector>

#include "read/Model.h"
#include "resolve/Schema.h"

namespace generator {

/// The relations that the declarations give their inverse attributes, in their order. The
/// declarations are those of the schema's entities, in the same order, and the entities' member
/// tables must be built. Throws ModelError.
std::vector<Relation> ResolveRelations(const std::vector<EntityDeclaration>& declarations,
                                       const Schema& schema);

}  // namespace generator

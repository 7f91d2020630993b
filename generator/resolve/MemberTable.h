#pragma once

#include "resolve/Schema.h"

namespace generator {

/// Sets the origin of the entity's attributes and fills its `members`. Its ancestors must be known
/// and have been through this. Throws ModelError for a redeclaration that is not clear.
void BuildMemberTable(Entity& entity);

}  // namespace generator

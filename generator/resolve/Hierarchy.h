// What follows from the entities' direct supertypes.
#pragma once

#include <vector>

#include "resolve/Schema.h"

namespace generator {

/// Sweeps over the entities in name order, again and again, taking each whose supertypes in the
/// same schema have been taken. Throws ModelError for a cycle.
std::vector<Entity*> DefinitionOrder(const Schema& schema);

/// The order in which C++ builds virtual bases: depth first, left to right, each after its own
/// ancestors and each once. The supertypes' ancestors must be known.
std::vector<const Entity*> Ancestors(const Entity& entity);

/// Depth first through the direct subtypes in key order, each after its own descendants and each
/// once.
std::vector<const Entity*> Descendants(const Entity& entity, const Schema& schema);

}  // namespace generator

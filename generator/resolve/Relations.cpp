/*
 * Turns each declared relation into pointers to its two entities and their attributes.
 * ResolveRelations pairs declarations with entities by index, ResolveRelation checks both ends,
 * and FindForward searches the source's member table, so inherited attributes count too. A map
 * keyed by the order number sorts the relations of the whole schema, and a last pass makes sure
 * that the numbers leave no gap.
 */
#include "resolve/Relations.h"

#include <map>
#include <set>
#include <utility>

namespace generator {
namespace {

// Keeps the place of the declaration beside the relation, for faults that show only when another
// relation is compared with it or when all are gathered.
struct Ordered {
  Relation relation;
  Location location;
};

const Attribute& FindForward(const Entity& source, const RelationDeclaration& declaration) {
  const Attribute* found = nullptr;
  // The table holds the most derived version of each attribute, so for a redeclared one the class
  // checked below is that of the redeclaration. Two ancestors can each bring an attribute of this
  // name, and then the choice would be unclear.
  for (const Attribute* member : source.members) {
    if (member->name != declaration.forwardAttribute) {
      continue;
    }
    if (found != nullptr) {
      throw ModelError(declaration.location, source.name + " has more than one attribute " +
                                                 declaration.forwardAttribute);
    }
    found = member;
  }
  if (found == nullptr) {
    throw ModelError(declaration.location,
                     source.name + " has no attribute " + declaration.forwardAttribute);
  }
  // The resolver has qualified the class names by now, hence the prefix.
  const bool refers =
      found->className == "KIV_BASE::KivLink" || found->className == "KIV_BASE::KivAggregation";
  // A redeclared attribute is accepted like a new one; only an inverse one is refused for its
  // kind.
  if (found->kind == AttributeKind::Inverse || !refers) {
    throw ModelError(declaration.location, "forward attribute " + source.name + "." + found->name +
                                               " must be an explicit KivLink or KivAggregation");
  }
  return *found;
}

Relation ResolveRelation(const RelationDeclaration& declaration, const Entity& target,
                         const Attribute& inverse, const Schema& schema) {
  if (schema.resources == nullptr) {
    throw ModelError(declaration.location,
                     "only a schema that builds on the resources has a utility to resolve this");
  }
  if (inverse.kind != AttributeKind::Inverse) {
    throw ModelError(declaration.location,
                     "a relation fills an inverse attribute, and " + inverse.name + " is not one");
  }
  const Entity* source = schema.FindEntity(declaration.sourceEntity);
  if (source == nullptr) {
    throw ModelError(declaration.location, "unknown entity " + declaration.sourceEntity);
  }
  return {source, &FindForward(*source, declaration), &target, &inverse};
}

}  // namespace

std::vector<Relation> ResolveRelations(const std::vector<EntityDeclaration>& declarations,
                                       const Schema& schema) {
  std::map<int, Ordered> byOrder;
  for (std::size_t e = 0; e < declarations.size(); ++e) {
    // The resolver made the entities and their attributes one for one from these declarations, so
    // e and a mean the same on both sides. Sorting either list alone would break this.
    const Entity& target = *schema.entities.at(e);
    for (std::size_t a = 0; a < declarations[e].attributes.size(); ++a) {
      // A new set for each inverse attribute: one forward attribute may fill two different inverse
      // ones, but not the same one twice.
      std::set<std::pair<const Entity*, const Attribute*>> forwards;
      for (const RelationDeclaration& declaration : declarations[e].attributes[a].relations) {
        const Relation relation =
            ResolveRelation(declaration, target, target.attributes.at(a), schema);
        if (!forwards.emplace(relation.source, relation.forward).second) {
          throw ModelError(declaration.location, "duplicate relation from " +
                                                     declaration.sourceEntity + "." +
                                                     declaration.forwardAttribute);
        }
        // try_emplace keeps the entry of an earlier relation with this number, so the message can
        // say where that one is.
        const auto [first, isNew] =
            byOrder.try_emplace(declaration.order, Ordered{relation, declaration.location});
        if (!isNew) {
          throw ModelError(declaration.location,
                           "duplicate relation order " + std::to_string(declaration.order) +
                               ", first at " + first->second.location.ToString());
        }
      }
    }
  }

  std::vector<Relation> relations;
  for (const auto& [order, ordered] : byOrder) {
    // The map runs upwards, so the next number must be one more than the relations done. With
    // orders 1, 2 and 4, two are done when 4 comes, and 3 is reported as left out.
    const int expected = static_cast<int>(relations.size()) + 1;
    if (order != expected) {
      throw ModelError(ordered.location, "relation order " + std::to_string(order) +
                                             " leaves out " + std::to_string(expected));
    }
    relations.push_back(ordered.relation);
  }
  return relations;
}

}  // namespace generator

/*
 * Builds a Schema from a Model in steps that each need the one before. Resolve first checks and
 * sorts the model; ResolveEntities then creates the entities, links their names and derives
 * ancestors, descendants and member tables; relations come last, as they search the finished
 * tables. `resources` is null for a schema that builds on no other. Otherwise it must outlive the
 * result, which keeps pointers into it.
 */
#include "resolve/Resolver.h"

#include <set>
#include <utility>

#include "resolve/Duplicates.h"
#include "resolve/Hierarchy.h"
#include "resolve/MemberTable.h"
#include "resolve/Names.h"
#include "resolve/Relations.h"

namespace generator {
namespace {

/// A type name of a model and the schema to look for it in.
struct Reference {
  const Schema* schema;
  std::string name;
};

// With resources named RES, `RES::POINT` becomes POINT in the resources, and a plain `POINT` is
// looked for in the schema itself. There is no fallback from one to the other, so a forgotten
// prefix ends as an unknown name.
Reference Split(const std::string& typeName, const Schema& schema) {
  if (schema.resources != nullptr) {
    const std::string prefix = schema.resources->declaration.name + "::";
    if (typeName.starts_with(prefix)) {
      return {schema.resources, typeName.substr(prefix.size())};
    }
  }
  return {&schema, typeName};
}

std::string QualifiedClass(const AttributeDeclaration& attribute, const Schema& schema) {
  static const std::set<std::string> kBaseClasses = {"KivAggregation", "KivBoolean", "KivInteger",
                                                     "KivLink",        "KivLogical", "KivReal",
                                                     "KivSelect",      "KivString"};
  if (attribute.kind == AttributeKind::Inverse && attribute.className != "KivAggregation") {
    throw ModelError(attribute.location,
                     "inverse attribute " + attribute.name + " must be a KivAggregation");
  }
  if (kBaseClasses.contains(attribute.className)) {
    return "KIV_BASE::" + attribute.className;
  }
  const Reference type = Split(attribute.className, schema);
  // Generic, so that it fits both selects and enumerations. Entities are not searched: the name of
  // one is refused as an attribute class.
  const auto isIt = [&](const auto& declaration) { return declaration.name == type.name; };
  if (std::ranges::none_of(type.schema->selects, isIt) &&
      std::ranges::none_of(type.schema->enumerations, isIt)) {
    throw ModelError(attribute.location, "unknown attribute class " + attribute.className);
  }
  return type.schema->declaration.name + "::" + type.name;
}

void LookUpNames(const EntityDeclaration& declaration, const Schema& schema, Entity& entity) {
  for (const std::string& name : declaration.supertypes) {
    const Reference type = Split(name, schema);
    const Entity* supertype = type.schema->FindEntity(type.name);
    if (supertype == nullptr) {
      throw ModelError(declaration.location, "unknown supertype " + name);
    }
    if (std::ranges::count(entity.supertypes, supertype) > 0) {
      throw ModelError(declaration.location, "duplicate supertype " + name);
    }
    entity.supertypes.push_back(supertype);
  }
  for (const AttributeDeclaration& attribute : declaration.attributes) {
    // Member tables will point at these elements, so the list must be complete before
    // BuildMemberTable runs and must not grow afterwards.
    entity.attributes.push_back({attribute.location, attribute.name,
                                 QualifiedClass(attribute, schema), attribute.kind, &entity});
  }
}

void ResolveEntities(const std::vector<EntityDeclaration>& declarations, Schema& schema) {
  int typeNumber = schema.declaration.firstTypeNumber;
  for (const EntityDeclaration& declaration : declarations) {
    // Each entity is allocated on its own, so pointers to it stay valid while more are added and
    // when the Schema is moved.
    Entity& entity = *schema.entities.emplace_back(std::make_unique<Entity>());
    entity.location = declaration.location;
    entity.schemaName = schema.declaration.name;
    entity.name = declaration.name;
    // The declarations are sorted by now, so type numbers rise in name order: from a first number
    // of 500, the third entity gets 502. Adding an entity shifts the numbers of those after it.
    entity.typeNumber = typeNumber++;
  }
  // A second pass, because a supertype may come after its subtype in name order and has to exist
  // before it can be found.
  for (std::size_t i = 0; i < declarations.size(); ++i) {
    LookUpNames(declarations[i], schema, *schema.entities[i]);
  }
  // In this order the ancestors and attribute origins of all supertypes are set before an entity
  // needs them. A cycle throws before the loop starts, so Descendants can recurse.
  for (Entity* entity : DefinitionOrder(schema)) {
    entity->ancestors = Ancestors(*entity);
    entity->descendants = Descendants(*entity, schema);
    BuildMemberTable(*entity);
    schema.definitionOrder.push_back(entity);
  }
}

// The registry tries a schema's short names before the resources' entity names, so a short name
// that is the name of a resource entity would make that one unreachable from this schema.
void RejectHiddenResources(const Model& model, const Schema* resources) {
  if (resources == nullptr) {
    return;
  }
  for (const ShortNameDeclaration& shortName : model.shortNames) {
    const Entity* hidden = resources->FindEntity(shortName.shortName);
    // An entity that keeps its own name as short name introduces no further name, so it passes.
    if (hidden != nullptr && shortName.shortName != shortName.entityName) {
      throw ModelError(shortName.location, "short name " + shortName.shortName + " would hide " +
                                               hidden->QualifiedName());
    }
  }
}

void SortModel(Model& model) {
  const auto byName = [](const auto& a, const auto& b) { return InNameOrder(a.name, b.name); };
  std::ranges::sort(model.entities, byName);
  std::ranges::sort(model.selects, byName);
  std::ranges::sort(model.enumerations, byName);

  // A mask of 0 would make all keys equal and leave plain byte order, so it counts as not set.
  if (!model.shortNames.empty() && model.schema.shortNameMask == 0) {
    throw ModelError(model.schema.location, "a schema with short names needs a short_name_mask");
  }
  // Each entity name occurs once here, as RejectDuplicates has run, so the result does not depend
  // on the order in the files.
  std::ranges::sort(model.shortNames, [&](const auto& a, const auto& b) {
    return InKeyOrder(a.entityName, b.entityName, model.schema.shortNameMask);
  });
}

}  // namespace

Schema Resolve(Model model, const Schema* resources) {
  if (model.schema.library.empty() || model.schema.firstTypeNumber == 0) {
    throw ModelError(model.schema.location, "a schema needs a library and a first_type_number");
  }
  // Runs before SortModel, while the declarations are still in the order they were read, so that
  // `first at` in a message means first in that order.
  RejectDuplicates(model);
  RejectHiddenResources(model, resources);
  if (model.entities.empty()) {
    throw ModelError(model.schema.location, "schema " + model.schema.name + " has no entities");
  }
  SortModel(model);

  Schema schema;
  schema.declaration = std::move(model.schema);
  schema.resources = resources;
  schema.selects = std::move(model.selects);
  schema.enumerations = std::move(model.enumerations);
  schema.shortNames = std::move(model.shortNames);
  // The declarations are passed on, not moved, because ResolveRelations needs them again in the
  // same order.
  ResolveEntities(model.entities, schema);
  schema.relations = ResolveRelations(model.entities, schema);
  return schema;
}

}  // namespace generator

// A schema with every name looked up and every order and table derived: all that the emitters read.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "read/Model.h"

namespace generator {

struct Entity;

/// An attribute object: a data member of an entity class.
struct Attribute {
  Location location;
  std::string name;
  std::string className;  // Qualified.
  AttributeKind kind = AttributeKind::New;
  const Entity* holder = nullptr;
  const Attribute* origin = nullptr;  // The attribute that this one redeclares, or itself.
};

struct Entity {
  std::string QualifiedName() const { return schemaName + "::" + name; }

  bool DerivesFrom(const Entity* other) const {
    return std::find(ancestors.begin(), ancestors.end(), other) != ancestors.end();
  }

  Location location;
  std::string schemaName;
  std::string name;
  int typeNumber = 0;
  std::vector<const Entity*> supertypes;
  std::vector<const Entity*> ancestors;    // In order of construction.
  std::vector<const Entity*> descendants;  // Of the same schema, each after its own descendants.
  std::vector<Attribute> attributes;       // Its own, in order of declaration.
  std::vector<const Attribute*> members;   // By index: the explicit ones, then the inverse ones.
};

/// A relation that the schema's utility resolves: the instances of `source` refer through `forward`
/// to instances of `target`, and the `inverse` of each gets a link back.
struct Relation {
  const Entity* source = nullptr;
  const Attribute* forward = nullptr;  // A member of `source`, held by it or by an ancestor.
  const Entity* target = nullptr;
  const Attribute* inverse = nullptr;  // An attribute of `target` itself.
};

struct Schema {
  /// Null if the schema has no such entity.
  const Entity* FindEntity(const std::string& name) const;

  SchemaDeclaration declaration;
  const Schema* resources = nullptr;  // The schema that this one builds on, if any.

  std::vector<std::unique_ptr<Entity>> entities;     // In name order.
  std::vector<const Entity*> definitionOrder;        // Each entity after its supertypes.
  std::vector<SelectDeclaration> selects;            // In name order.
  std::vector<EnumerationDeclaration> enumerations;  // In name order.
  std::vector<ShortNameDeclaration> shortNames;      // In order of registration.
  std::vector<Relation> relations;                   // In the order in which they are resolved.
};

}  // namespace generator

#include "resolve/MemberTable.h"

#include <set>

namespace generator {
namespace {

using Attributes = std::vector<const Attribute*>;

// The ancestors' attribute objects in order of construction. An ancestor with the bare name of an
// earlier one is the same EXPRESS entity bound a second time, so its attributes are there already.
Attributes InheritedAttributes(const Entity& entity) {
  Attributes attributes;
  std::set<std::string> names;
  for (const Entity* ancestor : entity.ancestors) {
    if (names.insert(ancestor->name).second) {
      for (const Attribute& attribute : ancestor->attributes) {
        attributes.push_back(&attribute);
      }
    }
  }
  return attributes;
}

const Attribute* FindRedeclared(const Attribute& redeclaration, const Attributes& inherited) {
  const Attribute* found = nullptr;
  for (const Attribute* candidate : inherited) {
    if (candidate->kind != AttributeKind::New || candidate->name != redeclaration.name) {
      continue;
    }
    if (found != nullptr) {
      throw ModelError(redeclaration.location, "redeclared attribute " + redeclaration.name +
                                                   " is in both " + found->holder->QualifiedName() +
                                                   " and " + candidate->holder->QualifiedName());
    }
    found = candidate;
  }
  if (found == nullptr) {
    throw ModelError(redeclaration.location, "no ancestor has an explicit attribute " +
                                                 redeclaration.name + " to redeclare");
  }
  return found;
}

// The object that holds the attribute for this entity. In order of construction a class comes
// after its ancestors, so only the last redeclaration can be below all the others.
const Attribute* MostDerived(const Attribute& origin, const Attributes& all, const Entity& entity) {
  Attributes versions;
  for (const Attribute* attribute : all) {
    if (attribute->origin == &origin) {
      versions.push_back(attribute);
    }
  }
  const Attribute* last = versions.back();
  for (const Attribute* version : versions) {
    if (version != last && !last->holder->DerivesFrom(version->holder)) {
      throw ModelError(entity.location, entity.name + " must redeclare " + origin.name +
                                            ", because both " + version->holder->QualifiedName() +
                                            " and " + last->holder->QualifiedName() + " do");
    }
  }
  return last;
}

}  // namespace

void BuildMemberTable(Entity& entity) {
  const Attributes inherited = InheritedAttributes(entity);
  Attributes all = inherited;
  for (Attribute& attribute : entity.attributes) {
    attribute.origin = attribute.kind == AttributeKind::Redeclared
                           ? FindRedeclared(attribute, inherited)
                           : &attribute;
    all.push_back(&attribute);
  }

  for (const AttributeKind kind : {AttributeKind::New, AttributeKind::Inverse}) {
    for (const Attribute* attribute : all) {
      if (attribute->kind == kind) {
        entity.members.push_back(MostDerived(*attribute, all, entity));
      }
    }
  }
}

}  // namespace generator

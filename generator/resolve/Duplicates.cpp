/*
 * Refuses repeated names, keeping for each scope the place where a name was first declared. One
 * scope of types spans the whole schema, so an entity and a select cannot share a name, while
 * attributes, member types and items get a fresh scope for each declaration that holds them. Short
 * names are checked last, against the complete set of types.
 */
#include "resolve/Duplicates.h"

#include <map>
#include <utility>

namespace generator {
namespace {

class Scope {
 public:
  explicit Scope(std::string what) : what_(std::move(what)) {}

  void Declare(const std::string& name, const Location& location) {
    // emplace leaves an earlier entry as it is, so `first` leads to the first declaration, which
    // the message names.
    const auto [first, isNew] = locations_.emplace(name, location);
    if (!isNew) {
      throw ModelError(
          location, "duplicate " + what_ + " " + name + ", first at " + first->second.ToString());
    }
  }

 private:
  std::string what_;
  std::map<std::string, Location> locations_;
};

}  // namespace

void RejectDuplicates(const Model& model) {
  Scope types("type");
  for (const EntityDeclaration& entity : model.entities) {
    types.Declare(entity.name, entity.location);
    Scope attributes("attribute");
    for (const AttributeDeclaration& attribute : entity.attributes) {
      attributes.Declare(attribute.name, attribute.location);
    }
  }
  for (const SelectDeclaration& select : model.selects) {
    types.Declare(select.name, select.location);
    Scope members("member type");
    for (const SelectMember& member : select.members) {
      members.Declare(member.name, member.location);
    }
  }
  for (const EnumerationDeclaration& enumeration : model.enumerations) {
    types.Declare(enumeration.name, enumeration.location);
    Scope items("item");
    for (const EnumerationItem& item : enumeration.items) {
      items.Declare(item.name, item.location);
    }
  }
  // Two scopes, because the pairing must be unique both ways: one short name for an entity and one
  // entity for a short name.
  Scope shortened("short name for");
  Scope shortNames("short name");
  for (const ShortNameDeclaration& shortName : model.shortNames) {
    shortened.Declare(shortName.entityName, shortName.location);
    shortNames.Declare(shortName.shortName, shortName.location);
    // An entity may have its own name as its short name. Without this test that name would count
    // as a type declared twice.
    if (shortName.shortName != shortName.entityName) {
      types.Declare(shortName.shortName, shortName.location);  // A type of that name would hide it.
    }
  }
}

}  // namespace generator

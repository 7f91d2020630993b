// A schema's model files as they are written: names are not looked up yet.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "read/ModelError.h"

namespace generator {

struct SchemaDeclaration {
  Location location;
  std::string name;
  std::string library;  // "KivAP"
  std::string header;   // The one that hosts include, within the library's folder: "AP242.h".
  std::string visitor;
  int firstTypeNumber = 0;  // 0 if the model leaves it to the build.
  int shortNameMask = 0;
  int typesPerInit = 0;                      // 0: one function registers them all.
  std::map<std::string, Location> settings;  // Those that the model sets, by name.

  /// Where the model sets it, or else where the schema is declared.
  const Location& LocationOf(const std::string& setting) const {
    const auto found = settings.find(setting);
    return found == settings.end() ? location : found->second;
  }
};

enum class AttributeKind { New, Redeclared, Inverse };

/// What fills an inverse attribute: a forward attribute of another entity type's instances.
struct RelationDeclaration {
  Location location;
  std::string sourceEntity;
  std::string forwardAttribute;
  int order = 0;  // Among all relations of the schema, from 1.
};

struct AttributeDeclaration {
  Location location;
  std::string name;
  std::string className;
  AttributeKind kind = AttributeKind::New;
  std::vector<RelationDeclaration> relations;
};

struct EntityDeclaration {
  Location location;
  std::string name;
  std::vector<std::string> supertypes;
  std::vector<AttributeDeclaration> attributes;
};

struct SelectMember {
  Location location;
  std::string name;
  bool isEntity = false;
};

struct SelectDeclaration {
  Location location;
  std::string name;
  std::vector<SelectMember> members;
};

struct EnumerationItem {
  Location location;
  std::string name;
};

struct EnumerationDeclaration {
  Location location;
  std::string name;
  std::vector<EnumerationItem> items;
};

struct ShortNameDeclaration {
  Location location;
  std::string entityName;
  std::string shortName;
};

struct Model {
  SchemaDeclaration schema;
  std::vector<EntityDeclaration> entities;
  std::vector<SelectDeclaration> selects;
  std::vector<EnumerationDeclaration> enumerations;
  std::vector<ShortNameDeclaration> shortNames;
};

}  // namespace generator

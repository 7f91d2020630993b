// A schema's model files as they are written: names are not looked up yet.
#pragma once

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
  int firstTypeNumber = 0;
  int shortNameMask = 0;
  int typesPerInit = 0;  // 0: one function registers them all.
};

enum class AttributeKind { New, Redeclared, Inverse };

struct AttributeDeclaration {
  Location location;
  std::string name;
  std::string className;
  AttributeKind kind = AttributeKind::New;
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

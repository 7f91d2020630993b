#include "emit/CppNames.h"

namespace generator {
namespace {

constexpr const char* kRoot = "KIV_BASE::KivEntity";

}  // namespace

std::string FieldName(const Attribute& attribute) {
  return attribute.name == "operator" ? "operator_" : attribute.name;
}

std::vector<std::string> DirectBases(const Entity& entity) {
  if (entity.supertypes.empty()) {
    return {kRoot};
  }
  return QualifiedNames(entity.supertypes);
}

std::vector<std::string> VirtualBases(const Entity& entity) {
  std::vector<std::string> names = QualifiedNames(entity.ancestors);
  names.insert(names.begin(), kRoot);
  return names;
}

std::vector<std::string> QualifiedNames(const std::vector<const Entity*>& entities) {
  std::vector<std::string> names;
  names.reserve(entities.size());
  for (const Entity* entity : entities) {
    names.push_back(entity->QualifiedName());
  }
  return names;
}

std::string ResourcesInclude(const Schema& schema) {
  if (schema.resources == nullptr) {
    return "";
  }
  const SchemaDeclaration& resources = schema.resources->declaration;
  return "#include <" + resources.library + '/' + resources.header + ">\n";
}

}  // namespace generator

/*
 * Works out the C++ names that the emitters of headers, sources and the factory have in common, so
 * that a declaration and its definition cannot drift apart. The functions only read resolved
 * entities and keep no state. Field names avoid words that C++ or the generated classes already
 * use, and the lists of bases decide how a class is derived, copied and registered.
 */
#include "emit/CppNames.h"

#include <string_view>

namespace generator {
namespace {

constexpr const char* kRoot = "KIV_BASE::KivEntity";

// The keywords of C++20, and the name of the member table.
bool IsTaken(const std::string& name) {
  constexpr std::string_view kTaken =
      " alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t"
      " char16_t char32_t class co_await co_return co_yield compl concept const const_cast"
      " consteval constexpr constinit continue decltype default delete do double dynamic_cast else"
      " enum explicit export extern false float for friend goto if inline int long mutable"
      " namespace new noexcept not not_eq nullptr operator or or_eq private protected public"
      " register reinterpret_cast requires return short signed sizeof static static_assert"
      " static_cast struct switch template this thread_local throw true try typedef typeid typename"
      " union unsigned using virtual void volatile wchar_t while xor xor_eq members ";
  // The spaces on both sides make this match whole words only: `operator` is found, `oper` is not.
  // The list therefore needs a space before and after each word, its first and last included.
  return kTaken.find(' ' + name + ' ') != std::string_view::npos;
}

}  // namespace

std::string FieldName(const Attribute& attribute) {
  return IsTaken(attribute.name) ? attribute.name + '_' : attribute.name;
}

// An entity without supertypes derives from KivEntity itself, so each line of ancestors ends
// there.
std::vector<std::string> DirectBases(const Entity& entity) {
  if (entity.supertypes.empty()) {
    return {kRoot};
  }
  return QualifiedNames(entity.supertypes);
}

std::vector<std::string> VirtualBases(const Entity& entity) {
  std::vector<std::string> names = QualifiedNames(entity.ancestors);
  // KivEntity goes first because the ancestors derive from it. Ancestors B and C give KivEntity,
  // B, C.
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

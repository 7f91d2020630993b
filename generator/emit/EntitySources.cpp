/*
 * Writes the bodies of the entity classes and spreads them over several sources. Both constructors
 * point the member table at the object's own fields, and GetMember merely reads it. Assignment
 * copies the values and leaves the table alone, because its pointers are still right. Table
 * entries follow the order of entity.members, which is also the order of the indexes in the class
 * comment and of the factory's member names.
 */
#include "emit/CppNames.h"
#include "emit/SchemaFiles.h"

namespace generator {
namespace {

constexpr std::string_view kIncludes = R"(
#include <$library$/$schema$_Entities.h>
#include <$library$/$visitor$.h>
)";

// The copy operations are written out because the implicit ones would leave `members` pointing at
// the source. The copy constructor names every virtual base, or those left out would be empty.
constexpr std::string_view kBodies = R"(
$name$::$name$() {
$fill_table$
}

$name$::$name$(const $name$& other)
    : $copies$ {
$fill_table$
}

$name$& $name$::operator=(const $name$& other) {
$assignments$
  return *this;
}

$name$::~$name$() = default;

KIV_BASE::KivEntity* $name$::New() {
  return new $name$;
}

$get_member$

void $name$::Accept(KIV_BASE::KivEntityVisitor* visitor) {
  if (auto* schemaVisitor = dynamic_cast<$schema$::$visitor$*>(visitor)) {
    schemaVisitor->Visit$name$(this);
  }
}

)";

// With five members, index 4 gives the last one, while 5 and -1 give null.
constexpr std::string_view kGetMember = R"(
KIV_BASE::KivAttribute* $name$::GetMember(int index) {
  return index >= 0 && index < $count$ ? members[index] : nullptr;
}
)";

// A class without members has no table, so its GetMember must not mention one.
constexpr std::string_view kGetNoMember = R"(
KIV_BASE::KivAttribute* $name$::GetMember(int /*index*/) {
  return nullptr;
}
)";

// An inherited field is named with the class that holds it, which picks the right one even if
// several classes in the hierarchy have a field of that name. An own field needs no such prefix.
std::string FillTable(const Entity& entity) {
  std::string lines;
  int index = 0;
  for (const Attribute* member : entity.members) {
    lines +=
        Render("  members[$index$] = &this->$holder$$field$;\n",
               {{"index", std::to_string(index++)},
                {"holder", member->holder == &entity ? "" : member->holder->QualifiedName() + "::"},
                {"field", FieldName(*member)}});
  }
  return lines;
}

// Bases come before fields, which is the order in which C++ initialises them.
std::string Copies(const Entity& entity) {
  std::vector<std::string> initialisers;
  for (const std::string& base : VirtualBases(entity)) {
    initialisers.push_back(base + "(other)");
  }
  for (const Attribute& attribute : entity.attributes) {
    initialisers.push_back(Render("$field$(other.$field$)", {{"field", FieldName(attribute)}}));
  }
  return Join(initialisers, ",\n      ");
}

std::string Assignments(const Entity& entity) {
  std::string lines;
  // The direct bases are enough here, unlike in the copy constructor, because each generated
  // operator= assigns its own bases in turn.
  for (const std::string& base : DirectBases(entity)) {
    lines += "  " + base + "::operator=(other);\n";
  }
  for (const Attribute& attribute : entity.attributes) {
    lines += Render("  this->$field$ = other.$field$;\n", {{"field", FieldName(attribute)}});
  }
  return lines;
}

std::string Bodies(const Entity& entity, const SchemaFiles& files) {
  const std::string getMember =
      Render(entity.members.empty() ? kGetNoMember : kGetMember,
             {{"name", entity.name}, {"count", std::to_string(entity.members.size())}});
  return files.Render(kBodies, {{"name", entity.name},
                                {"fill_table", FillTable(entity)},
                                {"copies", Copies(entity)},
                                {"assignments", Assignments(entity)},
                                {"get_member", getMember}});
}

}  // namespace

void EmitEntitySources(const Schema& schema, int sourceCount, SchemaFiles& files) {
  const std::vector<const Entity*>& entities = schema.definitionOrder;
  std::vector<std::string> sources(sourceCount);
  for (std::size_t i = 0; i < entities.size(); ++i) {
    // Gives each source a run of neighbours of nearly equal length. Ten entities over three
    // sources make runs of 4, 3 and 3: i = 3 gives 9 / 10 = 0, i = 4 gives 12 / 10 = 1, and i = 7
    // gives 21 / 10 = 2. The count must be at least 1.
    sources[i * sources.size() / entities.size()] += Bodies(*entities[i], files);
  }
  // A source is added even if it got no bodies, as the third does with two entities, so the number
  // of files depends on sourceCount alone.
  for (std::size_t i = 0; i < sources.size(); ++i) {
    files.AddSource("$schema$_Entities" + std::to_string(i + 1) + ".cpp", kIncludes, sources[i]);
  }
}

}  // namespace generator

/*
 * Builds the header that defines the entity classes. For each entity, small functions make the
 * comment, the base clause, the member table and the fields, and EmitEntityHeader sets them into
 * the class template. The classes follow definitionOrder, as C++ needs a base to be complete
 * before a class derives from it. The table declared here is filled and read by the bodies from
 * EntitySources.cpp, so both must agree on its name and length.
 */
#include "emit/CppNames.h"
#include "emit/SchemaFiles.h"

namespace generator {
namespace {

constexpr std::string_view kIncludes = R"(
#include <$library$/$schema$_Enumerations.h>
#include <$library$/$schema$_Selects.h>
)";

// The factory is declared up front because each class names it as a friend with its namespace,
// which C++ allows only for a class already declared.
constexpr std::string_view kPreamble = R"(
class $factory$;

// The comment above a class lists its attributes by GetMember index: the name, the attribute class
// and, unless it is the class itself, the ancestor whose data member holds the value. Where a row
// would be too wide, that ancestor stands on the line below.

)";

// The using-declaration keeps the other overloads of GetMember visible, such as the one by name,
// which the override by index would hide. Constructor and New are protected, so it is the
// befriended factory that creates instances.
constexpr std::string_view kClass = R"(
$comment$
class $api$ $name$$bases$ {
$table$
 public:
$fields$
  $name$(const $name$& other);
  $name$& operator=(const $name$& other);

  using KIV_BASE::KivEntity::GetMember;
  KIV_BASE::KivAttribute* GetMember(int index) override;
  void Accept(KIV_BASE::KivEntityVisitor* visitor) override;

 protected:
  friend class $schema$::$factory$;

  $name$();
  ~$name$() override;
  static KIV_BASE::KivEntity* New();
};

)";

constexpr std::string_view kTable = R"(
 private:
  KIV_BASE::KivAttribute* members[$count$];

)";

// Never shortens: a text longer than the width stays whole.
std::string Padded(std::string text, std::size_t width) {
  text.resize(std::max(width, text.size()), ' ');
  return text;
}

// `KIV_BASE::KivLink` becomes `KivLink`. Without a colon, rfind gives npos, and npos + 1 wraps to
// 0, so the whole name remains.
std::string BareClass(const Attribute& attribute) {
  return attribute.className.substr(attribute.className.rfind(':') + 1);
}

std::string Comment(const Entity& entity) {
  if (entity.members.empty()) {
    return "/// No attributes.\n";
  }
  // The widths must be known before the first row is written, hence two passes over the members.
  std::size_t nameWidth = 0;
  std::size_t classWidth = 0;
  for (const Attribute* member : entity.members) {
    nameWidth = std::max(nameWidth, member->name.size());
    classWidth = std::max(classWidth, BareClass(*member).size());
  }

  std::string comment;
  int index = 0;
  for (const Attribute* member : entity.members) {
    std::vector<std::string> notes;
    if (member->kind == AttributeKind::Inverse) {
      notes.emplace_back("inverse");
    }
    if (member->holder != &entity) {
      notes.push_back("in " + member->holder->QualifiedName());
    } else if (member->kind == AttributeKind::Redeclared) {
      notes.emplace_back("redeclared");
    }
    std::string line = "/// " + Padded(std::to_string(index++), 3) +
                       Padded(member->name, nameWidth + 2) + Padded(BareClass(*member), classWidth);
    const std::string note = Join(notes, ", ");
    // The 2 is the gap before the note: a line of 70 and a note of 20 need 92 columns.
    if (!note.empty() && line.size() + 2 + note.size() <= kColumns) {
      line += "  " + note;
    } else {
      // The padding goes when no note follows on the same line, or the row would end in blanks.
      line.erase(line.find_last_not_of(' ') + 1);
      line += note.empty() ? "" : "\n///      " + note;
    }
    comment += line + '\n';
  }
  return comment;
}

std::string Bases(const Entity& entity, const SchemaFiles& files) {
  std::vector<std::string> bases;
  for (const std::string& base : DirectBases(entity)) {
    // Virtual, so that an ancestor reached through several supertypes is in the object only once.
    bases.push_back("public virtual " + base);
  }
  return BaseClause(files.Render("class $api$ $name$", {{"name", entity.name}}), bases);
}

// Only the entity's own attributes become fields. Those of its ancestors come with the base
// classes.
std::string Fields(const Entity& entity) {
  std::string fields;
  for (const Attribute& attribute : entity.attributes) {
    fields += "  " + attribute.className + ' ' + FieldName(attribute) + ";\n";
  }
  return fields.empty() ? "" : fields + '\n';
}

std::string Table(const Entity& entity) {
  // C++ has no arrays of length zero, so a class without members gets no table at all.
  if (entity.members.empty()) {
    return "";
  }
  return Render(kTable, {{"count", std::to_string(entity.members.size())}});
}

}  // namespace

void EmitEntityHeader(const Schema& schema, SchemaFiles& files) {
  std::string classes = files.Render(kPreamble);
  for (const Entity* entity : schema.definitionOrder) {
    classes += files.Render(kClass, {{"name", entity->name},
                                     {"comment", Comment(*entity)},
                                     {"bases", Bases(*entity, files)},
                                     {"table", Table(*entity)},
                                     {"fields", Fields(*entity)}});
  }
  files.AddHeader("$schema$_Entities.h", std::string(kIncludes) + ResourcesInclude(schema),
                  classes);
}

}  // namespace generator

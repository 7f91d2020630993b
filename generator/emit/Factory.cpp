/*
 * Generates the factory that registers a schema's entity types and short names. Its constructor
 * runs Init, which calls Init0, Init1 and so on in turn, each with a table of entity rows of its
 * own. GetInstance creates the object on the first call and returns the same one from then on. The
 * rows are computed from the resolved entities, and their member names keep the order of the table
 * behind GetMember.
 */
#include "emit/CppNames.h"
#include "emit/SchemaFiles.h"

namespace generator {
namespace {

constexpr std::string_view kClass = R"(
/// Registers the entity types and short names of $schema$.
/// Loading the library creates it.
class $api$ $factory$ : public KIV_BASE::KivObjectFactory {
 public:
  static $factory$* GetInstance();

  $factory$(const $factory$& other);
  $factory$& operator=(const $factory$& other);
  /// Withdraws no registration.
  virtual ~$factory$();

 private:
  $factory$();
  void Init();
$declarations$

  static $factory$* instance;
  static bool isInstanceCreated;
};

)";

constexpr std::string_view kSourceIncludes = R"(
#include <$library$/$schema$_Entities.h>
#include <$library$/$factory$.h>

#include "Registration.h"
)";

// isInstanceCreated starts from a constant, so it is false before any static that needs code to
// run is initialised. GetInstance can therefore be called while the library is still loading.
constexpr std::string_view kBodies = R"(
// `instance` is defined in the library's LoadOrder.cpp.
bool $factory$::isInstanceCreated = false;

$factory$* $factory$::GetInstance() {
  if (!isInstanceCreated) {
    instance = new $factory$;
    isInstanceCreated = true;
  }
  return instance;
}

$factory$::$factory$() {
  Init();
}

$factory$::$factory$(const $factory$& other) = default;
$factory$& $factory$::operator=(const $factory$& other) = default;
$factory$::~$factory$() = default;

void $factory$::Init() {
$calls$
}

$definitions$
)";

// The tables stand inside the function because only the factory may name the classes' New.
constexpr std::string_view kInit = R"(
void $factory$::Init$n$() {
  const KIV_AP::Registration registration("$schema$", *this, &$factory$::Add);

  static const KIV_AP::EntityRow kEntityTypes[] = {
$rows$
  };
  registration.RegisterEntityTypes(kEntityTypes);
$short_names$
}

)";

// The values reach the members of EntityRow by position. Four numbers stand side by side, so
// swapping two of them would still compile and register wrong counts.
constexpr std::string_view kEntityRow = R"(
      {"$name$", &$schema$::$name$::New, $explicit$, $inverse$, $taken_over$, $type_number$,
       {$super_classes$},
       {$sub_classes$},
       {$member_names$}},
)";

constexpr std::string_view kShortNames = R"(

  static const KIV_AP::ShortNameRow kShortNames[] = {
$rows$
  };
  registration.RegisterShortNames(kShortNames);
)";

std::string Literals(std::vector<std::string> names) {
  // Where the first literal of a list stands in kEntityRow: behind seven spaces and a brace. The
  // two have to change together.
  constexpr std::size_t kColumn = 8;
  for (std::string& name : names) {
    name = Render("\"$name$\"", {{"name", name}});
  }
  return JoinWrapped(names, kColumn);
}

// Explicit counts include inherited attributes, and taken_over says how many of them an ancestor
// holds. With five members, one of them inverse and three of the others held by ancestors, the row
// says 4, 1 and 3.
std::string EntityRow(const Entity& entity) {
  int explicitCount = 0;
  int inverseCount = 0;
  int takenOverCount = 0;
  // One extra entry goes first, so the name of the member with index 0 is at position 1. The
  // subclasses below get the same extra entry.
  std::vector<std::string> memberNames = {""};
  for (const Attribute* member : entity.members) {
    memberNames.push_back(member->name);
    if (member->kind == AttributeKind::Inverse) {
      // An inverse attribute is not counted as taken over, even if an ancestor holds it.
      ++inverseCount;
    } else {
      ++explicitCount;
      takenOverCount += member->holder != &entity ? 1 : 0;
    }
  }
  std::vector<std::string> subClasses = QualifiedNames(entity.descendants);
  subClasses.insert(subClasses.begin(), "");

  return Render(kEntityRow, {{"schema", entity.schemaName},
                             {"name", entity.name},
                             {"explicit", std::to_string(explicitCount)},
                             {"inverse", std::to_string(inverseCount)},
                             {"taken_over", std::to_string(takenOverCount)},
                             {"type_number", std::to_string(entity.typeNumber)},
                             {"super_classes", Literals(VirtualBases(entity))},
                             {"sub_classes", Literals(subClasses)},
                             {"member_names", Literals(memberNames)}});
}

/// The rows of Init0, those of Init1 and so on.
std::vector<std::string> EntityRowsPerInit(const Schema& schema) {
  // Without a positive typesPerInit, all rows go into one group. If there are no entities, this is
  // 0, but then the loop with the division by it never runs.
  const std::size_t perInit = schema.declaration.typesPerInit > 0 ? schema.declaration.typesPerInit
                                                                  : schema.entities.size();
  std::vector<std::string> rows;
  for (std::size_t i = 0; i < schema.entities.size(); ++i) {
    // Starts a new group, also at i = 0, so rows.back() exists below. With 100 per group, 250
    // entities give groups of 100, 100 and 50.
    if (i % perInit == 0) {
      rows.emplace_back();
    }
    rows.back() += EntityRow(*schema.entities[i]);
  }
  return rows;
}

std::string ShortNames(const Schema& schema) {
  std::string rows;
  for (const ShortNameDeclaration& row : schema.shortNames) {
    rows += Render("      {\"$entity$\", \"$short$\"},\n",
                   {{"entity", row.entityName}, {"short", row.shortName}});
  }
  // Without short names the table is left out altogether, because C++ does not allow an array
  // without elements.
  return rows.empty() ? "" : Render(kShortNames, {{"rows", rows}});
}

}  // namespace

void EmitFactory(const Schema& schema, SchemaFiles& files) {
  const std::vector<std::string> rows = EntityRowsPerInit(schema);
  std::string declarations;
  std::string calls;
  std::string definitions;
  for (std::size_t n = 0; n < rows.size(); ++n) {
    // Only the last group gets the short names, so they are registered after all entity types.
    // With three groups, that is Init2.
    const Variables variables = {{"n", std::to_string(n)},
                                 {"rows", rows[n]},
                                 {"short_names", n + 1 == rows.size() ? ShortNames(schema) : ""}};
    declarations += Render("  void Init$n$();\n", variables);
    calls += Render("  Init$n$();\n", variables);
    // This template also names the schema and the factory, which files.Render fills in. The two
    // lines above need nothing but the number.
    definitions += files.Render(kInit, variables);
  }
  files.AddHeader("$factory$.h", "", files.Render(kClass, {{"declarations", declarations}}));
  files.AddSource("$factory$.cpp", kSourceIncludes,
                  files.Render(kBodies, {{"calls", calls}, {"definitions", definitions}}));
}

}  // namespace generator

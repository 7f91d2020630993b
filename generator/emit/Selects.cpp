#include "emit/SchemaFiles.h"

namespace generator {
namespace {

constexpr std::string_view kClass = R"(
$comment$
class $api$ $name$$base_clause$ {
 public:
  $name$();
  $name$(const $name$& other);
  $name$& operator=(const $name$& other);
  ~$name$() override;
$tests$
};

)";

constexpr std::string_view kBodies = R"(
$name$::$name$() = default;
$name$::$name$(const $name$& other) = default;
$name$& $name$::operator=(const $name$& other) = default;
$name$::~$name$() = default;

)";

constexpr std::string_view kTestDeclaration = "  bool Is$member$($parameter$);\n";

constexpr std::string_view kTestBody = R"(
bool $name$::Is$member$($parameter$) {
  return CheckType("$member$"$argument$);
}

)";

// The comments tell which membership tests take a population. A select holds an entity instance
// as a link, and only the population knows the type of the instance that it stands for.
constexpr std::string_view kMixedComment = R"(
/// The membership tests of entity types take a population, in which the held link is looked up
/// for the instance's type; the others take none.
)";

constexpr std::string_view kEntitiesComment = R"(
/// All membership tests are of entity types and take a population, in which the held link is
/// looked up for the instance's type.
)";

constexpr std::string_view kNoEntitiesComment = R"(
/// No membership test is of an entity type, so none takes a population.
)";

constexpr std::string_view kNoTestsComment = R"(
/// Has no membership tests.
)";

std::string_view Comment(const SelectDeclaration& select) {
  std::size_t entities = 0;
  for (const SelectMember& member : select.members) {
    entities += member.isEntity ? 1 : 0;
  }
  if (select.members.empty()) {
    return kNoTestsComment;
  }
  if (entities == 0) {
    return kNoEntitiesComment;
  }
  return entities == select.members.size() ? kEntitiesComment : kMixedComment;
}

}  // namespace

void EmitSelects(const Schema& schema, SchemaFiles& files) {
  std::string classes;
  std::string bodies;
  for (const SelectDeclaration& select : schema.selects) {
    bodies += Render(kBodies, {{"name", select.name}});
    std::string tests = select.members.empty() ? "" : "\n";
    for (const SelectMember& member : select.members) {
      const Variables variables = {
          {"name", select.name},
          {"member", member.name},
          {"parameter", member.isEntity ? "KIV_BASE::KivAbstractObjectAdmin* population" : ""},
          {"argument", member.isEntity ? ", population" : ""}};
      tests += Render(kTestDeclaration, variables);
      bodies += Render(kTestBody, variables);
    }
    const std::string head = files.Render("class $api$ $name$", {{"name", select.name}});
    classes +=
        files.Render(kClass, {{"name", select.name},
                              {"comment", Render(Comment(select), {})},
                              {"base_clause", BaseClause(head, {"public KIV_BASE::KivSelect"})},
                              {"tests", tests}});
  }
  files.AddHeader("$schema$_Selects.h", "", classes);
  files.AddSource("$schema$_Selects.cpp", "#include <$library$/$schema$_Selects.h>\n", bodies);
}

}  // namespace generator

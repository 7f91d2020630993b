#include "emit/SchemaFiles.h"

namespace generator {
namespace {

constexpr std::string_view kClass = R"(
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
                              {"base_clause", BaseClause(head, {"public KIV_BASE::KivSelect"})},
                              {"tests", tests}});
  }
  files.AddHeader("$schema$_Selects.h", "", classes);
  files.AddSource("$schema$_Selects.cpp", "#include <$library$/$schema$_Selects.h>\n", bodies);
}

}  // namespace generator

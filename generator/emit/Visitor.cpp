#include "emit/SchemaFiles.h"

namespace generator {
namespace {

// Declared first, the Visit operations lead the class's table of virtual operations, and the two
// overrides of KivEntityVisitor follow them. KivEntityVisitor.h says why it holds data for this.
constexpr std::string_view kClass = R"(
/// Accept hands each instance of $schema$ to the operation of its own class.
/// An operation that is not overridden logs "not implemented so far".
class $api$ $visitor$$base_clause$ {
 public:
  $visitor$();
$population_comment$
  explicit $visitor$(KIV_BASE::KivAbstractObjectAdmin* population);
  $visitor$(const $visitor$& other);
  $visitor$& operator=(const $visitor$& other);

$operations$

  ~$visitor$() override;
  void VisitKivExternalMappingEntity(KIV_BASE::KivExternalMappingEntity* entity) override;
$rest$
};

)";

constexpr std::string_view kBodies = R"(
namespace {

constexpr const char* kMessage = "not implemented so far";
constexpr auto kLevel = static_cast<KIV_BASE::KivLogLevel>(1);

}  // namespace

$visitor$::$visitor$() = default;

$visitor$::$visitor$(KIV_BASE::KivAbstractObjectAdmin* population)
    : $population_keeper$(population) {}

$visitor$::$visitor$(const $visitor$& other) = default;
$visitor$& $visitor$::operator=(const $visitor$& other) = default;
$visitor$::~$visitor$() = default;

void $visitor$::VisitKivExternalMappingEntity(KIV_BASE::KivExternalMappingEntity* entity) {
  Log(entity, kMessage, kLevel);
}

$bodies$
)";

constexpr std::string_view kOperation = "  virtual void Visit$name$($schema$::$name$* entity);\n";

constexpr std::string_view kOperationBody = R"(
void $visitor$::Visit$name$($schema$::$name$* entity) {
  Log(entity, kMessage, kLevel);
}

)";

constexpr std::string_view kKeptPopulation = R"(

  /// The population that the constructor was given, or null.
  KIV_BASE::KivAbstractObjectAdmin* GetObjectAdmin() const { return population_; }

 private:
  KIV_BASE::KivAbstractObjectAdmin* population_ = nullptr;
)";

constexpr std::string_view kVirtualBaseComment = R"(
  /// Hands the population to the base. That is virtual, so a class derived from this one has to
  /// name $base$(population) in its own constructor.
)";

constexpr std::string_view kSharedNames = R"(

  // The base has operations of these names too, for its own classes.
$declarations$
)";

/// The visitor of the resources keeps the population for all that derive from it.
Variables DescribeRootVisitor() {
  return {{"base", "KIV_BASE::KivEntityVisitor"},
          {"population_keeper", "population_"},
          {"population_comment", ""},
          {"rest", Render(kKeptPopulation, {})}};
}

Variables DescribeDerivedVisitor(const Schema& schema) {
  const SchemaDeclaration& resources = schema.resources->declaration;
  const std::string base = resources.name + "::" + resources.visitor;
  std::string declarations;
  for (const auto& entity : schema.entities) {
    if (schema.resources->FindEntity(entity->name) != nullptr) {
      declarations += "  using " + base + "::Visit" + entity->name + ";\n";
    }
  }
  return {
      {"base", base},
      {"population_keeper", base},
      {"population_comment", Render(kVirtualBaseComment, {{"base", base}})},
      {"rest", declarations.empty() ? "" : Render(kSharedNames, {{"declarations", declarations}})}};
}

}  // namespace

void EmitVisitor(const Schema& schema, SchemaFiles& files) {
  std::string operations;
  std::string bodies;
  for (const auto& entity : schema.entities) {
    operations += files.Render(kOperation, {{"name", entity->name}});
    bodies += files.Render(kOperationBody, {{"name", entity->name}});
  }
  Variables variables =
      With(schema.resources != nullptr ? DescribeDerivedVisitor(schema) : DescribeRootVisitor(),
           {{"operations", operations}, {"bodies", bodies}});
  variables["base_clause"] =
      BaseClause(files.Render("class $api$ $visitor$"), {"public virtual " + variables["base"]});
  files.AddHeader("$visitor$.h", "#include <$library$/$schema$_Entities.h>\n",
                  files.Render(kClass, variables));
  files.AddSource("$visitor$.cpp", "#include <$library$/$visitor$.h>\n",
                  files.Render(kBodies, variables));
}

}  // namespace generator

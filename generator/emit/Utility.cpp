#include <set>

#include "emit/CppNames.h"
#include "emit/SchemaFiles.h"

namespace generator {
namespace {

constexpr std::string_view kClass = R"(
/// Resolves the inverse relations of $schema$ over a population.
class $api$ $schema$_Utility : public KIV_BASE::KivUtility {
 public:
  /// Becomes the current KivUtility, in the place of that of any schema. A copy does not.
  $schema$_Utility();
  $schema$_Utility(const $schema$_Utility& other);
  $schema$_Utility& operator=(const $schema$_Utility& other);
  /// If this is still the current KivUtility, none is afterwards.
  virtual ~$schema$_Utility();

$comment$
  void ResolveInverseRelations(KIV_BASE::KivAbstractObjectAdmin* population) override;
};

)";

constexpr std::string_view kIncludesWithoutRelations = R"(
#include <$library$/$schema$_Utility.h>

#include "Withdrawal.h"
)";

constexpr std::string_view kIncludes = R"(
#include <$library$/$schema$_Entities.h>
#include <$library$/$schema$_Utility.h>

#include "InverseResolution.h"
#include "Withdrawal.h"
)";

constexpr std::string_view kBodies = R"(
$table$
$schema$_Utility::$schema$_Utility() {
  RegisterImplementation(this);
}

$schema$_Utility::$schema$_Utility(const $schema$_Utility& other) = default;

$schema$_Utility& $schema$_Utility::operator=(const $schema$_Utility& other) = default;

$schema$_Utility::~$schema$_Utility() {
  KIV_AP::WithdrawIfCurrent(this, &RegisterImplementation);
}

$resolution$
)";

constexpr std::string_view kTable = R"(
namespace {

$accessors$
// In the order in which they are resolved.
constexpr KIV_AP::InverseRelation kRelations[] = {
$rows$
};

}  // namespace

)";

constexpr std::string_view kAccessor = R"(
KIV_BASE::KivAttribute* $function$(KIV_BASE::KivEntity* entity) {
  auto* typed = dynamic_cast<$class$*>(entity);
  return typed != nullptr ? &typed->$field$ : nullptr;
}

)";

constexpr std::string_view kResolution = R"(
void $schema$_Utility::ResolveInverseRelations(KIV_BASE::KivAbstractObjectAdmin* population) {
  KIV_AP::ResolveInverseRelations("$schema$", kRelations, population);
}

)";

constexpr std::string_view kNoResolution = R"(
void $schema$_Utility::ResolveInverseRelations(KIV_BASE::KivAbstractObjectAdmin* /*population*/) {}

)";

/// The name of the function that finds the attribute in an instance of the class that holds it.
/// A schema's class may bear the name of a class of the resources, so both namespaces count.
std::string AccessorName(const Attribute& attribute) {
  return attribute.holder->schemaName + "_" + attribute.holder->name + "_" + FieldName(attribute);
}

std::string Accessors(const Schema& schema) {
  std::string accessors;
  std::set<const Attribute*> written;
  for (const Relation& relation : schema.relations) {
    for (const Attribute* attribute : {relation.forward, relation.inverse}) {
      if (written.insert(attribute).second) {
        accessors += Render(kAccessor, {{"function", AccessorName(*attribute)},
                                        {"class", attribute->holder->QualifiedName()},
                                        {"field", FieldName(*attribute)}});
      }
    }
  }
  return accessors;
}

std::string Rows(const Schema& schema) {
  std::string rows;
  for (const Relation& relation : schema.relations) {
    rows += "    {" +
            JoinWrapped({'"' + relation.source->name + '"', AccessorName(*relation.forward),
                         AccessorName(*relation.inverse)},
                        5) +
            "},\n";
  }
  return rows;
}

std::string ResolutionComment(const Schema& schema) {
  if (schema.relations.empty()) {
    return "  /// This schema resolves no relation, so nothing happens.\n";
  }
  std::vector<std::string> filled;
  std::set<const Attribute*> seen;
  for (const Relation& relation : schema.relations) {
    if (seen.insert(relation.inverse).second) {
      filled.push_back("`" + relation.inverse->name + "` of " + relation.target->name);
    }
  }
  std::string list = filled.back();
  if (filled.size() > 1) {
    filled.pop_back();
    list = Join(filled, ", ") + " and " + list;
  }
  return Wrap("Fills " + list +
                  ". Every call appends its links again, so call it once, when the population is "
                  "complete. Nothing happens for null.",
              "  /// ");
}

}  // namespace

void EmitUtility(const Schema& schema, SchemaFiles& files) {
  const bool resolves = !schema.relations.empty();
  files.AddHeader("$schema$_Utility.h", "",
                  files.Render(kClass, {{"comment", ResolutionComment(schema)}}));
  const Variables bodies = {
      {"table",
       resolves ? Render(kTable, {{"accessors", Accessors(schema)}, {"rows", Rows(schema)}}) : ""},
      {"resolution", files.Render(resolves ? kResolution : kNoResolution)}};
  files.AddSource("$schema$_Utility.cpp", resolves ? kIncludes : kIncludesWithoutRelations,
                  files.Render(kBodies, bodies));
}

}  // namespace generator

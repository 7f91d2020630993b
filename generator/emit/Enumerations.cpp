/*
 * Generates an attribute class for each enumeration of the schema. A value can be set by item name
 * or by enumerator, and both ways hand the class's static map from names to values to
 * KivEnumeration. Init fills that map when the statics are initialised. Declarations, bodies and
 * the definitions of the statics go to separate files, because the order of the statics matters.
 */
#include "emit/SchemaFiles.h"
#include "resolve/Names.h"

namespace generator {
namespace {

constexpr std::string_view kHeaderIncludes = R"(

#include <map>
#include <string>
)";

// The enumerators have a prefix because some items, such as DIFFERENCE, are macros of windows.h.
constexpr std::string_view kEnumerator = "    e_$item$ = $value$,\n";
// The key is the item's plain name, without the prefix of its enumerator: OPEN maps to `e_OPEN`.
constexpr std::string_view kInsert = "  $map$.emplace(\"$item$\", e_$item$);\n";

// The using-declaration brings back the overloads from KivAttribute, which the two setters
// declared here would otherwise hide.
constexpr std::string_view kClass = R"(
/// An attribute that holds one of the items below, set by name or by value.
class $api$ $name$ : public KIV_BASE::KivEnumeration {
 public:
  enum Enumeration : int {
$enumerators$
  };

  $name$();
  $name$(const $name$& other);
  $name$& operator=(const $name$& other);
  ~$name$() override;

  void SetKivEnumeration(const std::string& item) override;
  using KIV_BASE::KivAttribute::SetKivEnumeration;
  virtual void SetKivEnumeration(Enumeration value);

 protected:
  static bool Init();

  static std::map<std::string, int> $map$;
  static bool initresult;
};

)";

// The enumerator is cast to int so that the call goes to the base class's setter by value.
constexpr std::string_view kBodies = R"(
$name$::$name$() = default;
$name$::$name$(const $name$& other) = default;
$name$& $name$::operator=(const $name$& other) = default;
$name$::~$name$() = default;

void $name$::SetKivEnumeration(const std::string& item) {
  KIV_BASE::KivEnumeration::SetKivEnumeration(item, &$map$);
}

void $name$::SetKivEnumeration(Enumeration value) {
  KIV_BASE::KivEnumeration::SetKivEnumeration(static_cast<int>(value), &$map$);
}

bool $name$::Init() {
$inserts$
  return true;
}

)";

// The library's LoadOrder.cpp includes these: only within one source is the order of statics fixed.
constexpr std::string_view kStatics = R"(
std::map<std::string, int> $name$::$map$;
bool $name$::initresult = Init();

)";

// The map is named after the enumeration in lower case: COLOUR gets `colour_map`. The same name
// must reach the class, the bodies and the statics, so all three are rendered from this one
// result.
Variables Describe(const EnumerationDeclaration& enumeration) {
  const std::string map = LowerCase(enumeration.name) + "_map";
  std::string enumerators;
  std::string inserts;
  // Values count from 0 in the order of the model, so three items get 0, 1 and 2. Moving an item
  // in the model changes its value.
  int value = 0;
  for (const EnumerationItem& item : enumeration.items) {
    const Variables variables = {
        {"map", map}, {"item", item.name}, {"value", std::to_string(value++)}};
    enumerators += Render(kEnumerator, variables);
    inserts += Render(kInsert, variables);
  }
  return {
      {"name", enumeration.name}, {"map", map}, {"enumerators", enumerators}, {"inserts", inserts}};
}

}  // namespace

void EmitEnumerations(const Schema& schema, SchemaFiles& files) {
  std::string classes;
  std::string bodies;
  std::string statics;
  for (const EnumerationDeclaration& enumeration : schema.enumerations) {
    const Variables variables = Describe(enumeration);
    classes += files.Render(kClass, variables);
    bodies += files.Render(kBodies, variables);
    // In this text the map stands before initresult, whose initialiser calls Init. The other way
    // round, Init would insert into a map that is not yet constructed.
    statics += files.Render(kStatics, variables);
  }
  constexpr std::string_view kIncludes = "#include <$library$/$schema$_Enumerations.h>\n";
  files.AddHeader("$schema$_Enumerations.h", kHeaderIncludes, classes);
  files.AddSource("$schema$_Enumerations.cpp", kIncludes, bodies);
  // Compiling this on its own besides including it would define the statics twice.
  files.AddSource("$schema$_NameMaps.inc", kIncludes, statics);
}

}  // namespace generator

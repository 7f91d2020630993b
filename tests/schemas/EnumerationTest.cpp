/*
 * Checks the enumeration attributes of the schemas from three sides: the name maps that are filled
 * when the libraries load, the setting of a value by item name or by enumerator, and the refusal
 * of items that a class lacks. A refused call must leave the earlier value in place. That a
 * literal 0 or nullptr is no argument at all is checked at compile time.
 */
#include <KivAP/AP242.h>
#include <KivAP/AUTOMOTIVE_DESIGN.h>
#include <KivAP/CONFIG_CONTROL_DESIGN.h>

#include <map>

#include "support/Support.h"

namespace {

using NameMap = std::map<std::string, int>;

// The using declarations make the inherited statics public under this name, so the test can read
// them. They remain the statics of the base class and are not copies.
struct KnotType : CONFIG_CONTROL_DESIGN::KNOT_TYPE {
  using KNOT_TYPE::Init;
  using KNOT_TYPE::initresult;
  using KNOT_TYPE::knot_type_map;
};

struct ElementaryFunction : AP242::ELEMENTARY_FUNCTION_ENUMERATORS {
  using ELEMENTARY_FUNCTION_ENUMERATORS::elementary_function_enumerators_map;
};

struct BooleanOperator : STEP_IR_AIC::BOOLEAN_OPERATOR {
  using BOOLEAN_OPERATOR::boolean_operator_map;
};

// This fails if a library binds its statics to itself: the program then reads an empty copy.
TEST(Enumeration, ADerivedClassReadsTheNameMapThatLoadingFilled) {
  const NameMap knots = {{"UNIFORM_KNOTS", 0},
                         {"UNSPECIFIED", 1},
                         {"QUASI_UNIFORM_KNOTS", 2},
                         {"PIECEWISE_BEZIER_KNOTS", 3}};
  EXPECT_TRUE(KnotType::initresult);
  EXPECT_EQ(KnotType::knot_type_map, knots);
  // Running Init once more must succeed and leave the map as it was.
  EXPECT_TRUE(KnotType::Init());
  EXPECT_EQ(KnotType::knot_type_map, knots);

  EXPECT_EQ(ElementaryFunction::elementary_function_enumerators_map.size(), 132U);
  EXPECT_EQ(ElementaryFunction::elementary_function_enumerators_map.at("EF_ABS_C"), 65);
  EXPECT_EQ(BooleanOperator::boolean_operator_map,
            (NameMap{{"UNION", 0}, {"INTERSECTION", 1}, {"DIFFERENCE", 2}}));
}

TEST(Enumeration, IsSetByItemOrByValue) {
  const auto offset = MakeInstance("COORDINATED_UNIVERSAL_TIME_OFFSET", "CONFIG_CONTROL_DESIGN");
  // Members count from 0, so 2 is the third, which ToString prints last. The reference stays tied
  // to the member, so a value set through offset is read through sense, and the other way round. A
  // member of another class would make the cast throw.
  auto& sense = dynamic_cast<CONFIG_CONTROL_DESIGN::AHEAD_OR_BEHIND&>(*offset->GetMember(2));

  offset->GetMember(2)->SetKivEnumeration("BEHIND");
  EXPECT_EQ(sense.GetKivEnumeration(), 1);

  sense.SetKivEnumeration(CONFIG_CONTROL_DESIGN::AHEAD_OR_BEHIND::e_AHEAD);
  EXPECT_EQ(sense.GetKivEnumerationString(), "AHEAD");
  EXPECT_EQ(offset->ToString(), "#0=COORDINATED_UNIVERSAL_TIME_OFFSET($,$,.AHEAD.);");
}

// Holds if both a string literal and a std::string are accepted. The calls are only checked for
// whether they compile and never run, so "T" need not be an item of the attribute.
template <typename Attribute>
concept TakesItemNames = requires(Attribute& attribute, const std::string& item) {
  attribute.SetKivEnumeration("T");
  attribute.SetKivEnumeration(item);
};

// The 0 has to be written as a literal: only a literal converts to a null pointer, so an int
// variable would not test this.
template <typename Attribute>
concept TakesZero = requires(Attribute& attribute) {
  attribute.SetKivEnumeration(0);
};

template <typename Attribute>
concept TakesNullptr = requires(Attribute& attribute) {
  attribute.SetKivEnumeration(nullptr);
};

// A literal 0 or nullptr would be taken for a null item name, so neither is to compile.
template <typename Attribute>
constexpr bool kTakesItemNamesOnly =
    TakesItemNames<Attribute> && !TakesZero<Attribute> && !TakesNullptr<Attribute>;

// The base class and the classes derived from it are checked one by one, because an overload
// declared in a derived class hides those of its base.
static_assert(kTakesItemNamesOnly<KIV_BASE::KivAttribute>);
static_assert(kTakesItemNamesOnly<KIV_BASE::KivString>);
static_assert(kTakesItemNamesOnly<KIV_BASE::KivBoolean>);
static_assert(kTakesItemNamesOnly<KIV_BASE::KivLogical>);
static_assert(kTakesItemNamesOnly<KIV_BASE::KivEnumeration>);
static_assert(kTakesItemNamesOnly<KIV_BASE::KivSelect>);
static_assert(kTakesItemNamesOnly<CONFIG_CONTROL_DESIGN::AHEAD_OR_BEHIND>);
static_assert(kTakesItemNamesOnly<AP242::DATUM_SYSTEM_OR_REFERENCE>);

TEST(Enumeration, RefusesANullItemNameAndKeepsItsValue) {
  CONFIG_CONTROL_DESIGN::AHEAD_OR_BEHIND sense;
  sense.SetKivEnumeration("BEHIND");
  // A null pointer in a variable does compile where the literal does not, so this case has to be
  // refused at run time.
  const char* const none = nullptr;

  EXPECT_EQ(Refusal([&] { sense.SetKivEnumeration(none); }),
            "CONFIG_CONTROL_DESIGN::AHEAD_OR_BEHIND cannot take a null item");
  EXPECT_EQ(sense.GetKivEnumeration(), 1);
}

TEST(Enumeration, RefusesWhatItLacksAndKeepsItsValue) {
  using AUTOMOTIVE_DESIGN::INTERPOLATION_TYPE;
  INTERPOLATION_TYPE type;
  type.SetKivEnumeration("LINEAR");

  // Item names are matched exactly: neither lower case nor the dots that ToString prints around an
  // item are accepted. The third name exists only in the AP242 class.
  for (const std::string item : {"linear", ".LINEAR.", "UNDEFINED_INTERPOLATION_TYPE"}) {
    EXPECT_EQ(Refusal([&] { type.SetKivEnumeration(item); }),
              "AUTOMOTIVE_DESIGN::INTERPOLATION_TYPE has no item " + item);
    // A clone must refuse the same names as the object that it was made from.
    EXPECT_THROW(type.Clone()->SetKivEnumeration(item), std::invalid_argument);
  }
  EXPECT_EQ(
      Refusal([&] { type.SetKivEnumeration(static_cast<INTERPOLATION_TYPE::Enumeration>(3)); }),
      "AUTOMOTIVE_DESIGN::INTERPOLATION_TYPE has no item of value 3");
  // LINEAR has the value 2. Reading it from a fresh clone shows both that the refusals changed
  // nothing and that cloning carries the value over.
  EXPECT_EQ(type.Clone()->GetKivEnumeration(), 2);

  // The AP242 class of the same name has items of its own.
  EXPECT_NO_THROW(AP242::INTERPOLATION_TYPE().SetKivEnumeration("UNDEFINED_INTERPOLATION_TYPE"));
}

}  // namespace

/*
 * Checks what the schemas have entered in the runtime registry by the time the tests run, and what
 * the instances report about their own types. The tests read the process-wide registry and compare
 * type numbers, short names, counts and the lists of related classes with written-out values. One
 * table of facts for each schema serves both the type order and the short names. The last test
 * makes sure that using, copying and deleting a factory leaves the registered types as they were.
 */
#include <KivAP/AP242_Factory.h>

#include <map>

#include "support/Support.h"

namespace KIV_BASE {
namespace {

// Both type numbers belong to the range. The three sample short names stand at the first position,
// at index 99 and at the last position.
struct SchemaFacts {
  const char* name;
  int firstTypeNumber;
  int lastTypeNumber;
  std::size_t shortNameCount;
  Names shortNamesFirstHundredthLast;
};

// The ranges adjoin without a gap, as 1613 is followed by 1614. They hold 19 + 326 + 121 + 750 =
// 1216 types, so a type added to one schema shifts the numbers of every later one.
const SchemaFacts kSchemasInLoadOrder[] = {
    {"CONFIG_CONTROL_DESIGN", 1595, 1613, 254, {"PATH", "CTO3", "ORNEDG"}},
    {"AP203_E2", 1614, 1939, 1006, {"VSAPRP", "APPCNT", "MTPRRP"}},
    {"AUTOMOTIVE_DESIGN", 1940, 2060, 890, {"VSAPRP", "ABSR", "POPCPR"}},
    {"AP242", 2061, 2810, 1718, {"APEFAS", "CMPDFN", "CSP0"}},
};

TEST(Registration, LoadingRegistersSchemaAfterSchemaInTypeNumberOrder) {
  std::vector<std::pair<std::string, int>> expected;
  // The resource types take 1 to 188, and the schemas continue at 1595, so the numbering as a
  // whole has a gap.
  for (int number = 1; number <= 188; ++number) {
    expected.emplace_back("STEP_IR_AIC", number);
  }
  for (const SchemaFacts& schema : kSchemasInLoadOrder) {
    for (int number = schema.firstTypeNumber; number <= schema.lastTypeNumber; ++number) {
      expected.emplace_back(schema.name, number);
    }
  }

  std::vector<std::pair<std::string, int>> registered;
  for (const auto* type : KivRuntimeRegistry::GetInstance()->GetEntityRuntimeTypes()) {
    registered.emplace_back(type->GetSchemaName(), type->GetTypeNumber());
  }
  // Vectors compare element by element, so this fails on a wrong order as well as on a missing or
  // additional type.
  EXPECT_EQ(registered, expected);
}

TEST(Registration, NoTwoTypesShareANumber) {
  std::map<int, std::string> holders;
  for (const auto* type : KivRuntimeRegistry::GetInstance()->GetEntityRuntimeTypes()) {
    // When the number is taken, emplace changes nothing and returns the earlier holder, so the
    // message can name both types.
    const auto [holder, isNew] = holders.emplace(type->GetTypeNumber(), type->GetQualifiedName());
    EXPECT_TRUE(isNew) << type->GetQualifiedName() << " has the number of " << holder->second;
  }
  EXPECT_EQ(holders.size(), 188U + 1216U);
}

TEST(Registration, EachSchemaHasItsShortNamesInItsOwnOrder) {
  for (const SchemaFacts& schema : kSchemasInLoadOrder) {
    const auto names = KivRuntimeRegistry::GetInstance()->GetShortNames(schema.name);
    // This has to be an ASSERT, since the next statement reads the front, the back and index 99,
    // which a shorter list would not have.
    ASSERT_EQ(names.size(), schema.shortNameCount) << schema.name;
    // The additional parentheses keep the preprocessor from splitting the macro's arguments at the
    // commas inside the braces.
    EXPECT_EQ((Names{names.front().shortName, names[99].shortName, names.back().shortName}),
              schema.shortNamesFirstHundredthLast);
  }
}

TEST(Registration, RecordsHaveTheirNumberAndCounts) {
  const struct {
    const char* schema;
    const char* name;
    // The last number is the external mapping start index, which is the count of entries taken
    // over from ancestors. COMPONENT_FEATURE has four explicit entries and takes over three, and
    // HOMOKINETIC_PAIR takes over all six of its own.
    std::vector<int> numberExplicitInverseTakenOver;
  } cases[] = {
      {"CONFIG_CONTROL_DESIGN", "APPLICATION_CONTEXT", {1595, 1, 1, 0}},
      {"CONFIG_CONTROL_DESIGN", "DESIGN_MAKE_FROM_RELATIONSHIP", {1608, 5, 0, 5}},
      {"AP203_E2", "CAMERA_USAGE", {1668, 2, 1, 1}},
      // '_' sorts before the letters: CHARACTERISTIC_DATA_COLUMN_HEADER is 1679.
      {"AP203_E2", "CHARACTER_GLYPH_FONT_USAGE", {1678, 2, 0, 0}},
      {"AP203_E2", "PERSON_AND_ORGANIZATION_ADDRESS", {1806, 16, 0, 14}},
      {"AUTOMOTIVE_DESIGN", "SYMBOL_REPRESENTATION_MAP", {2054, 2, 1, 0}},
      {"AP242", "ABRUPT_CHANGE_OF_SURFACE_NORMAL", {2061, 4, 0, 1}},
      {"AP242", "CHAIN_BASED_GEOMETRIC_ITEM_SPECIFIC_USAGE", {2152, 7, 0, 7}},
      {"AP242", "COMPONENT_FEATURE", {2186, 4, 0, 3}},
      {"AP242", "FIXED_CONSTITUENT_ASSEMBLY_CONSTRAINT", {2349, 5, 0, 4}},
      {"AP242", "HOMOKINETIC_PAIR", {2399, 6, 0, 6}},
      {"AP242", "LOW_ORDER_KINEMATIC_PAIR_WITH_RANGE", {2478, 24, 1, 12}},
      {"AP242", "MATED_PART_RELATIONSHIP", {2480, 16, 0, 15}},
  };
  for (const auto& [schema, name, expected] : cases) {
    const KivEntityPtr entity = MakeInstance(name, schema);
    EXPECT_EQ((std::vector{entity->GetTypeNumberOfEntity(), entity->GetNofExplicitMembers(),
                           entity->GetNofInverseMembers(), entity->GetExternalMappingStartIndex()}),
              expected)
        << name;
    EXPECT_FALSE(entity->InsertInObjTree());
  }
}

TEST(Registration, SuperClassesAreAllAncestorsInOrderOfConstruction) {
  EXPECT_EQ(MakeInstance("DOCUMENT", "CONFIG_CONTROL_DESIGN")->GetKivSuperClasses(),
            Names{"KIV_BASE::KivEntity"});
  // Each ancestor appears once, and a base stands before the classes derived from it. The order is
  // part of what is checked.
  EXPECT_EQ(MakeInstance("ABRUPT_CHANGE_OF_SURFACE_NORMAL", "AP242")->GetKivSuperClasses(),
            (Names{"KIV_BASE::KivEntity", "STEP_IR_AIC::REPRESENTATION_ITEM",
                   "AP242::DATA_QUALITY_CRITERION", "AP242::DATA_QUALITY_MEASUREMENT_REQUIREMENT",
                   "AP242::SHAPE_DATA_QUALITY_CRITERION", "AP242::INAPT_DATA",
                   "AP242::INAPT_GEOMETRY", "AP242::GEOMETRY_WITH_LOCAL_IRREGULARITY"}));
  // The names are qualified, so the two classes called ITEM_IDENTIFIED_REPRESENTATION_USAGE both
  // appear here, although only one of them supplies member entries.
  EXPECT_EQ(
      MakeInstance("CHAIN_BASED_GEOMETRIC_ITEM_SPECIFIC_USAGE", "AP242")->GetKivSuperClasses(),
      (Names{"KIV_BASE::KivEntity", "AP242::ITEM_IDENTIFIED_REPRESENTATION_USAGE",
             "AP242::GEOMETRIC_ITEM_SPECIFIC_USAGE",
             "STEP_IR_AIC::ITEM_IDENTIFIED_REPRESENTATION_USAGE",
             "STEP_IR_AIC::CHAIN_BASED_ITEM_IDENTIFIED_REPRESENTATION_USAGE"}));
}

TEST(Registration, SubClassesStandInKeyOrderEachOnceAndAfterItsDescendants) {
  // The list begins with an empty string even when there are no subclasses, so its size is one
  // more than their number.
  EXPECT_EQ(MakeInstance("HOMOKINETIC_PAIR", "AP242")->GetKivSubClasses(), Names{""});
  // PHYSICAL_COMPONENT_TERMINAL stands before the other two and is not repeated.
  EXPECT_EQ(MakeInstance("COMPONENT_FEATURE", "AP242")->GetKivSubClasses(),
            (Names{"", "AP242::PHYSICAL_COMPONENT_TERMINAL", "AP242::COMPONENT_TERMINAL",
                   "AP242::PHYSICAL_COMPONENT_FEATURE"}));
  // The mask of AP203_E2's short names is 2047; that of subclasses is 4095 in every schema.
  EXPECT_EQ(MakeInstance("CLASS", "AP203_E2")->GetKivSubClasses(),
            (Names{"", "AP203_E2::CLASS_BY_INTENSION", "AP203_E2::CLASS_BY_EXTENSION",
                   "AP203_E2::EXTERNALLY_DEFINED_CLASS", "AP203_E2::CHARACTERIZED_CLASS"}));
}

// The empty string at position 0 shifts the names by one, so the name for GetMember(0) is at
// position 1. The repeated "name" at positions 1 and 5 belongs to the entries 0 and 4.
TEST(Registration, MemberNamesFollowTheIndicesAndMayRepeat) {
  EXPECT_EQ(MakeInstance("APPLICATION_CONTEXT", "CONFIG_CONTROL_DESIGN")->GetMemberNames(),
            (Names{"", "application", "context_elements"}));
  EXPECT_EQ(MakeInstance("ANGLE_DIRECTION_REFERENCE", "AP203_E2")->GetMemberNames(),
            (Names{"", "name", "description", "relating_representation_item",
                   "related_representation_item", "name"}));
}

TEST(Registration, AFactoryRegistersNothingAfterLoadingAndWithdrawsNothing) {
  const KivEntityRuntimeType* before = FindType("DATUM_SYSTEM", "AP242");

  AP242::AP242_Factory* factory = AP242::AP242_Factory::GetInstance();
  ASSERT_NE(factory, nullptr);
  EXPECT_EQ(AP242::AP242_Factory::GetInstance(), factory);
  // The copy's destructor runs here. If it withdrew the schema's types, the lookup below would no
  // longer find the same record.
  delete new AP242::AP242_Factory(*factory);

  EXPECT_EQ(FindType("DATUM_SYSTEM", "AP242"), before);
}

}  // namespace
}  // namespace KIV_BASE

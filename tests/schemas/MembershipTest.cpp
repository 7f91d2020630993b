/*
 * Checks how the Is... functions of select types decide which of their alternatives is held. For
 * entity alternatives the answer comes from the instance that the link leads to in a given
 * population. For other alternatives it comes from the type names added to the value.
 */
#include <KivAP/AP242.h>
#include <KivAP/CONFIG_CONTROL_DESIGN.h>

#include "support/Support.h"

namespace {

TEST(Membership, AnEntityTypeIsToldByTheLinkedInstanceOrAnAncestorOfIt) {
  KIV_BASE::KivObjectAdmin population;
  population.Create("CHANGE_REQUEST", "CONFIG_CONTROL_DESIGN", 1);
  population.Create("PRODUCT_DEFINITION_WITH_ASSOCIATED_DOCUMENTS", "CONFIG_CONTROL_DESIGN", 2);
  CONFIG_CONTROL_DESIGN::APPROVED_ITEM item;

  item.SetKivLink(1);
  EXPECT_TRUE(item.IsCHANGE_REQUEST(&population));
  EXPECT_FALSE(item.IsCHANGE(&population));

  item.SetKivLink(2);
  // #2 is of a subtype, and its ancestor PRODUCT_DEFINITION is enough for a match.
  EXPECT_TRUE(item.IsPRODUCT_DEFINITION(&population));
  EXPECT_FALSE(item.IsCHANGE_REQUEST(&population));
}

TEST(Membership, AnEntityTypeIsNotHeldWithoutAnInstanceToLookAt) {
  KIV_BASE::KivObjectAdmin population;
  population.Create("CHANGE", "CONFIG_CONTROL_DESIGN", 1);
  CONFIG_CONTROL_DESIGN::APPROVED_ITEM item;

  // The cases are, in order, no value, no population, a link to a number that does not exist, and
  // an integer. In the last one the type name CHANGE does not help, since a name is no evidence
  // for an entity type.
  EXPECT_FALSE(item.IsCHANGE(&population));
  item.SetKivLink(1);
  EXPECT_FALSE(item.IsCHANGE(nullptr));
  item.SetKivLink(2);
  EXPECT_FALSE(item.IsCHANGE(&population));
  item.SetKivInteger(1);
  item.AddKivSelectTypeName("CHANGE");
  EXPECT_FALSE(item.IsCHANGE(&population));
}

TEST(Membership, AnyOtherTypeIsToldByTheTypeNames) {
  CONFIG_CONTROL_DESIGN::MEASURE_VALUE value;
  value.SetKivReal(2.5);
  // The real value alone does not tell which measure is meant, so the answer is false until a type
  // name is added.
  EXPECT_FALSE(value.IsPOSITIVE_LENGTH_MEASURE());

  value.AddKivSelectTypeName("POSITIVE_LENGTH_MEASURE");
  EXPECT_TRUE(value.IsPOSITIVE_LENGTH_MEASURE());
  EXPECT_FALSE(value.IsLENGTH_MEASURE());

  AP242::BOOLEAN_OPERAND operand;  // CSG_PRIMITIVE is a select within the select.
  operand.AddKivSelectTypeName("OUTER");
  operand.AddKivSelectTypeName("CSG_PRIMITIVE");
  // The match is with the second of the two names, so the whole list counts and not just its first
  // element.
  EXPECT_TRUE(operand.IsCSG_PRIMITIVE());
}

}  // namespace

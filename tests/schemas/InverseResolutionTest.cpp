/*
 * Fills a small population with instances that refer to each other by number, lets a schema's
 * utility resolve the inverse relations, and compares the inverse attributes as text. Control goes
 * from the fixture, which creates instances and hands out single attributes by index, to
 * ResolveInverseRelations, which writes the referring instances into the inverse aggregates. Links
 * must be set before that call, because the inverse side is only filled during it. The expected
 * strings fix the order, the repetitions and the cases that must leave an attribute unset, shown
 * as "$".
 */
#include <KivAP/AP203_E2.h>
#include <KivAP/AP242_Utility.h>
#include <KivAP/CONFIG_CONTROL_DESIGN_Utility.h>

#include "support/Support.h"

namespace KIV_BASE {
namespace {

class InverseResolution : public testing::Test {
 protected:
  /// Creates an instance and gives one of its attributes.
  KivAttribute* Add(int number, const char* schema, const char* entity, int index) {
    // The attribute is part of the created instance, and the number is what a KivLink in another
    // instance refers to.
    return population.Create(entity, schema, number)->GetMember(index);
  }

  static void AddLinks(KivAttribute* aggregate, std::initializer_list<int> numbers) {
    for (const int number : numbers) {
      aggregate->AddValue(new KivLink(number));
    }
  }

  KivObjectAdmin population;
};

TEST_F(InverseResolution, LinksACompartmentToItsSystemsOncePerReferenceAndCall) {
  const KivAttribute* first = Add(1, "AP242", "DATUM_REFERENCE_COMPARTMENT", 6);
  const KivAttribute* second = Add(2, "AP242", "DATUM_REFERENCE_COMPARTMENT", 6);
  AddLinks(Add(30, "AP242", "DATUM_SYSTEM", 4), {1, 2, 1});
  AddLinks(Add(20, "AP242", "DATUM_SYSTEM", 4), {1});

  AP242::AP242_Utility utility;
  // #30 names #1 twice and #2 once, so it appears twice in the first result and once in the
  // second. #20 follows #30 because it was created later, although its number is lower.
  utility.ResolveInverseRelations(&population);
  EXPECT_EQ(first->ToString(), "(#30,#30,#20)");
  EXPECT_EQ(second->ToString(), "(#30)");

  // A further call appends to what is there instead of starting afresh, so the single #30 becomes
  // two.
  utility.ResolveInverseRelations(&population);
  EXPECT_EQ(second->ToString(), "(#30,#30)");
}

TEST_F(InverseResolution, LinksKinematicsRelationByRelationAndEachSubtypeOnce) {
  const KivAttribute* inverse = Add(1, "AP242", "PRODUCT_DEFINITION_KINEMATICS", 3);
  Add(2, "AP242", "KINEMATIC_PROPERTY_MECHANISM_REPRESENTATION", 0)->SetKivLink(1);
  Add(3, "AP242", "KINEMATIC_PROPERTY_TOPOLOGY_REPRESENTATION", 0)->SetKivLink(1);
  Add(4, "AP242", "KINEMATIC_PROPERTY_DEFINITION_REPRESENTATION", 0)->SetKivLink(1);

  // #4 comes first although it was created last, so the result is ordered by relation and not by
  // creation or number. Each of the three instances appears once.
  AP242::AP242_Utility().ResolveInverseRelations(&population);
  EXPECT_EQ(inverse->ToString(), "(#4,#3,#2)");
}

TEST_F(InverseResolution, PassesOverWhatLeadsToNoTargetAndGoesOn) {
  const KivAttribute* owner = Add(1, "AP242", "DATUM_REFERENCE_COMPARTMENT", 6);
  const KivAttribute* relation = Add(2, "AP242", "PRODUCT_DEFINITION_KINEMATICS", 3);
  // #10 to #12 show an aggregate never set, one omitted and one set but empty. None of them may
  // stop the run before #13 is reached.
  Add(10, "AP242", "DATUM_SYSTEM", 4);
  Add(11, "AP242", "DATUM_SYSTEM", 4)->SetOmitted();
  dynamic_cast<KivAggregation&>(*Add(12, "AP242", "DATUM_SYSTEM", 4)).SetEmpty();
  KivAttribute* mixed = Add(13, "AP242", "DATUM_SYSTEM", 4);
  mixed->AddValue(new KivLink);
  mixed->AddValue(new KivString);
  // After an unset link and a string, 99 names no instance and 2 names one of another type. Only
  // the last link, to #1, yields an entry.
  AddLinks(mixed, {99, 2, 1});
  Add(20, "AP242", "KINEMATIC_PROPERTY_DEFINITION_REPRESENTATION", 0);
  Add(21, "AP242", "KINEMATIC_PROPERTY_DEFINITION_REPRESENTATION", 0)->SetKivLink(99);
  // #1 exists but is a compartment, not a PRODUCT_DEFINITION_KINEMATICS, so this link must leave
  // both inverse attributes alone.
  Add(22, "AP242", "KINEMATIC_PROPERTY_DEFINITION_REPRESENTATION", 0)->SetKivLink(1);
  KivObjectAdmin other;
  // This #30 refers to number 1 in another population, so it must not show up at the #1 of the
  // population being resolved.
  AddLinks(other.Create("DATUM_SYSTEM", "AP242", 30)->GetMember(4), {1});

  AP242::AP242_Utility().ResolveInverseRelations(&population);
  EXPECT_EQ(owner->ToString(), "(#13)");
  EXPECT_EQ(relation->ToString(), "$");
}

TEST_F(InverseResolution, AP203E2FollowsLinksAndSelectsThatHoldOne) {
  const KivAttribute* language = Add(1, "AP203_E2", "MULTI_LANGUAGE_ATTRIBUTE_ASSIGNMENT", 4);
  const KivAttribute* source =
      Add(2, "AP203_E2", "EXTERNALLY_DEFINED_PICTURE_REPRESENTATION_ITEM", 2);
  // Both numbers exist, but #2 is no target of this relation and gets no #20. The reverse holds
  // for #40 below, which reaches #2 and not #1.
  AddLinks(Add(20, "AP203_E2", "ATTRIBUTE_LANGUAGE_ASSIGNMENT", 3), {1, 2});
  auto* item = new AP203_E2::ATTRIBUTE_LANGUAGE_ITEM;
  item->SetKivLink(1);
  Add(30, "AP203_E2", "ATTRIBUTE_LANGUAGE_ASSIGNMENT", 3)->AddValue(item);
  AddLinks(Add(40, "AP203_E2", "APPLIED_EXTERNAL_IDENTIFICATION_ASSIGNMENT", 3), {1, 2});

  AP203_E2::AP203_E2_Utility().ResolveInverseRelations(&population);
  EXPECT_EQ(language->ToString(), "(#20,#30)");
  EXPECT_EQ(source->ToString(), "(#40)");
}

TEST_F(InverseResolution, AUtilityResolvesOnlyTheRelationsOfItsOwnSchema) {
  const KivAttribute* language = Add(1, "AP242", "MULTI_LANGUAGE_ATTRIBUTE_ASSIGNMENT", 4);
  AddLinks(Add(2, "AP242", "ATTRIBUTE_LANGUAGE_ASSIGNMENT", 3), {1});
  const KivAttribute* elements = Add(3, "CONFIG_CONTROL_DESIGN", "APPLICATION_CONTEXT", 1);
  Add(4, "CONFIG_CONTROL_DESIGN", "APPLICATION_CONTEXT_ELEMENT", 1)->SetKivLink(3);

  // The AP242 instances have the entity names of a relation that AP203_E2 resolves in the test
  // above, yet its utility must leave them unset. The other two utilities fill neither attribute
  // either, even though both links lead to existing instances.
  AP203_E2::AP203_E2_Utility().ResolveInverseRelations(&population);
  AP242::AP242_Utility().ResolveInverseRelations(&population);
  CONFIG_CONTROL_DESIGN::CONFIG_CONTROL_DESIGN_Utility().ResolveInverseRelations(&population);
  EXPECT_EQ(language->ToString(), "$");
  EXPECT_EQ(elements->ToString(), "$");
}

}  // namespace
}  // namespace KIV_BASE

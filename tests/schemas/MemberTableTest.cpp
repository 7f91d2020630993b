// The classes that show the rules of the member table, each with its entries written out.

#include <KivAP/AP203_E2.h>
#include <KivAP/AP242.h>
#include <KivAP/AUTOMOTIVE_DESIGN.h>

#include <type_traits>

#include "support/Support.h"

namespace {

namespace IR = STEP_IR_AIC;

// Holds one instance at a time and compares its table with the addresses of its C++ members.
// Comparing addresses tells attributes of the same name apart when they come from different
// ancestors.
class MemberTable : public testing::Test {
 protected:
  template <typename Class>
  Class& Make(const char* name, const char* schema = "AP242") {
    // The reference returned below points into the instance held here, so a second Make replaces
    // that instance and earlier references must not be used afterwards. A class that does not
    // match the name makes the dynamic_cast throw std::bad_cast.
    entity_ = MakeInstance(name, schema);
    return dynamic_cast<Class&>(*entity_);
  }

  void ExpectEntries(const std::vector<const KIV_BASE::KivAttribute*>& expected) {
    int index = 0;
    for (const KIV_BASE::KivAttribute* attribute : expected) {
      EXPECT_EQ(entity_->GetMember(index), attribute) << "entry " << index;
      ++index;
    }
    // The index is now one past the last expected entry. Null here shows that the list is complete
    // and not merely a matching beginning.
    EXPECT_EQ(entity_->GetMember(index), nullptr);
  }

 private:
  KIV_BASE::KivEntityPtr entity_;
};

TEST_F(MemberTable, ARedeclarationTakesTheInheritedPlaceWithItsOwnClass) {
  auto& e = Make<AP242::ABRUPT_CHANGE_OF_SURFACE_NORMAL>("ABRUPT_CHANGE_OF_SURFACE_NORMAL");
  // One entry is inherited unchanged and three belong to the class itself. The redeclared
  // assessment_specification stands at index 1, and its inherited counterpart has no second entry.
  ExpectEntries({&e.IR::REPRESENTATION_ITEM::name, &e.assessment_specification,
                 &e.small_vector_tolerance, &e.test_point_distance_tolerance});
  // The unqualified name finds the member of the most derived class, so this checks the type of
  // the redeclaration at compile time.
  static_assert(std::is_same_v<decltype(e.assessment_specification), KIV_BASE::KivLink>);
}

TEST_F(MemberTable, ARedeclarationCanStandBetweenInheritedEntries) {
  auto& e = Make<AP242::COMPONENT_FEATURE>("COMPONENT_FEATURE");
  // The redeclared of_shape keeps index 2, before the inherited product_definitional, instead of
  // moving to the end.
  ExpectEntries({&e.name, &e.description, &e.of_shape, &e.product_definitional});
  // Looking up by name must also avoid the SHAPE_ASPECT attribute, which still exists in the
  // object but is hidden by the redeclaration.
  EXPECT_NE(e.GetMember("of_shape"), &e.IR::SHAPE_ASPECT::of_shape);
}

TEST_F(MemberTable, AttributesOfOneNameFromSeveralSupertypesAllKeepTheirEntries) {
  using Relationship = AP242::PRODUCT_DEFINITION_RELATIONSHIP;
  auto& e = Make<AP242::MATED_PART_RELATIONSHIP>("MATED_PART_RELATIONSHIP");
  // The names "name" and "description" each occur four times, once for each supertype that brings
  // them. Nothing is merged by name, which gives 3 + 3 + 5 + 4 inherited entries and then items at
  // index 15.
  ExpectEntries({&e.IR::GROUP::name, &e.IR::GROUP::description, &e.assigned_group,
                 &e.IR::PROPERTY_DEFINITION::name, &e.IR::PROPERTY_DEFINITION::description,
                 &e.definition, &e.Relationship::id, &e.Relationship::name,
                 &e.Relationship::description, &e.relating_product_definition,
                 &e.related_product_definition, &e.IR::SHAPE_ASPECT::name,
                 &e.IR::SHAPE_ASPECT::description, &e.of_shape, &e.product_definitional, &e.items});
}

TEST_F(MemberTable, AnInheritedInverseComesAfterEveryExplicitEntry) {
  auto& e = Make<AP242::LOW_ORDER_KINEMATIC_PAIR_WITH_RANGE>("LOW_ORDER_KINEMATIC_PAIR_WITH_RANGE");
  // Indices 0 to 11 are inherited and 12 to 23 are the limits the class adds. The inverse
  // attribute follows at 24, so attributes added by a subtype push an inherited inverse further
  // back.
  ExpectEntries({&e.IR::REPRESENTATION_ITEM::name,
                 &e.IR::ITEM_DEFINED_TRANSFORMATION::name,
                 &e.description,
                 &e.AP242::KINEMATIC_PAIR::transform_item_1,
                 &e.AP242::KINEMATIC_PAIR::transform_item_2,
                 &e.joint,
                 &e.t_x,
                 &e.t_y,
                 &e.t_z,
                 &e.r_x,
                 &e.r_y,
                 &e.r_z,
                 &e.lower_limit_actual_rotation_x,
                 &e.upper_limit_actual_rotation_x,
                 &e.lower_limit_actual_rotation_y,
                 &e.upper_limit_actual_rotation_y,
                 &e.lower_limit_actual_rotation_z,
                 &e.upper_limit_actual_rotation_z,
                 &e.lower_limit_actual_translation_x,
                 &e.upper_limit_actual_translation_x,
                 &e.lower_limit_actual_translation_y,
                 &e.upper_limit_actual_translation_y,
                 &e.lower_limit_actual_translation_z,
                 &e.upper_limit_actual_translation_z,
                 &e.link_representation_associations});
  static_assert(std::is_same_v<decltype(e.transform_item_1), IR::RIGID_PLACEMENT>);
}

TEST_F(MemberTable, AnAncestorNamedLikeAnEarlierOneAddsNoEntries) {
  using Usage = AP242::ITEM_IDENTIFIED_REPRESENTATION_USAGE;
  using Geometric = AP242::GEOMETRIC_ITEM_SPECIFIC_USAGE;
  auto& e = Make<AP242::CHAIN_BASED_GEOMETRIC_ITEM_SPECIFIC_USAGE>(
      "CHAIN_BASED_GEOMETRIC_ITEM_SPECIFIC_USAGE");
  // STEP_IR_AIC has an ITEM_IDENTIFIED_REPRESENTATION_USAGE as well, and it is also an ancestor.
  // The AP242 class of that name comes earlier and supplies the entries, so the table has seven
  // and not a second set from the resource class.
  ExpectEntries({&e.Usage::name, &e.Usage::description, &e.Geometric::definition,
                 &e.Geometric::used_representation, &e.Geometric::identified_item, &e.nodes,
                 &e.undirected_link});
}

TEST_F(MemberTable, InADiamondTheMostDerivedRedeclarationWinsOnTheSecondBranchToo) {
  auto& e =
      Make<AP242::FIXED_CONSTITUENT_ASSEMBLY_CONSTRAINT>("FIXED_CONSTITUENT_ASSEMBLY_CONSTRAINT");
  // The shared ancestor is reached along two branches. Index 2 must hold the constrained_elements
  // of FIXED_ELEMENT_GEOMETRIC_CONSTRAINT, and the other branch must neither put the less derived
  // attribute back nor add another entry.
  ExpectEntries({&e.name, &e.description,
                 &e.IR::FIXED_ELEMENT_GEOMETRIC_CONSTRAINT::constrained_elements,
                 &e.IR::EXPLICIT_GEOMETRIC_CONSTRAINT::reference_elements, &e.fixed_constituent});
}

TEST_F(MemberTable, AResourceAncestorIsNotTakenForTheSchemasClassOfItsName) {
  auto& e = Make<AP242::HOMOKINETIC_PAIR>("HOMOKINETIC_PAIR");
  // The joint entry is qualified with the resource namespace because this pair descends from
  // STEP_IR_AIC::KINEMATIC_PAIR. The static_assert below rules out the AP242 class of the same
  // name as a base.
  ExpectEntries({&e.name, &e.description, &e.transform_item_1, &e.transform_item_2,
                 &e.IR::KINEMATIC_PAIR::joint, &e.input_skew_angle});
  static_assert(!std::is_base_of_v<AP242::KINEMATIC_PAIR, AP242::HOMOKINETIC_PAIR>);
}

TEST_F(MemberTable, TheOrderInWhichRedeclarationsAreWrittenDoesNotMatter) {
  using Relationship = IR::REPRESENTATION_ITEM_RELATIONSHIP;
  auto& e = Make<AP203_E2::ANGLE_DIRECTION_REFERENCE>("ANGLE_DIRECTION_REFERENCE", "AP203_E2");
  // The relationship's entries come first and the name from REPRESENTATION_ITEM last, so "name"
  // stands at both index 0 and index 4.
  ExpectEntries({&e.Relationship::name, &e.description, &e.relating_representation_item,
                 &e.related_representation_item, &e.IR::REPRESENTATION_ITEM::name});

  // This releases the instance behind e, which is why e is no longer used below.
  auto& map = Make<AUTOMOTIVE_DESIGN::SYMBOL_REPRESENTATION_MAP>("SYMBOL_REPRESENTATION_MAP",
                                                                 "AUTOMOTIVE_DESIGN");
  // The two explicit entries keep their places, and the inverse map_usage follows them.
  ExpectEntries({&map.mapping_origin, &map.mapped_representation, &map.map_usage});
}

TEST_F(MemberTable, TheAttributeNamedByAKeywordKeepsItsNameAtRunTime) {
  auto& e = Make<AP242::BOOLEAN_RESULT_2D>("BOOLEAN_RESULT_2D");
  // A C++ member cannot be called operator, hence the trailing underscore. Lookup at run time
  // still takes the name without it.
  EXPECT_EQ(e.GetMember("operator"), &e.operator_);
}

}  // namespace

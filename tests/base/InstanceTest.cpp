/*
 * Checks how an instance finds its attributes, and what becomes of its class, number and
 * population when it is sliced, assigned to or derived from by a host program. A sliced copy takes
 * over the number but does not join the population, while an assignment carries over attribute
 * values alone.
 */
#include <KivAP/AP242.h>

#include "support/Support.h"

namespace KIV_BASE {
namespace {

TEST(Instance, FindsTheFirstAttributeOfAName) {
  const KivEntityPtr variable = MakeInstance("ABSTRACT_VARIABLE", "AP242");

  EXPECT_EQ(variable->GetMember("name"), variable->GetMember(0));
  EXPECT_EQ(variable->GetMember("definition"), variable->GetMember(2));
  EXPECT_EQ(variable->GetMember("context_of_items"), variable->GetMember(7));
  for (const char* unknown : {"", "NAME", "colour"}) {
    EXPECT_EQ(variable->GetMember(unknown), nullptr) << unknown;
  }
}

TEST(Instance, ACopySlicedFromASubtypeAnswersForItsOwnClass) {
  KivObjectAdmin population;
  auto& system = dynamic_cast<AP242::DATUM_SYSTEM&>(*population.Create("DATUM_SYSTEM", "AP242", 4));
  system.GetMember("name")->SetKivString("A");

  const KivEntityPtr sliced(new STEP_IR_AIC::SHAPE_ASPECT(system));

  EXPECT_EQ(sliced->GetKivClassName(), "STEP_IR_AIC::SHAPE_ASPECT");
  EXPECT_EQ(sliced->ToString(), "#4=SHAPE_ASPECT('A',$,$,$);");
  EXPECT_EQ(sliced->GetMember("constituents"), nullptr);

  // The copy is also number 4 but no member of the population, so renumbering it must leave the
  // entry for 4 alone and add none for 5.
  sliced->SetEntityNumber(5);
  EXPECT_EQ(population.GetEntityByNumber(4), &system);
  EXPECT_EQ(population.GetEntityByNumber(5), nullptr);
}

TEST(Instance, AssignmentLeavesClassNumberAndPopulationAlone) {
  KivObjectAdmin sources;
  auto& system = dynamic_cast<AP242::DATUM_SYSTEM&>(*sources.Create("DATUM_SYSTEM", "AP242", 1));
  system.name.SetKivString("A");
  KivObjectAdmin targets;
  auto& aspect =
      dynamic_cast<STEP_IR_AIC::SHAPE_ASPECT&>(*targets.Create("SHAPE_ASPECT", "AP242", 2));
  // Overwritten by the source's missing description, hence the $ in second place below.
  aspect.description.SetKivString("goes");

  aspect = system;

  EXPECT_EQ(aspect.ToString(), "#2=SHAPE_ASPECT('A',$,$,$);");
  // The lookup in targets follows the new number only if aspect still belongs to that population.
  // Number 1 is in use in sources, where it would be refused.
  aspect.SetEntityNumber(1);
  EXPECT_EQ(targets.GetEntityByNumber(1), &aspect);
}

// Only libstdc++ tells the bases of a class at run time.
#ifdef __GLIBCXX__
struct HostSystem : AP242::DATUM_SYSTEM {};

TEST(Instance, AHostsDerivedClassAnswersForTheEntityClass) {
  HostSystem system;

  EXPECT_EQ(system.GetKivClassName(), "AP242::DATUM_SYSTEM");
  EXPECT_EQ(system.GetMember("constituents"), &system.constituents);
}

struct NamedAspect : virtual STEP_IR_AIC::SHAPE_ASPECT {
  // GetMember runs while the object is still only a NamedAspect. A class remembered from here
  // would give the finished NamedSystem four attributes instead of the five of DATUM_SYSTEM.
  NamedAspect() { GetMember("name")->SetKivString("A"); }
};
struct NamedSystem : NamedAspect, AP242::DATUM_SYSTEM {};

TEST(Instance, AQuestionDuringConstructionDoesNotSettleItsClass) {
  EXPECT_EQ(NamedSystem().ToString(), "#0=DATUM_SYSTEM('A',$,$,$,$);");
}
#endif

}  // namespace

// Stands outside the unnamed namespace, so its name in the messages is plainly
// KIV_BASE::Unregistered.
struct Unregistered : KivExternalMappingEntity {
  KivAttribute* GetMember(int /*index*/) override { return nullptr; }
};

TEST(Instance, OfAnUnregisteredClassRefusesWhatNeedsARecordAndCanStillBeVisited) {
  Unregistered entity;
  EXPECT_EQ(Refusal([&] { entity.ToString(); }),
            "KIV_BASE::Unregistered is not a registered entity class");

  const CapturedLog log;
  AP242::AP242_Visitor visitor;
  entity.Accept(&visitor);
  EXPECT_EQ(log.Text(), "warning: #0 KIV_BASE::Unregistered: not implemented so far\n");
}

}  // namespace KIV_BASE

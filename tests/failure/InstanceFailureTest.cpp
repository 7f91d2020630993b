/*
 * Checks that creating, copying, assigning and linking leak nothing when an allocation fails, and
 * leave a state from which the work can be repeated. ForEachAllocation lets allocation 1, 2 and so
 * on fail until an attempt succeeds, and compares the live blocks before and after each. Within an
 * attempt only the operation under test runs inside FailsAtAllocation, while preparation and
 * checks run outside it. What an attempt allocates has to be freed before it returns, or it counts
 * as a leak.
 */
#include <KivAP/AP242.h>

#include "failure/FailingAllocator.h"
#include "support/Support.h"

namespace KIV_BASE {
namespace {

/// Calls `attempt` with 1, 2, ... until it reports no failure, and expects it to leave nothing
/// allocated. Gives the number of allocations that the work needs.
int ForEachAllocation(const std::function<bool(int)>& attempt) {
  // Work that needs three allocations fails for n = 1 to 3 and succeeds for n = 4, which gives 3.
  for (int n = 1;; ++n) {
    const long before = LiveAllocations();
    const bool failed = attempt(n);
    EXPECT_EQ(LiveAllocations(), before) << "with allocation " << n << " failing";
    if (!failed) {
      return n - 1;
    }
  }
}

TEST(AllocationFailure, NewNeedsOneAllocationForEveryType) {
  for (const auto* type : KivRuntimeRegistry::GetInstance()->GetEntityRuntimeTypes()) {
    if (type->GetSchemaName() != "FAILING") {
      const std::function<void()> create = [&] { type->CreateInstance(); };
      // The single allocation is the object itself, so attributes without a value must not
      // allocate.
      ASSERT_EQ(ForEachAllocation([&](int n) { return FailsAtAllocation(n, create); }), 1)
          << type->GetQualifiedName();
    }
  }
}

class FilledInstance : public testing::Test {
 protected:
  using Class = AP242::DATUM_REFERENCE_COMPARTMENT;

  // Every kind of attribute that allocates.
  FilledInstance() {
    source.name.SetKivString("too long for a string's own buffer");
    source.of_shape.SetKivString("0FF");
    source.base.AddKivSelectTypeName("COMMON_DATUM_LIST");
    source.base.AddValue(new KivLink(1));
    auto* modifier = new AP242::SIMPLE_DATUM_REFERENCE_MODIFIER;
    modifier->SetKivEnumeration("MAXIMUM_MATERIAL_REQUIREMENT");
    source.modifiers.AddValue(modifier);
    // Puts a list within a select within a list, so a copy has to go several levels deep. The
    // release hands the clone over to the aggregate.
    source.modifiers.AddValue(source.base.Clone().release());
  }

  static constexpr const char* kText =
      "#0=DATUM_REFERENCE_COMPARTMENT('too long for a string''s own buffer',$,\"0FF\",$,"
      "COMMON_DATUM_LIST((#1)),(.MAXIMUM_MATERIAL_REQUIREMENT.,COMMON_DATUM_LIST((#1))));";

  // Has to be declared before source, which refers to the object it owns; members are initialised
  // in order of declaration, and both before the constructor's body fills the instance.
  KivEntityPtr owner = MakeInstance("DATUM_REFERENCE_COMPARTMENT", "AP242");
  Class& source = dynamic_cast<Class&>(*owner);
};

TEST_F(FilledInstance, AFailedCopyLeaksNothing) {
  const int needed = ForEachAllocation([&](int n) {
    KivEntityPtr copy;
    const bool failed = FailsAtAllocation(n, [&] { copy.reset(new Class(source)); });
    // After a failure there is no copy to look at, so the source is checked for damage instead.
    EXPECT_EQ((failed ? owner : copy)->ToString(), kText);
    return failed;
  });
  // Guards against a run that passes because hardly any allocation was made to fail.
  EXPECT_GT(needed, 10);
}

TEST_F(FilledInstance, AFailedAssignmentCanBeRepeated) {
  const int needed = ForEachAllocation([&](int n) {
    const KivEntityPtr target = MakeInstance("DATUM_REFERENCE_COMPARTMENT", "AP242");
    const auto assign = [&] { dynamic_cast<Class&>(*target) = source; };
    const bool failed = FailsAtAllocation(n, assign);
    // A failed assignment may leave the target partly assigned. It must not pass for complete, and
    // the second assignment has to finish it.
    EXPECT_EQ(target->ToString() == kText, !failed);
    assign();
    EXPECT_EQ(target->ToString(), kText);
    return failed;
  });
  EXPECT_GT(needed, 10);
}

TEST(AllocationFailure, AddValueOwnsItsArgumentAndChangesNothing) {
  const std::vector<std::shared_ptr<KivAttribute>> kinds = {std::make_shared<KivAggregation>(),
                                                            std::make_shared<KivSelect>()};
  for (const auto& fresh : kinds) {
    const int needed = ForEachAllocation([&](int n) {
      const auto attribute = fresh->Clone();
      // The failure can strike the new link itself or AddValue after it was handed the link, which
      // then has to free it.
      const bool failed = FailsAtAllocation(n, [&] { attribute->AddValue(new KivLink(1)); });
      // An attribute that failed to take its first element is still not provided, and not an empty
      // list, which would be written as ().
      EXPECT_EQ(attribute->ToString(), failed ? "$" : "(#1)");
      return failed;
    });
    EXPECT_GT(needed, 1);
  }
}

TEST(AllocationFailure, AFailedCreateLeavesThePopulationAsItWas) {
  const int needed = ForEachAllocation([](int n) {
    KivObjectAdmin population;
    KivEntity* first = population.Create("GROUP", "AP242", 1);
    const auto create = [&] { population.Create("DATUM_SYSTEM", "AP242", 2); };
    const KivEntityRuntimeType* type = FindType("DATUM_SYSTEM", "AP242");

    const bool failed = FailsAtAllocation(n, create);
    if (failed) {
      EXPECT_EQ(population.GetEntities(), std::vector{first});
      EXPECT_EQ(population.GetEntityByNumber(2), nullptr);
      // The first instance is of another type, so this list did not exist before and must be
      // absent again, not merely empty.
      EXPECT_EQ(type->GetInstanceList(population.GetAdminNumber()), nullptr);
      // Succeeds only if the failed attempt has not kept number 2 in use.
      create();
    }
    EXPECT_EQ(*type->GetInstanceList(population.GetAdminNumber()),
              std::list{population.GetEntityByNumber(2)});
    return failed;
  });
  EXPECT_GT(needed, 1);
}

TEST(AllocationFailure, AFailedResolutionKeepsTheLinksMadeBeforeIt) {
  // The owner's text with none, one or both links made. A failure at a later allocation gets at
  // least as far as one before it, so the stage never goes back.
  const Names stages = {"$", "(#2)", "(#2,#3)"};
  std::size_t stage = 0;
  ForEachAllocation([&](int n) {
    KivObjectAdmin population;
    KivAttribute* owner =
        population.Create("DATUM_REFERENCE_COMPARTMENT", "AP242", 1)->GetMember("owner");
    for (const int number : {2, 3}) {
      // Member 4 is the list of constituents. Both systems name #1 in it, so the inverse attribute
      // of #1 has to end up with #2 and #3.
      population.Create("DATUM_SYSTEM", "AP242", number)->GetMember(4)->AddValue(new KivLink(1));
    }
    AP242::AP242_Utility utility;

    const bool failed = FailsAtAllocation(n, [&] { utility.ResolveInverseRelations(&population); });
    // Moves on by one stage at most, so a text that skipped a stage or fits none fails the check
    // below.
    stage += owner->ToString() != stages.at(stage) ? 1 : 0;
    EXPECT_EQ(owner->ToString(), stages.at(stage));

    // Lets the repeated resolution start without the links that the first one made.
    owner->SetNotProvided();
    utility.ResolveInverseRelations(&population);
    EXPECT_EQ(owner->ToString(), "(#2,#3)");
    return failed;
  });
  // As stages pass one at a time, reaching the last one proves that a failure with just the first
  // link made was seen too.
  EXPECT_EQ(stage, 2U);
}

}  // namespace
}  // namespace KIV_BASE

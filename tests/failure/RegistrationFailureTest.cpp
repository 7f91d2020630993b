/*
 * Makes registration run out of memory at its first allocation, then at its second and so on until
 * a run completes, and checks after each failure that the state from before still holds. One test
 * repeats the registration of a whole schema through GetInstance, after putting two private
 * statics of the factory back to their uncreated values. The other registers single rows through a
 * factory of its own. In both, the loop ends with the first run that succeeds, so the checks below
 * the loop see what that run registered.
 */
#include <KivAP/CONFIG_CONTROL_DESIGN_Factory.h>

#include "Registration.h"
#include "failure/FailingAllocator.h"
#include "support/Support.h"

namespace {

using Factory = CONFIG_CONTROL_DESIGN::CONFIG_CONTROL_DESIGN_Factory;

// Loading has created the factory, and only its private statics can make it uncreated again. The
// arguments of an explicit instantiation are the one place where C++ checks no access.
Factory*& Instance();
bool& IsInstanceCreated();

// Instantiating the template defines its friends, so the explicit instantiation below gives the
// two functions declared above their bodies, bound to the private statics.
template <Factory** InstancePointer, bool* Flag>
struct FactoryStatics {
  friend Factory*& Instance() { return *InstancePointer; }
  friend bool& IsInstanceCreated() { return *Flag; }
};
template struct FactoryStatics<&Factory::instance, &Factory::isInstanceCreated>;

TEST(RegistrationFailure, LeavesTheFactoryUncreatedAndCanBeRunAgain) {
  const KIV_BASE::KivEntityRuntimeType* before = FindType("START_WORK", "CONFIG_CONTROL_DESIGN");
  Instance() = nullptr;
  IsInstanceCreated() = false;

  int n = 1;
  for (; FailsAtAllocation(n, Factory::GetInstance); ++n) {
    ASSERT_EQ(Instance(), nullptr);
    ASSERT_FALSE(IsInstanceCreated());
    // The types registered at loading stay usable between attempts: the short name still creates a
    // START_WORK.
    ASSERT_EQ(MakeInstance("STRWRK", "CONFIG_CONTROL_DESIGN")->ToString(), "#0=START_WORK($,$);");
  }

  EXPECT_GT(n, 19 + 254);
  EXPECT_TRUE(IsInstanceCreated());
  EXPECT_EQ(Factory::GetInstance(), Instance());
  EXPECT_NE(FindType("START_WORK", "CONFIG_CONTROL_DESIGN"), before);
  EXPECT_EQ(
      KIV_BASE::KivRuntimeRegistry::GetInstance()->GetShortNames("CONFIG_CONTROL_DESIGN").size(),
      254U);
}

struct FailingFactory : KIV_BASE::KivObjectFactory {
  const KIV_AP::Registration registration{"FAILING", *this, &FailingFactory::Add};
};

void ExpectAllOrNothing(const char* name, const std::function<void()>& registerName) {
  const long before = LiveAllocations();
  int n = 1;
  for (; FailsAtAllocation(n, registerName); ++n) {
    // An equal count means that the failed attempt gave back all that it had allocated.
    EXPECT_EQ(LiveAllocations(), before) << name << " with allocation " << n << " failing";
    EXPECT_EQ(FindType(name, "FAILING"), nullptr);
  }
  EXPECT_GT(n, 1);
  EXPECT_EQ(FindType(name, "FAILING")->GetMemberNames(), (Names{"", "x"}));
}

TEST(RegistrationFailure, ReleasesAllThatWasBuiltForTheFailingRow) {
  // With 31 characters, the name exceeds the buffer that common std::string implementations keep
  // inside the object, so copying it allocates.
  constexpr const char* kName = "A_NAME_THAT_NEEDS_AN_ALLOCATION";
  const KIV_AP::EntityRow types[] = {
      {"FIRST", nullptr, 0, 0, 0, 9000, {"KIV_BASE::KivEntity"}, {""}, {""}},
      {kName, nullptr, 1, 0, 0, 9001, {"KIV_BASE::KivEntity"}, {""}, {"", "x"}}};
  const KIV_AP::ShortNameRow shortNames[] = {{"FIRST", "FRST"}, {kName, "ANTNAA"}};
  const FailingFactory factory;
  const KIV_AP::Registration& registration = factory.registration;

  // Not counted: the registry keeps the tables that it opens for a schema's first rows.
  registration.RegisterEntityTypes(std::span(types).first(1));
  registration.RegisterShortNames(std::span(shortNames).first(1));

  // The type goes first: ANTNAA is then looked up as its short name and must give the same member
  // names.
  ExpectAllOrNothing(kName, [&] { registration.RegisterEntityTypes(std::span(types).last(1)); });
  ExpectAllOrNothing("ANTNAA",
                     [&] { registration.RegisterShortNames(std::span(shortNames).last(1)); });
}

}  // namespace

/*
 * Checks the rules that a KivObjectAdmin keeps for its instances: numbers are unique and at least
 * 1, GetEntities follows the order of creation, and a type's instance lists are kept apart by
 * admin number. A refused Create or renumbering changes nothing. ListOf reads the lists through
 * the type's record, which gives a second view to compare with the population's own.
 */
#include <climits>
#include <list>
#include <thread>

#include "support/Support.h"

namespace KIV_BASE {
namespace {

// Null when that population has no instance of the type. The name has to be registered for AP242,
// as the result of FindType is used unchecked.
const std::list<KivEntity*>* ListOf(const char* name, unsigned adminNumber) {
  return FindType(name, "AP242")->GetInstanceList(adminNumber);
}

TEST(Population, FindsInstancesBySparseNumbersAndWalksThemInOrderOfCreation) {
  KivObjectAdmin population;
  // The highest number is created first, so order of creation and order of numbers differ.
  KivEntity* last = population.Create("DATUM_SYSTEM", "AP242", INT_MAX);
  KivEntity* first = population.Create("CHANGE", "CONFIG_CONTROL_DESIGN", 1);

  EXPECT_EQ(last->GetEntityNumber(), INT_MAX);
  EXPECT_EQ(population.GetEntityByNumber(INT_MAX), last);
  EXPECT_EQ(population.GetEntityByNumber(1), first);
  EXPECT_EQ(population.GetEntityByNumber(2), nullptr);
  EXPECT_EQ(population.GetEntities(), (std::vector{last, first}));
}

TEST(Population, RefusesMisuseAndLosesNothing) {
  KivObjectAdmin population;
  KivEntity* system = population.Create("DATUM_SYSTEM", "AP242", 1);

  EXPECT_EQ(Refusal([&] { population.Create("TEAPOT", "AP242", 2); }),
            "no entity type TEAPOT is registered for schema AP242");
  EXPECT_EQ(Refusal([&] { population.Create("DATUM_SYSTEM", "AP242", 0); }),
            "entity number 0 is below 1");
  EXPECT_EQ(Refusal([&] { population.Create("DATUM_SYSTEM", "AP242", 1); }),
            "entity number 1 is in use");

  EXPECT_EQ(population.GetEntities(), std::vector{system});
  EXPECT_EQ(population.GetEntityByNumber(1), system);
  // The type's list already exists here, so a Create that failed halfway would leave a second
  // entry in it.
  EXPECT_EQ(*ListOf("DATUM_SYSTEM", population.GetAdminNumber()), std::list{system});
}

TEST(Population, FollowsARenumbering) {
  KivObjectAdmin population;
  KivEntity* first = population.Create("DATUM_SYSTEM", "AP242", 1);
  KivEntity* second = population.Create("DATUM_SYSTEM", "AP242", 2);

  EXPECT_EQ(Refusal([&] { first->SetEntityNumber(2); }), "entity number 2 is in use");
  // An instance's own number is no conflict, though it is in use.
  first->SetEntityNumber(1);
  first->SetEntityNumber(3);

  EXPECT_EQ(population.GetEntityByNumber(1), nullptr);
  EXPECT_EQ(population.GetEntityByNumber(2), second);
  EXPECT_EQ(population.GetEntityByNumber(3), first);
}

TEST(Population, AnInstanceListHoldsExactlyItsTypeAndGoesWithThePopulation) {
  KivObjectAdmin other;
  KivEntity* foreign = other.Create("ABSTRACT_VARIABLE", "AP242", 1);
  unsigned adminNumber = 0;
  {
    KivObjectAdmin population;
    // Kept beyond the block, to ask for the list once its population is gone.
    adminNumber = population.GetAdminNumber();
    KivEntity* first = population.Create("ABSTRACT_VARIABLE", "AP242", 9);
    population.Create("ROW_VARIABLE", "AP242", 5);
    KivEntity* second = population.Create("ABSTRACT_VARIABLE", "AP242", 1);

    EXPECT_EQ(*ListOf("ABSTRACT_VARIABLE", adminNumber), (std::list{first, second}));
    EXPECT_EQ(ListOf("SCALAR_VARIABLE", adminNumber), nullptr);
  }
  EXPECT_EQ(ListOf("ABSTRACT_VARIABLE", adminNumber), nullptr);
  EXPECT_EQ(*ListOf("ABSTRACT_VARIABLE", other.GetAdminNumber()), std::list{foreign});
}

TEST(Population, EachThreadCanHaveItsOwn) {
  const auto work = [] {
    // Each round creates and destroys a population, so both threads keep adding and removing lists
    // at the same type record.
    for (int round = 0; round < 2000; ++round) {
      KivObjectAdmin population;
      KivEntity* system = population.Create("DATUM_SYSTEM", "AP242", 1);
      const auto* list = ListOf("DATUM_SYSTEM", population.GetAdminNumber());
      // A failed assertion returns from the lambda only, so the other thread is still joined.
      ASSERT_TRUE(list != nullptr && *list == std::list{system});
    }
  };
  std::thread other(work);
  work();
  other.join();
}

}  // namespace
}  // namespace KIV_BASE

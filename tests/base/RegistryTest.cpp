/*
 * Checks how a type is looked up by name and schema, and what a late or repeated registration does
 * to lookups and to existing instances. The registry is a single shared instance, so the tests
 * that add a Widget each do so under a schema name of their own.
 */
#include <list>

#include "support/Support.h"

namespace KIV_BASE {
namespace {

TEST(Registry, FindsATypeByNameOrShortNameAndFallsBackOnTheResources) {
  // DCMNT in AP242 ends at the class of STEP_IR_AIC, as does the full name DOCUMENT. The unknown
  // schema AP999 gets no such fallback, and upper and lower case are told apart.
  const struct {
    const char* name;
    const char* schema;
    const char* found;
  } cases[] = {
      {"START_WORK", "CONFIG_CONTROL_DESIGN", "CONFIG_CONTROL_DESIGN::START_WORK"},
      {"STRWRK", "CONFIG_CONTROL_DESIGN", "CONFIG_CONTROL_DESIGN::START_WORK"},
      // The schema's own class comes before the resources' class of the same name.
      {"DCMNT", "CONFIG_CONTROL_DESIGN", "CONFIG_CONTROL_DESIGN::DOCUMENT"},
      {"DCMNT", "AP242", "STEP_IR_AIC::DOCUMENT"},
      {"DOCUMENT", "AP242", "STEP_IR_AIC::DOCUMENT"},
      {"DOCUMENT", "STEP_IR_AIC", "STEP_IR_AIC::DOCUMENT"},
      {"DOCUMENT", "AP999", "nothing"},
      {"DATUM_SYSTEM", "AP203_E2", "nothing"},
      {"DTMSYS", "AP203_E2", "nothing"},
      {"datum_system", "AP242", "nothing"},
      {"ADVFC", "CONFIG_CONTROL_DESIGN", "nothing"},  // A short name whose type has no class.
      {"", "AP242", "nothing"},
  };
  for (const auto& [name, schema, found] : cases) {
    const KivEntityRuntimeType* type = FindType(name, schema);
    EXPECT_EQ(type != nullptr ? type->GetQualifiedName() : "nothing", found)
        << name << " in " << schema;
  }
}

// Each Version is a class of its own with type number 9000 + Version, so a test can tell which
// registration made an instance.
template <int Version>
class Widget : public KivEntity {
 public:
  static KivEntityRuntimeType* Register(const std::string& schema) {
    auto* record = new KivEntityRuntimeType(
        "WIDGET", schema, []() -> KivEntity* { return new Widget; }, 0, 0, 0, false,
        new Names{"KIV_BASE::KivEntity"}, new Names{""}, new Names{""}, 9000 + Version);
    KivRuntimeRegistry::GetInstance()->RegisterEntityRuntimeType(record, "");
    return record;
  }

  KivAttribute* GetMember(int /*index*/) override { return nullptr; }
  void Accept(KivEntityVisitor* /*visitor*/) override {}
};

TEST(Registry, KeepsAShortNameUntilItsTypeComes) {
  // No WIDGET exists in LATE yet, so the registry has to hold the short name until the next line.
  KivRuntimeRegistry::GetInstance()->RegisterAdditionalEntityNameForType("WIDGET", "LATE", "WDGT");
  const KivEntityRuntimeType* record = Widget<1>::Register("LATE");

  EXPECT_EQ(FindType("WDGT", "LATE"), record);
}

TEST(Registry, ASecondRegistrationTakesEffectAndWhatWasHandedOutStaysValid) {
  const KivEntityRuntimeType* first = Widget<1>::Register("TWICE");
  KivObjectAdmin population;
  KivEntity* before = population.Create("WIDGET", "TWICE", 1);
  // Taken before the second registration, to show that the pointer stays good and the list goes on
  // growing.
  const std::list<KivEntity*>* list = first->GetInstanceList(population.GetAdminNumber());

  const KivEntityRuntimeType* second = Widget<2>::Register("TWICE");
  KivEntity* after = population.Create("WIDGET", "TWICE", 2);

  EXPECT_EQ(FindType("WIDGET", "TWICE"), second);
  EXPECT_EQ(before->GetTypeNumberOfEntity(), 9001);
  EXPECT_NE(dynamic_cast<Widget<2>*>(after), nullptr);
  // Even the first record now creates the second class, while the instance made earlier keeps its
  // type number 9001.
  EXPECT_NE(dynamic_cast<Widget<2>*>(first->CreateInstance().get()), nullptr);
  EXPECT_EQ(second->GetInstanceList(population.GetAdminNumber()), list);
  EXPECT_EQ(*list, (std::list{before, after}));
}

}  // namespace
}  // namespace KIV_BASE

// What has to hold for every entity class of KivAP and KivIRAIC.

#include "schemas/EveryType.h"

#include <set>

#include "support/Support.h"

namespace KIV_BASE {
namespace {

// The shared STEP_IR_AIC types come first, followed by the four schemas in the order written here.
// Tests that loop over the result cover all five namespaces.
std::vector<TypeUnderTest> AllTypes() {
  std::vector<TypeUnderTest> all;
  for (const auto& types : {TypesOfSTEP_IR_AIC(), TypesOfCONFIG_CONTROL_DESIGN(), TypesOfAP203_E2(),
                            TypesOfAUTOMOTIVE_DESIGN(), TypesOfAP242()}) {
    all.insert(all.end(), types.begin(), types.end());
  }
  return all;
}

int EntryCount(const KivEntity& entity) {
  return entity.GetNofExplicitMembers() + entity.GetNofInverseMembers();
}

void ExpectSoundTable(KivEntity& entity, const TypeUnderTest& type) {
  EXPECT_EQ(entity.GetKivClassName(), std::string(type.schema) + "::" + type.name);
  // The name list is one longer than the table because an empty string stands at position 0. An
  // entity with one explicit and one inverse entry has three names.
  EXPECT_EQ(static_cast<int>(entity.GetMemberNames().size()), EntryCount(entity) + 1);

  // Casting to const void* with dynamic_cast yields the start of the complete object, wherever the
  // KivEntity part lies in it. The range check against type.size is only right from that address.
  const auto* begin = static_cast<const char*>(dynamic_cast<const void*>(&entity));
  std::set<const KivAttribute*> distinct;
  for (int index = 0; index < EntryCount(entity); ++index) {
    const KivAttribute* entry = entity.GetMember(index);
    const auto* address = reinterpret_cast<const char*>(entry);
    // A null entry fails here too, as its address lies outside the object.
    EXPECT_TRUE(address >= begin && address < begin + type.size) << "entry " << index;
    EXPECT_TRUE(distinct.insert(entry).second) << "entry " << index;
  }
  // Valid indices run from 0 to EntryCount - 1, and the index just beyond either end must give
  // null.
  EXPECT_EQ(entity.GetMember(-1), nullptr);
  EXPECT_EQ(entity.GetMember(EntryCount(entity)), nullptr);
}

// Being omitted is the one state that every kind of attribute can be told from a fresh one by.
KivEntityPtr MakeAllOmitted(const TypeUnderTest& type) {
  KivEntityPtr entity = MakeInstance(type.name, type.schema);
  for (int index = 0; index < EntryCount(*entity); ++index) {
    entity->GetMember(index)->SetOmitted();
  }
  return entity;
}

void ExpectAllOmitted(KivEntity& entity) {
  for (int index = 0; index < EntryCount(entity); ++index) {
    EXPECT_TRUE(entity.GetMember(index)->IsOmitted()) << "entry " << index;
  }
}

TEST(EveryType, IsCreatedByNameWithDistinctEntriesInsideIt) {
  const std::vector<TypeUnderTest> types = AllTypes();
  // STEP_IR_AIC has the 188 types numbered 1 to 188, and the four schemas have 2810 - 1595 + 1 =
  // 1216.
  ASSERT_EQ(types.size(), 188U + 1216U);
  for (const TypeUnderTest& type : types) {
    SCOPED_TRACE(type.type->name());
    const KivEntityPtr entity = MakeInstance(type.name, type.schema);
    KivEntity& instance = *entity;
    EXPECT_TRUE(typeid(instance) == *type.type);
    ExpectSoundTable(instance, type);
  }
}

TEST(EveryType, IsCopiedAndAssignedWholeAndKeepsItsOwnTable) {
  for (const TypeUnderTest& type : AllTypes()) {
    SCOPED_TRACE(type.type->name());
    const KivEntityPtr source = MakeAllOmitted(type);
    const KivEntityPtr copy(type.copy(*source));
    const KivEntityPtr assigned = MakeInstance(type.name, type.schema);
    type.assign(*assigned, *source);

    for (KivEntity* entity : {copy.get(), assigned.get()}) {
      // A table copied with its pointers would still lead into the source, whose addresses fail
      // the range check for this object.
      ExpectSoundTable(*entity, type);
      ExpectAllOmitted(*entity);
    }
  }
}

TEST(EveryType, ReachesExactlyItsOwnVisitOperation) {
  const CapturedLog log;
  for (const TypeUnderTest& type : AllTypes()) {
    EXPECT_EQ(type.visit(*MakeInstance(type.name, type.schema)), type.name) << type.schema;
  }
  // Visit operations left at their default write a warning, so an empty log shows that no call
  // ended in one.
  EXPECT_EQ(log.Text(), "");
}

}  // namespace
}  // namespace KIV_BASE

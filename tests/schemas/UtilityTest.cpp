/*
 * Checks which utility object KivUtility::GetInstance hands out as utilities are created, copied
 * and destroyed. The tests run once for each of the four schema utilities and share one
 * process-wide current instance, so each test depends on the order in which its objects begin and
 * end.
 */
#include <KivAP/AP203_E2_Utility.h>
#include <KivAP/AP242_Utility.h>
#include <KivAP/AUTOMOTIVE_DESIGN_Utility.h>
#include <KivAP/CONFIG_CONTROL_DESIGN_Utility.h>

#include <memory>

#include "support/Support.h"

namespace {

// With false a missing utility is reported as null, whereas true makes GetInstance throw.
KIV_BASE::KivUtility* Current() {
  return KIV_BASE::KivUtility::GetInstance(false);
}

template <typename Class>
class Utility : public testing::Test {};

using Utilities =
    testing::Types<CONFIG_CONTROL_DESIGN::CONFIG_CONTROL_DESIGN_Utility, AP203_E2::AP203_E2_Utility,
                   AUTOMOTIVE_DESIGN::AUTOMOTIVE_DESIGN_Utility, AP242::AP242_Utility>;
TYPED_TEST_SUITE(Utility, Utilities, );

TYPED_TEST(Utility, ReplacesAnEarlierOneWhichDoesNotComeBack) {
  const AP242::AP242_Utility earlier;
  {
    TypeParam utility;
    EXPECT_EQ(Current(), &utility);
    EXPECT_EQ(KIV_BASE::KivUtility::GetInstance(true), &utility);
  }
  // The earlier utility is still alive here, but it was replaced for good when the inner one was
  // constructed.
  EXPECT_EQ(Current(), nullptr);
  EXPECT_THROW(KIV_BASE::KivUtility::GetInstance(true), std::runtime_error);
}

TYPED_TEST(Utility, WithdrawsNeitherWhenReplacedNorAsACopy) {
  auto utility = std::make_unique<TypeParam>();
  // The copy is destroyed at once, and the original must still be the current one afterwards.
  std::make_unique<TypeParam>(*utility).reset();
  EXPECT_EQ(Current(), utility.get());

  const AP203_E2::AP203_E2_Utility later;
  // By now the later utility is current, so destroying the replaced one must not clear it.
  utility.reset();
  EXPECT_EQ(Current(), &later);
}

TYPED_TEST(Utility, AcceptsANullPopulation) {
  TypeParam utility;
  EXPECT_NO_THROW(utility.ResolveInverseRelations(nullptr));
}

}  // namespace

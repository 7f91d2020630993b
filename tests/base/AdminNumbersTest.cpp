/*
 * Checks the order in which a pool of three numbers hands them out, and that it throws once all
 * are taken.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "AdminNumbers.h"

namespace KIV_BASE {
namespace {

TEST(AdminNumbers, GoOnAfterTheLastOneTakenAndSkipThoseInUse) {
  AdminNumbers numbers(3);
  EXPECT_EQ(numbers.Take(), 1U);
  EXPECT_EQ(numbers.Take(), 2U);
  EXPECT_EQ(numbers.Take(), 3U);
  numbers.GiveBack(2);
  EXPECT_EQ(numbers.Take(), 2U);  // After 3 comes 1, which is in use.

  numbers.GiveBack(1);
  numbers.GiveBack(3);
  // The search goes on from 2, the last one taken, so 3 comes before the lower 1.
  EXPECT_EQ(numbers.Take(), 3U);
  EXPECT_EQ(numbers.Take(), 1U);
  EXPECT_THROW(numbers.Take(), std::length_error);
  numbers.GiveBack(2);
  EXPECT_EQ(numbers.Take(), 2U);
}

}  // namespace
}  // namespace KIV_BASE

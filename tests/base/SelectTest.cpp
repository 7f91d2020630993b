/*
 * Checks a select, which takes on the kind of value that a setter gives it and writes type names
 * around it. Names and value are kept apart: a setter replaces the value alone, and SetNotProvided
 * clears both.
 */
#include "support/Support.h"

namespace KIV_BASE {
namespace {

TEST(Select, WritesItsTypeNamesOutermostFirstWheneverTheyWereGiven) {
  KivSelect select;
  select.AddKivSelectTypeName("MEASURE_VALUE");
  // A type name alone is no value, but it is remembered for the value set next.
  EXPECT_EQ(select.ToString(), "$");
  select.SetKivReal(2.5);
  select.AddKivSelectTypeName("LENGTH_MEASURE");

  EXPECT_EQ(select.ToString(), "MEASURE_VALUE(LENGTH_MEASURE(2.5))");
  EXPECT_EQ(select.GetKivReal(), 2.5);
}

TEST(Select, ASetterReplacesTheValueAndSetNotProvidedTheTypeNamesToo) {
  KivSelect select;
  select.AddKivSelectTypeName("X");
  select.SetKivString("text");
  EXPECT_EQ(select.GetKivString(), "text");
  // The first element replaces the string by a new list, and the second joins that list.
  select.AddValue(new KivLink(1));
  select.AddValue(new KivLink(2));
  EXPECT_EQ(select.ToString(), "X((#1,#2))");
  select.SetEmpty();
  EXPECT_EQ(select.ToString(), "X(())");
  select.SetKivEnumeration("ANYTHING");
  EXPECT_EQ(select.GetKivEnumerationString(), "ANYTHING");

  select.SetNotProvided();
  select.SetKivInteger(3);
  EXPECT_EQ(select.ToString(), "3");
  EXPECT_EQ(select.GetKivInteger(), 3);
}

TEST(Select, KeepsItsValueWhenRefusingAnother) {
  KivSelect select;
  select.SetKivReal(1);

  EXPECT_THROW(select.SetKivLink(-1), std::invalid_argument);
  EXPECT_THROW(select.AddValue(nullptr), std::invalid_argument);
  EXPECT_EQ(select.ToString(), "1.");
}

TEST(Select, CopiesAreDeep) {
  KivSelect select;
  select.AddKivSelectTypeName("X");
  select.AddValue(new KivLink(1));
  const KivSelect copy(select);
  KivSelect assigned;
  assigned.AddKivSelectTypeName("OLD");
  assigned = select;
  // Changes the original after both copies, so a shared list would show #2 in them.
  select.AddValue(new KivLink(2));

  EXPECT_EQ(copy.ToString(), "X((#1))");
  EXPECT_EQ(assigned.ToString(), "X((#1))");
}

}  // namespace
}  // namespace KIV_BASE

/*
 * Checks how generated C++ is laid out within 100 columns. The first three tests call the text
 * functions directly, with names padded to lengths just within and just beyond the limit. The
 * others generate a header from a small model and search it for the comments that should stand
 * above its classes.
 */
#include <gtest/gtest.h>

#include "emit/Emitter.h"
#include "emit/Template.h"
#include "read/Reader.h"
#include "resolve/Resolver.h"

namespace generator {
namespace {

std::string Name(std::size_t length) {
  std::string name(length, 'X');
  return name;
}

std::string Spaces(std::size_t count) {
  std::string spaces(count, ' ');
  return spaces;
}

// Runs a model through reading, resolving and emitting in memory and gives the text of one header.
// It resolves without resources, so the declarations can name only their own types and the basic
// attribute classes. A header that was not emitted makes at() throw, which fails the test.
std::string Header(const std::string& declarations, const std::string& name) {
  const Files files = Emit(
      Resolve(ReadModel({{"m", "schema S\n library L\n first_type_number 1\n" + declarations}}),
              nullptr),
      1);
  return files.at("include/L/" + name);
}

// A head of 61 fills 61 + 39 = 100 columns and stays on one line; with 62, the second base moves
// below the first, at column 62 + 3 = 65. That line also has to hold the base of 16 columns and "
// {": a head of 79 gives 82 + 16 + 2 = 100, which fits, but 80 gives 101, so all bases move below
// the head.
TEST(Layout, BasesStayBesideTheClassWhileTheyFit) {
  const std::vector<std::string> two = {"public virtual A", "public virtual B"};
  struct Case {
    std::string head;
    std::vector<std::string> bases;
    std::string clause;
  };
  // `head : public virtual A, public virtual B {` has 39 columns besides the head.
  const Case cases[] = {
      {Name(61), two, " : public virtual A, public virtual B"},
      {Name(62), two, " : public virtual A,\n" + Spaces(65) + "public virtual B"},
      {Name(79), two, " : public virtual A,\n" + Spaces(82) + "public virtual B"},
      {Name(80), two, "\n    : public virtual A,\n      public virtual B"},
      {Name(90), {"public virtual A"}, "\n    : public virtual A"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BaseClause(c.head, c.bases), c.clause) << c.head.size();
  }
}

// The start in visit has 100 columns before its parenthesis, so its arguments must move down. The
// fourth case has exactly 100 and stays. Too long but left alone are comments, lines whose first
// parenthesis belongs to an if, and empty parentheses, which have nothing to move.
TEST(Layout, ALongDeclarationBreaksAfterTheParenthesisOfItsName) {
  const std::string visit = "  virtual void Visit" + Name(80);
  const std::string full = Name(98) + "()";
  const std::pair<std::string, std::string> cases[] = {
      {visit + "(S::T* entity);\n", visit + "(\n      S::T* entity);\n"},
      {"a\n" + visit + "(T* e) {\nb", "a\n" + visit + "(\n      T* e) {\nb"},
      {Name(96) + "(e);", Name(96) + "(e);"},
      {"/// " + visit + "(T* entity)", "/// " + visit + "(T* entity)"},
      {"  if (" + full + ") {", "  if (" + full + ") {"},
      {full + " = default;", full + " = default;"},
  };
  for (const auto& [text, wrapped] : cases) {
    EXPECT_EQ(WrapLongLines(text), wrapped);
  }
}

// A blank line ends a run, so a.h and b.h change places but c does not move up to them.
TEST(Layout, IncludesAreSortedWithinEachRun) {
  EXPECT_EQ(SortIncludes("#include <b.h>\n#include <a.h>\n\n#include <d>\n#include <c>\nint x;\n"),
            "#include <a.h>\n#include <b.h>\n\n#include <c>\n#include <d>\nint x;\n");
}

// The inherited attribute has 41 characters, and names are padded to the longest plus two, hence
// 42 spaces after b. With "in S::" and the ancestor's 51 characters, its row would need 118
// columns, so the ancestor goes on a line below. The short row for b keeps "in S::B" beside it.
TEST(Layout, AMemberRowTooWideForTheLineHasItsAncestorBelow) {
  const std::string ancestor = "A" + Name(50);
  const std::string attribute = "long_name_of_an_attribute_in_the_ancestor";
  const std::string header =
      Header("entity " + ancestor + "\n " + attribute + " KivString\nentity B : " + ancestor +
                 "\n b KivLink\nentity C : B\n",
             "S_Entities.h");

  const std::string ofB = "/// 0  " + attribute + "  KivString\n///      in S::" + ancestor +
                          "\n/// 1  b" + Spaces(42) + "KivLink\nclass L_API B";
  const std::string ofC = "/// 1  b" + Spaces(42) + "KivLink    in S::B\nclass L_API C";
  EXPECT_NE(header.find(ofB), std::string::npos) << header;
  EXPECT_NE(header.find(ofC), std::string::npos) << header;
}

TEST(Layout, ASelectTellsWhichMembershipTestsTakeAPopulation) {
  const std::string header = Header(
      "entity E\nselect T\nselect MIXED\n entity E\n type T\nselect ENTITIES\n entity E\n"
      "select TYPES\n type T\n",
      "S_Selects.h");
  // Each text runs on into the class line, which ties the comment to its select. The space after
  // the name keeps T from matching TYPES.
  const char* comments[] = {
      "/// The membership tests of entity types take a population, in which the held link is "
      "looked up\n/// for the instance's type; the others take none.\nclass L_API MIXED ",
      "/// All membership tests are of entity types and take a population, in which the held link "
      "is\n/// looked up for the instance's type.\nclass L_API ENTITIES ",
      "/// No membership test is of an entity type, so none takes a population.\n"
      "class L_API TYPES ",
      "/// Has no membership tests.\nclass L_API T ",
  };
  for (const char* comment : comments) {
    EXPECT_NE(header.find(comment), std::string::npos) << comment;
  }
}

}  // namespace
}  // namespace generator

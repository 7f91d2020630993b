/*
 * Feeds small faulty models to the reader and the resolver and compares the whole message,
 * including the file and line that it blames. Most cases go through FaultIn, which turns the
 * outcome into a text, so that a table can pair each model with its message or with "no fault".
 * The models are held in memory as pairs of a file name and a text: "s" has the schema declaration
 * and "m" the declarations under test, so a message starting with "m:2" means the second line of
 * the case itself.
 */
#include <gtest/gtest.h>

#include "read/Reader.h"
#include "resolve/Resolver.h"

namespace generator {
namespace {

// A valid declaration for the cases to build on. Being a file of its own, it does not shift their
// line numbers. It has a mask because a schema with short names is refused without one.
constexpr const char* kSchema = "schema S\n library L\n first_type_number 1\n short_name_mask 7\n";

// Reads and resolves the files against a small resources schema R, which offers the entity BASE
// and the select UNIT. Gives the message of the first fault, so each case should contain just one
// fault, or rely on which is found first.
std::string FaultIn(const std::vector<ModelFile>& files) {
  // Resolved outside the try block, so that a fault in R itself would end the test with an
  // exception and not pass for the result of a case.
  const Schema resources = Resolve(
      ReadModel({{"r", "schema R\n library K\n first_type_number 1\nentity BASE\nselect UNIT\n"}}),
      nullptr);
  try {
    Resolve(ReadModel(files), &resources);
  } catch (const ModelError& error) {
    return error.what();
  }
  return "no fault";
}

// The groups follow the way of a model through the generator: first what a line may look like,
// then names that must be known, then duplicates, redeclared attributes and relations. Cases with
// "no fault" mark how far a rule reaches, such as Windows line ends, tabs and comments after a
// declaration in the first one.
TEST(FaultyModel, IsReportedWithFileLineAndReason) {
  const std::pair<const char*, const char*> cases[] = {
      {"# A comment.\r\n\r\nentity A : R::BASE  # Another.\r\n\tunit R::UNIT\r\n", "no fault"},

      {"\n# Lines count from 1.\nentty A",
       "m:3: expected 'schema', 'entity', 'select', 'enumeration' or 'short', found 'entty'"},
      {" x KivLink", "m:1: an indented line needs a declaration above it"},
      {"entity Point", "m:1: expected an entity name in upper case, found 'Point'"},
      {"entity A : B,", "m:1: expected a supertype, found the end of the line"},
      {"entity A : B C", "m:1: expected the end of the line, found 'C'"},
      {"entity A\n 2d KivLink", "m:2: expected an attribute name in lower case, found '2d'"},
      {"entity A\n x", "m:2: expected an attribute class, found the end of the line"},
      {"entity A\n x KivLink derived", "m:2: expected the end of the line, found 'derived'"},
      {"select A\n B", "m:2: expected 'entity' or 'type', found 'B'"},
      {"enumeration A", "m:1: enumeration A has no items"},
      {"short A B\n C", "m:2: expected the end of the line, found 'C'"},
      {"schema T", "m:1: the schema is already declared at s:1"},

      {"entity A : BASE", "m:1: unknown supertype BASE"},
      {"entity A : R::A", "m:1: unknown supertype R::A"},
      {"entity A\n x UNIT", "m:2: unknown attribute class UNIT"},
      {"entity A\n x A", "m:2: unknown attribute class A"},
      {"entity A\n x KivLink inverse", "m:2: inverse attribute x must be a KivAggregation"},
      {"entity A : A", "m:1: cycle of supertypes: A : A"},
      {"entity A : B\nentity B : C\nentity C : B", "m:2: cycle of supertypes: B : C : B"},

      {"entity A\nselect A", "m:2: duplicate type A, first at m:1"},
      {"entity A : R::BASE, R::BASE", "m:1: duplicate supertype R::BASE"},
      {"entity A\n x KivLink\n x KivReal", "m:3: duplicate attribute x, first at m:2"},
      {"select A\n entity B\n type B", "m:3: duplicate member type B, first at m:2"},
      {"enumeration A\n X\n X", "m:3: duplicate item X, first at m:2"},
      {"short A X\nshort B X", "m:2: duplicate short name X, first at m:1"},
      {"entity A\nshort B A", "m:2: duplicate type A, first at m:1"},
      {"short A X\nshort A Y", "m:2: duplicate short name for A, first at m:1"},
      {"short A BASE", "m:1: short name BASE would hide R::BASE"},
      {"entity A\nshort BASE BASE", "no fault"},  // Short for itself, it hides nothing.

      {"entity A : R::BASE\n x KivLink redeclared",
       "m:2: no ancestor has an explicit attribute x to redeclare"},
      {"entity A\n x KivLink\nentity B\n x KivLink\nentity C : A, B\n x KivLink redeclared",
       "m:6: redeclared attribute x is in both S::A and S::B"},
      {"entity A\n x KivLink\nentity B : A\n x KivLink redeclared\n"
       "entity C : A\n x KivLink redeclared\nentity D : B, C",
       "m:7: D must redeclare x, because both S::B and S::C do"},

      // A relation, under the inverse attribute that it fills. The forward attribute may be
      // inherited, and the orders count from 1 over the whole schema.
      {"entity A\n y KivLink\nentity B : A\nentity C\n x KivAggregation inverse\n"
       " from A.y order 2\n from B.y order 1",
       "no fault"},
      {"entity A\n from A.y order 1", "m:2: a relation needs the attribute that it fills above it"},
      {"entity A\n x KivAggregation inverse\n from A order 1",
       "m:3: expected a forward attribute as ENTITY.attribute, found 'A'"},
      {"entity A\n x KivAggregation inverse\n from A.x 1", "m:3: expected 'order', found '1'"},
      {"entity A\n x KivAggregation inverse\n from B.y order 1", "m:3: unknown entity B"},
      {"entity A\n x KivAggregation inverse\n from A.y order 1", "m:3: A has no attribute y"},
      {"entity A\n y KivString\n x KivAggregation inverse\n from A.y order 1",
       "m:4: forward attribute A.y must be an explicit KivLink or KivAggregation"},
      {"entity A\n x KivAggregation inverse\n from A.x order 1",
       "m:3: forward attribute A.x must be an explicit KivLink or KivAggregation"},
      {"entity A\n y KivLink\n from A.y order 1",
       "m:3: a relation fills an inverse attribute, and y is not one"},
      {"entity A\n y KivLink\n x KivAggregation inverse\n from A.y order 1\n from A.y order 2",
       "m:5: duplicate relation from A.y"},
      {"entity A\n y KivLink\n x KivAggregation inverse\n from A.y order 1\n"
       " z KivAggregation inverse\n from A.y order 1",
       "m:6: duplicate relation order 1, first at m:4"},
      {"entity A\n y KivLink\n x KivAggregation inverse\n from A.y order 2",
       "m:4: relation order 2 leaves out 1"},
  };
  for (const auto& [text, fault] : cases) {
    // The model's text is printed with a mismatch, as the line of the check is the same for every
    // case.
    EXPECT_EQ(FaultIn({{"s", kSchema}, {"m", text}}), fault) << text;
  }
}

TEST(FaultyModel, HasARelationOnlyWhereAUtilityResolvesIt) {
  // Reading comes before the try block because the text is well formed; only resolving may refuse
  // it.
  const Model model =
      ReadModel({{"s", kSchema},
                 {"m", "entity A\n y KivLink\n x KivAggregation inverse\n from A.y order 1"}});
  try {
    Resolve(model, nullptr);
    // Without this, a Resolve that throws nothing would let the test pass with no check made.
    ADD_FAILURE() << "no fault";
  } catch (const ModelError& error) {
    EXPECT_STREQ(error.what(),
                 "m:4: only a schema that builds on the resources has a utility to resolve this");
  }
}

TEST(FaultyModel, IsReportedForTheSchemaDeclarationToo) {
  const std::pair<const char*, const char*> cases[] = {
      {"entity A", "s:1: no file of this model declares the schema"},
      {"schema S\n library L", "s:1: a schema needs a library and a first_type_number"},
      {"schema S\n colour red", "s:2: expected a schema setting, found 'colour'"},
      {"schema S\n library L\n library M", "s:3: duplicate setting library"},
      {"schema S\n first_type_number 1x", "s:2: expected a type number of 1 or more, found '1x'"},
      {"schema S\n library L\n first_type_number 1", "s:1: schema S has no entities"},
      {"schema S\n library L\n first_type_number 1\nentity A\nshort A A",
       "s:1: a schema with short names needs a short_name_mask"},
  };
  for (const auto& [text, fault] : cases) {
    EXPECT_EQ(FaultIn({{"s", text}}), fault) << text;
  }
}

}  // namespace
}  // namespace generator

/*
 * Runs a table of setters against a table of attribute kinds, so that acceptance, refusal, text,
 * copying and the two states without a value are checked for each kind alike. kSetters maps a name
 * to a call, and Kinds() tells which of these names a kind takes and what text results; a name
 * missing there is expected to be refused. The tests change clones and leave the table's
 * prototypes without a value. The rest covers typed getters, refusal messages, nested copies and
 * visitors.
 */
#include <functional>
#include <limits>
#include <map>
#include <memory>

#include "support/Support.h"

namespace KIV_BASE {
namespace {

using Action = std::function<void(KivAttribute&)>;

// The text 0FF suits both KivString and KivLink, which takes it as a BINARY value, so one setter
// serves both. AddValue takes ownership of the new link.
const std::map<std::string, Action> kSetters = {
    {"real", [](KivAttribute& a) { a.SetKivReal(2.5); }},
    {"integer", [](KivAttribute& a) { a.SetKivInteger(7); }},
    {"string", [](KivAttribute& a) { a.SetKivString("0FF"); }},
    {"link", [](KivAttribute& a) { a.SetKivLink(3); }},
    {"element", [](KivAttribute& a) { a.AddValue(new KivLink(4)); }},
    {"T", [](KivAttribute& a) { a.SetKivEnumeration("T"); }},
    {"U", [](KivAttribute& a) { a.SetKivEnumeration("U"); }},
};

// A prototype without a value, and the text that each accepted setter gives to a clone of it.
struct Kind {
  std::shared_ptr<const KivAttribute> fresh;
  std::map<std::string, std::string> textBySetter;  // Only the setters that it takes.
};

// A real given the integer 7 writes "7.", while a select keeps the kind of the setter and writes
// "7". The visitor test expects the kinds in this very order.
std::vector<Kind> Kinds() {
  return {
      {std::make_shared<KivReal>(), {{"real", "2.5"}, {"integer", "7."}}},
      {std::make_shared<KivInteger>(), {{"integer", "7"}}},
      {std::make_shared<KivString>(), {{"string", "'0FF'"}}},
      {std::make_shared<KivLink>(), {{"link", "#3"}, {"string", "\"0FF\""}}},
      {std::make_shared<KivAggregation>(), {{"element", "(#4)"}}},
      {std::make_shared<KivBoolean>(), {{"T", ".T."}}},
      {std::make_shared<KivLogical>(), {{"T", ".T."}, {"U", ".U."}}},
      {std::make_shared<KivEnumeration>(), {{"T", ".T."}, {"U", ".U."}}},
      {std::make_shared<KivSelect>(),
       {{"real", "2.5"},
        {"integer", "7"},
        {"string", "'0FF'"},
        {"link", "#3"},
        {"element", "(#4)"},
        {"T", ".T."},
        {"U", ".U."}}},
  };
}

TEST(Attribute, TakesItsOwnKindOfValueAndKeepsItWhenRefusingAnother) {
  for (const Kind& kind : Kinds()) {
    for (const auto& [accepted, text] : kind.textBySetter) {
      SCOPED_TRACE(text);
      const auto attribute = kind.fresh->Clone();
      kSetters.at(accepted)(*attribute);
      // The refusals come between the accepted setter and the checks of the text, so one that
      // damaged the value would show there.
      for (const auto& [name, set] : kSetters) {
        if (!kind.textBySetter.contains(name)) {
          EXPECT_THROW(set(*attribute), std::invalid_argument) << name;
        }
      }
      EXPECT_EQ(attribute->ToString(), text);
      EXPECT_EQ(attribute->Clone()->ToString(), text);
      // The same KivLink gives 3 when set by number but 0 when it holds "0FF".
      EXPECT_EQ(attribute->GetKivLink(), accepted == "link" ? 3 : 0);
    }
  }
}

// The expected text also decides the two flags: "$" stands for not provided, "*" for omitted. A
// missing link number or element list is told by 0 or null, whereas the value getters throw.
void ExpectNoValue(const KivAttribute& attribute, const std::string& text) {
  EXPECT_EQ(attribute.ToString(), text);
  EXPECT_EQ(attribute.IsNotProvided(), text == "$");
  EXPECT_EQ(attribute.IsOmitted(), text == "*");
  EXPECT_EQ(attribute.GetKivLink(), 0);
  EXPECT_EQ(attribute.GetElementList(), nullptr);
  EXPECT_THROW(attribute.GetKivReal(), std::invalid_argument);
  EXPECT_THROW(attribute.GetKivInteger(), std::invalid_argument);
  EXPECT_THROW(attribute.GetKivString(), std::invalid_argument);
  EXPECT_THROW(attribute.GetKivEnumeration(), std::invalid_argument);
  EXPECT_THROW(attribute.GetKivEnumerationString(), std::invalid_argument);
}

TEST(Attribute, HasNoValueAtFirstNorAfterBeingOmittedOrNotProvided) {
  for (const Kind& kind : Kinds()) {
    for (const auto& [accepted, text] : kind.textBySetter) {
      SCOPED_TRACE(text);
      const auto attribute = kind.fresh->Clone();
      ExpectNoValue(*attribute, "$");
      kSetters.at(accepted)(*attribute);
      attribute->SetOmitted();
      // Looking at a clone covers the copying of the omitted state as well.
      ExpectNoValue(*attribute->Clone(), "*");
      // A setter has to end the omitted state by itself, without a call to SetNotProvided in
      // between.
      kSetters.at(accepted)(*attribute);
      EXPECT_FALSE(attribute->IsOmitted() || attribute->IsNotProvided());
      EXPECT_EQ(attribute->ToString(), text);
      attribute->SetNotProvided();
      ExpectNoValue(*attribute, "$");
    }
  }
}

TEST(Attribute, GivesBackWhatWasSet) {
  KivReal real;
  real.SetKivInteger(-3);
  EXPECT_EQ(real.GetKivReal(), -3.0);

  KivInteger integer;
  integer.SetKivInteger(-3);
  EXPECT_EQ(integer.GetKivInteger(), -3);

  KivBoolean boolean;
  boolean.SetKivEnumeration("F");
  EXPECT_FALSE(boolean.GetKivBoolean());
  // The item can also be had as an index, and F has index 0.
  EXPECT_EQ(boolean.GetKivEnumeration(), 0);

  KivLogical logical;
  logical.SetKivEnumeration("T");
  EXPECT_EQ(logical.GetKivLogical(), true);
  logical.SetKivEnumeration("U");
  // Unknown is a third state, given as an empty optional and not as false.
  EXPECT_EQ(logical.GetKivLogical(), std::nullopt);
}

TEST(Attribute, RefusalNamesWhatIsAtFault) {
  EXPECT_EQ(Refusal([] { KivReal().SetKivString("abc"); }),
            "KIV_BASE::KivReal cannot hold the string 'abc'");
  EXPECT_EQ(Refusal([] { KivReal().SetKivReal(std::numeric_limits<double>::infinity()); }),
            "KIV_BASE::KivReal cannot hold an infinity or a NaN");
  EXPECT_EQ(Refusal([] { KivBoolean().SetKivEnumeration("U"); }),
            "KIV_BASE::KivBoolean has no item U");
  EXPECT_EQ(Refusal([] { KivString().GetKivString(); }), "KIV_BASE::KivString is not provided");
  // This message tells only the number, not the class as the others do.
  EXPECT_EQ(Refusal([] { KivLink().SetKivLink(0); }), "entity number 0 is below 1");
  EXPECT_EQ(Refusal([] { KivAggregation().AddValue(nullptr); }),
            "KIV_BASE::KivAggregation cannot hold a null element");
  EXPECT_EQ(Refusal([] { KivLink().AddKivSelectTypeName("LABEL"); }),
            "KIV_BASE::KivLink is no select and cannot take the type name LABEL");
}

TEST(Link, HoldsEitherANumberOrABinaryValueWithoutLoss) {
  const std::string binary = "30123456789ABCDEF";  // Too long for a string's own buffer.
  KivLink link(5);
  link.SetKivString(binary);
  KivLink assigned;
  assigned = link;
  // Setting a number drops the binary value of this link only, since the assigned one has its own
  // copy.
  link.SetKivLink(6);

  EXPECT_EQ(assigned.GetKivString(), binary);
  EXPECT_EQ(assigned.GetKivLink(), 0);
  EXPECT_EQ(link.ToString(), "#6");
}

TEST(Aggregation, CopiesAreDeep) {
  auto* inner = new KivAggregation;
  inner->AddValue(new KivLink(1));
  KivAggregation outer;
  outer.AddValue(inner);
  // A link without a number still counts as an element and is written as $.
  outer.AddValue(new KivLink);

  const KivAggregation copy(outer);
  KivAggregation assigned;
  // An element to lose: the assignment has to replace the list and not append to it.
  assigned.AddValue(new KivLink(9));
  assigned = outer;
  // The outer list owns inner but the pointer remains usable, so this changes outer from ((#1),$)
  // to ((),$). A copy that shared the element would change with it.
  inner->SetEmpty();

  EXPECT_EQ(outer.ToString(), "((),$)");
  EXPECT_EQ(copy.ToString(), "((#1),$)");
  EXPECT_EQ(assigned.ToString(), "((#1),$)");
}

TEST(Aggregation, CanBeAssignedFromItsOwnElement) {
  auto* inner = new KivAggregation;
  inner->AddValue(new KivLink(1));
  KivAggregation outer;
  outer.AddValue(inner);

  // The source belongs to the target and goes when the old elements are released, so its contents
  // have to be copied before that.
  outer = *inner;
  EXPECT_EQ(outer.ToString(), "(#1)");
}

// Adds one word for each call, so a single string records both which overload was reached and in
// what order.
class KindRecorder : public KivAttributeVisitor {
 public:
  void VisitKivAggregation(KivAggregation* /*a*/) override { kinds += "aggregation "; }
  void VisitKivBoolean(KivBoolean* /*a*/) override { kinds += "boolean "; }
  void VisitKivEnumeration(KivEnumeration* /*a*/) override { kinds += "enumeration "; }
  void VisitKivInteger(KivInteger* /*a*/) override { kinds += "integer "; }
  void VisitKivLink(KivLink* /*a*/) override { kinds += "link "; }
  void VisitKivLogical(KivLogical* /*a*/) override { kinds += "logical "; }
  void VisitKivReal(KivReal* /*a*/) override { kinds += "real "; }
  void VisitKivSelect(KivSelect* /*a*/) override { kinds += "select "; }
  void VisitKivString(KivString* /*a*/) override { kinds += "string "; }

  std::string kinds;
};

TEST(Attribute, TellsAVisitorItsKind) {
  KindRecorder recorder;
  for (const Kind& kind : Kinds()) {
    kind.fresh->Clone()->Accept(&recorder);
    // A null visitor has to be tolerated and leaves no trace in the recorder.
    kind.fresh->Clone()->Accept(nullptr);
  }
  EXPECT_EQ(recorder.kinds,
            "real integer string link aggregation boolean logical enumeration select ");
}

}  // namespace
}  // namespace KIV_BASE

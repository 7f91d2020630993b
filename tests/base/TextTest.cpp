/*
 * Checks the exchange text of attributes and instances, and that a value which would break this
 * text is refused. Item, TypeName and Binary each make an action that misuses an attribute; a
 * table pairs such actions with attributes set up beforehand and with the expected messages. The
 * attributes are looked at again after the last refusal. Other tests cover number formats,
 * escaping, accepted keywords and digits, and independence of the global locale.
 */
#include <functional>
#include <limits>
#include <locale>

#include "support/Support.h"

namespace KIV_BASE {
namespace {

TEST(Text, RealsHaveAPointAndEveryDigitThatMatters) {
  // A value gets as many digits as it takes to read the same double back: one for 0.1, but
  // seventeen for 0.1 + 0.2. The point stays even without decimals, also before an exponent, as in
  // 1.E-07.
  const std::pair<double, const char*> cases[] = {
      {0.0, "0."},
      {-0.0, "-0."},
      {100.0, "100."},
      {0.1, "0.1"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1e-7, "1.E-07"},
      {-2.5e30, "-2.5E+30"},
      {std::numeric_limits<double>::lowest(), "-1.7976931348623157E+308"},
      {std::numeric_limits<double>::denorm_min(), "5.E-324"},
  };
  for (const auto& [value, text] : cases) {
    KivReal real;
    real.SetKivReal(value);
    EXPECT_EQ(real.ToString(), text);
  }
}

TEST(Text, StringsAreEscaped) {
  // Apostrophe and backslash are doubled and a line feed becomes \X\0A, while double quotes and
  // the two UTF-8 bytes of the last case pass unchanged.
  const std::pair<const char*, const char*> cases[] = {
      {"", "''"},
      {"it's", "'it''s'"},
      {R"(C:\dir "x")", R"('C:\\dir "x"')"},
      {"two\nlines", R"('two\X\0Alines')"},
      {"\xC3\xA9", "'\xC3\xA9'"},
  };
  for (const auto& [value, text] : cases) {
    KivString string;
    string.SetKivString(value);
    EXPECT_EQ(string.ToString(), text);
    // Escaping belongs to the text alone, so the getter gives the string as it was set.
    EXPECT_EQ(string.GetKivString(), value);
  }
}

TEST(Text, AnInstanceShowsItsExplicitAttributesOnly) {
  KivObjectAdmin population;
  KivEntity* compartment = population.Create("DATUM_REFERENCE_COMPARTMENT", "AP242", 2);
  compartment->GetMember("name")->SetKivString("A");
  compartment->GetMember("description")->SetOmitted();
  compartment->GetMember("of_shape")->SetKivLink(7);
  compartment->GetMember("product_definitional")->SetKivEnumeration("F");
  compartment->GetMember("modifiers")->AddValue(new KivLink(1));
  // An inverse attribute: it takes the link, but #9 does not appear in the text.
  compartment->GetMember("owner")->AddValue(new KivLink(9));

  EXPECT_EQ(compartment->ToString(), "#2=DATUM_REFERENCE_COMPARTMENT('A',*,#7,.F.,$,(#1));");
  // Without explicit attributes the parentheses remain, with nothing between them.
  EXPECT_EQ(population.Create("FOUNDED_ITEM", "AP242", 3)->ToString(), "#3=FOUNDED_ITEM();");
}

using Misuse = std::function<void(KivAttribute&)>;

// The action keeps the pointer and not the characters, so the text has to outlive it, as a string
// literal does.
Misuse Item(const char* item) {
  return [=](KivAttribute& attribute) { attribute.SetKivEnumeration(item); };
}

Misuse TypeName(const char* typeName) {
  return [=](KivAttribute& attribute) { attribute.AddKivSelectTypeName(typeName); };
}

Misuse Binary(const char* digits) {
  return [=](KivAttribute& attribute) { attribute.SetKivString(digits); };
}

TEST(Text, WhatNoExchangeFileCanHoldIsRefusedAndChangesNothing) {
  KivObjectAdmin population;
  KivEntity* pair = population.Create("KINEMATIC_PAIR", "AP242", 1);
  KivAttribute& placement = *pair->GetMember("transform_item_1");  // A schema's select.
  placement.SetKivLink(4);
  KivEntity* system = population.Create("DATUM_SYSTEM", "AP242", 2);
  KivAttribute& binary = *system->GetMember("of_shape");
  binary.SetKivString("0FF");
  auto* item = new KivEnumeration;
  item->SetKivEnumeration("UNKNOWN");
  // From here the aggregate owns the item, and the pointer serves as long as the system lives. The
  // same goes for the select below.
  system->GetMember("constituents")->AddValue(item);
  auto* select = new KivSelect;
  select->AddKivSelectTypeName("LABEL");
  select->SetKivString("x");
  system->GetMember("constituents")->AddValue(select);

  // Both endings begin with the quote that closes the refused value, so a message is put together
  // from its start, the value and one of them.
  const std::string kNotAKeyword = "', which is no upper-case keyword";
  const std::string kNotBinary =
      "', which is no digit 0 to 3 followed by upper-case hexadecimal digits";
  // Holds references, so a misuse reaches the attribute inside the population and not a copy.
  // Among the keywords, 2D fails by its first character and t by its case. Among the BINARY
  // values, 4 and F0 fail by the first digit, 0ff by its case and 0FG by the G.
  const struct {
    KivAttribute& attribute;
    Misuse misuse;
    std::string refusal;
  } cases[] = {
      // Each of these would end the instance and add another to the exchange text.
      {placement, Item("T.);#99=PRODUCT('x',$,$,(.T"),
       "STEP_IR_AIC::RIGID_PLACEMENT cannot take the item 'T.);#99=PRODUCT('x',$,$,(.T" +
           kNotAKeyword},
      {placement, TypeName("DATUM($);#98=PRODUCT('y',$,$,("),
       "STEP_IR_AIC::RIGID_PLACEMENT cannot take the type name 'DATUM($);#98=PRODUCT('y',$,$,(" +
           kNotAKeyword},
      {binary, Binary("\"); DROP"),
       "KIV_BASE::KivLink cannot take the BINARY value '\"); DROP" + kNotBinary},

      {*item, Item(""), "KIV_BASE::KivEnumeration cannot take the item '" + kNotAKeyword},
      {*item, Item(".T."), "KIV_BASE::KivEnumeration cannot take the item '.T." + kNotAKeyword},
      {*item, Item("t"), "KIV_BASE::KivEnumeration cannot take the item 't" + kNotAKeyword},
      {*item, Item("2D"), "KIV_BASE::KivEnumeration cannot take the item '2D" + kNotAKeyword},
      {*item, Item(nullptr), "KIV_BASE::KivEnumeration cannot take a null item"},
      {*select, Item("A B"), "KIV_BASE::KivSelect cannot take the item 'A B" + kNotAKeyword},
      {*select, TypeName(""), "KIV_BASE::KivSelect cannot take the type name '" + kNotAKeyword},
      {*select, TypeName("Label"),
       "KIV_BASE::KivSelect cannot take the type name 'Label" + kNotAKeyword},
      {binary, Binary(""), "KIV_BASE::KivLink cannot take the BINARY value '" + kNotBinary},
      {binary, Binary("4"), "KIV_BASE::KivLink cannot take the BINARY value '4" + kNotBinary},
      {binary, Binary("0ff"), "KIV_BASE::KivLink cannot take the BINARY value '0ff" + kNotBinary},
      {binary, Binary("0FG"), "KIV_BASE::KivLink cannot take the BINARY value '0FG" + kNotBinary},
      {binary, Binary("F0"), "KIV_BASE::KivLink cannot take the BINARY value 'F0" + kNotBinary},
  };
  for (const auto& refused : cases) {
    EXPECT_EQ(Refusal([&] { refused.misuse(refused.attribute); }), refused.refusal);
  }
  // Looks only after the last case, so a change by any refusal would show. The text of the system
  // covers item and select too, as they are its constituents.
  EXPECT_EQ(placement.ToString(), "#4");
  EXPECT_EQ(system->ToString(), "#2=DATUM_SYSTEM($,$,\"0FF\",$,(.UNKNOWN.,LABEL('x')));");
}

TEST(Text, TakesTheWholeOfThoseForms) {
  // Covers a single letter, a lone underscore, and digits, which may stand anywhere but first.
  for (const char* keyword : {"A", "_", "_2D", "Z9_"}) {
    KivSelect select;
    select.AddKivSelectTypeName(keyword);
    select.SetKivEnumeration(keyword);
    EXPECT_EQ(select.ToString(), std::string(keyword) + "(." + keyword + ".)");
  }
  // The leading digit is complete by itself, and its limits 0 and 3 are both taken.
  for (const char* digits : {"0", "3", "10123456789ABCDEF"}) {
    KivLink link;
    link.SetKivString(digits);
    EXPECT_EQ(link.ToString(), '"' + std::string(digits) + '"');
  }
}

// A stream with these rules writes 12345 as 12.345 and 1234.5 as 1.234,5, either of which would
// spoil the exchange text.
class CommaNumbers : public std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The character with value 3, not the digit, asks for groups of three.
  std::string do_grouping() const override { return "\3"; }
};

TEST(Text, DoesNotDependOnTheLocale) {
  // The new locale owns the facet. Streams made from now on start with it, including those made
  // inside ToString.
  const std::locale previous = std::locale::global({std::locale::classic(), new CommaNumbers});
  KivObjectAdmin population;
  KivEntity* point = population.Create("POINT_ON_CURVE", "AP242", 12345);
  point->GetMember("basis_curve")->SetKivLink(67890);
  point->GetMember("point_parameter")->SetKivReal(1234.5);
  const std::string text = point->ToString();
  // Restored before the check, so that its messages and the tests after it have the former number
  // format.
  std::locale::global(previous);

  EXPECT_EQ(text, "#12345=POINT_ON_CURVE($,#67890,1234.5);");
}

}  // namespace
}  // namespace KIV_BASE

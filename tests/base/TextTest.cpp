#include <limits>
#include <locale>

#include "support/Support.h"

namespace KIV_BASE {
namespace {

TEST(Text, RealsHaveAPointAndEveryDigitThatMatters) {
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
  compartment->GetMember("owner")->AddValue(new KivLink(9));

  EXPECT_EQ(compartment->ToString(), "#2=DATUM_REFERENCE_COMPARTMENT('A',*,#7,.F.,$,(#1));");
  EXPECT_EQ(population.Create("FOUNDED_ITEM", "AP242", 3)->ToString(), "#3=FOUNDED_ITEM();");
}

class CommaNumbers : public std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

TEST(Text, DoesNotDependOnTheLocale) {
  const std::locale previous = std::locale::global({std::locale::classic(), new CommaNumbers});
  KivObjectAdmin population;
  KivEntity* point = population.Create("POINT_ON_CURVE", "AP242", 12345);
  point->GetMember("basis_curve")->SetKivLink(67890);
  point->GetMember("point_parameter")->SetKivReal(1234.5);
  const std::string text = point->ToString();
  std::locale::global(previous);

  EXPECT_EQ(text, "#12345=POINT_ON_CURVE($,#67890,1234.5);");
}

}  // namespace
}  // namespace KIV_BASE

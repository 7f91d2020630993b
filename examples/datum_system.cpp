// The road of an AP242 instance: create, fill, resolve inverses, ask a select, visit, print.
// It builds the datum system that a position tolerance would refer to.

#include <KivAP/AP242.h>

#include <iostream>
#include <stdexcept>

using KIV_BASE::KivEntity;
using KIV_BASE::KivLink;

namespace {

// A visitor overrides the operations of the classes that it handles. These get the instance as its
// own class, so the attributes are plain data members.
class DatumReport : public AP242::AP242_Visitor {
 public:
  void VisitDATUM_SYSTEM(AP242::DATUM_SYSTEM* system) override {
    std::cout << "system " << system->name.GetKivString() << " has "
              << system->constituents.GetElementList()->size() << " compartment\n";
  }

  void VisitDATUM_REFERENCE_COMPARTMENT(AP242::DATUM_REFERENCE_COMPARTMENT* compartment) override {
    std::cout << "compartment " << compartment->name.GetKivString() << " belongs to "
              << compartment->owner.ToString() << '\n';
  }
};

}  // namespace

int main() {
  // Create. A population owns its instances. A type is named by its entity name or its short name.
  KIV_BASE::KivObjectAdmin population;
  KivEntity* compartment = population.Create("DATUM_REFERENCE_COMPARTMENT", "AP242", 1);
  KivEntity* system = population.Create("DTMSYS", "AP242", 2);

  // Fill, by attribute name or by index. Instances refer to each other by entity number.
  compartment->GetMember("name")->SetKivString("primary");
  system->GetMember(0)->SetKivString("A");
  system->GetMember("product_definitional")->SetKivEnumeration("F");
  system->GetMember("constituents")->AddValue(new KivLink(1));

  // Resolve inverses, once, when the population is complete. This fills the compartment's `owner`.
  AP242::AP242_Utility utility;
  utility.ResolveInverseRelations(&population);

  // Ask a select. It follows its link through the population to tell what it holds.
  AP242::DATUM_SYSTEM_OR_REFERENCE datum;
  datum.SetKivLink(2);
  std::cout << std::boolalpha << "#2 is a datum system: " << datum.IsDATUM_SYSTEM(&population)
            << "\n#2 is a datum reference: " << datum.IsDATUM_REFERENCE(&population) << '\n';

  // Visit.
  DatumReport report;
  for (KivEntity* entity : population.GetEntities()) {
    entity->Accept(&report);
  }

  // Print, in the notation of an exchange file.
  for (const KivEntity* entity : population.GetEntities()) {
    std::cout << entity->ToString() << '\n';
  }

  // Misuse throws and changes nothing.
  try {
    system->GetMember("name")->SetKivInteger(7);
  } catch (const std::invalid_argument& error) {
    std::cout << "refused: " << error.what() << '\n';
  }
}

/*
 * Sends entities to visitors through Accept and reads from the log which operation was reached. A
 * visitor handles the entities of its own schema, where the default operations write a warning,
 * and entities of other schemas pass without a trace. Further tests cover overloads that share one
 * name, null instances, and how a visitor gets its population through its constructors.
 */
#include <KivAP/AP203_E2.h>
#include <KivAP/AP242.h>
#include <KivAP/AUTOMOTIVE_DESIGN.h>
#include <KivAP/CONFIG_CONTROL_DESIGN.h>

#include "support/Support.h"

namespace KIV_BASE {
namespace {

using CONFIG_CONTROL_DESIGN::CONFIG_CONTROL_DESIGN_Visitor;
using STEP_IR_AIC::EXPRESS_CLASSES_IRAIC_Visitor;

std::string LogOfVisiting(const KivObjectAdmin& population, KivEntityVisitor* visitor) {
  // Each call has its own capture, so the text holds the messages of this one visitor only.
  const CapturedLog log;
  for (KivEntity* entity : population.GetEntities()) {
    entity->Accept(visitor);
  }
  return log.Text();
}

TEST(Visitor, LogsTheInstancesOfItsSchemaAndIsIgnoredByAllOthers) {
  KivObjectAdmin population;
  population.Create("CHANGE", "CONFIG_CONTROL_DESIGN", 1);
  population.Create("CHANGE", "AP203_E2", 2);
  population.Create("CLASS", "AUTOMOTIVE_DESIGN", 3);
  population.Create("CLASS", "AP242", 4);

  CONFIG_CONTROL_DESIGN_Visitor ap203;
  AP203_E2::AP203_E2_Visitor ap203e2;
  AUTOMOTIVE_DESIGN::AUTOMOTIVE_DESIGN_Visitor ap214;
  AP242::AP242_Visitor ap242;
  EXPRESS_CLASSES_IRAIC_Visitor resources;
  // All four entities go to each visitor, yet at most one line is expected. The resource visitor
  // and the null pointer must both leave the log empty.
  const std::pair<KivEntityVisitor*, const char*> cases[] = {
      {&ap203, "warning: #1 CONFIG_CONTROL_DESIGN::CHANGE: not implemented so far\n"},
      {&ap203e2, "warning: #2 AP203_E2::CHANGE: not implemented so far\n"},
      {&ap214, "warning: #3 AUTOMOTIVE_DESIGN::CLASS: not implemented so far\n"},
      {&ap242, "warning: #4 AP242::CLASS: not implemented so far\n"},
      {&resources, ""},
      {nullptr, ""},
  };
  for (const auto& [visitor, expected] : cases) {
    EXPECT_EQ(LogOfVisiting(population, visitor), expected);
  }
}

class ResourceDocuments : public CONFIG_CONTROL_DESIGN_Visitor {
 public:
  using CONFIG_CONTROL_DESIGN_Visitor::VisitDOCUMENT;
  void VisitDOCUMENT(STEP_IR_AIC::DOCUMENT* document) override {
    // The line break is deliberate, as the log is expected to turn it into a space and keep the
    // message on one line.
    Log(document, "on two\nlines", KivLogLevel::Info);
  }
};

TEST(Visitor, KeepsTheTwoOperationsOfASharedNameApart) {
  KivObjectAdmin population;
  population.Create("DOCUMENT", "CONFIG_CONTROL_DESIGN", 1);
  population.Create("DOCUMENT", "STEP_IR_AIC", 2);
  ResourceDocuments visitor;

  EXPECT_EQ(LogOfVisiting(population, &visitor),
            "warning: #1 CONFIG_CONTROL_DESIGN::DOCUMENT: not implemented so far\n"
            "info: #2 STEP_IR_AIC::DOCUMENT: on two lines\n");
}

TEST(Visitor, LogsANullInstanceAndCanBeSilenced) {
  CONFIG_CONTROL_DESIGN_Visitor visitor;
  const CapturedLog log;
  // The cast selects the overload, since a bare nullptr would fit both VisitDOCUMENT operations.
  visitor.VisitDOCUMENT(static_cast<STEP_IR_AIC::DOCUMENT*>(nullptr));
  visitor.VisitKivExternalMappingEntity(nullptr);
  // With no sink the next visit writes nothing, so two lines are expected from three calls. The
  // text captured so far stays in the stream of the CapturedLog.
  SetLogSink(nullptr);
  visitor.VisitCHANGE(nullptr);

  EXPECT_EQ(log.Text(),
            "warning: no instance: not implemented so far\n"
            "warning: no instance: not implemented so far\n");
}

// EXPRESS_CLASSES_IRAIC_Visitor is a virtual base, and C++ lets only the most derived class
// initialize it. The population passed to AP242_Visitor here never reaches that base, so
// GetObjectAdmin returns null.
struct Forgetful : AP242::AP242_Visitor {
  explicit Forgetful(KivObjectAdmin* population) : AP242_Visitor(population) {}
};

// Names the virtual base itself and so hands it the population, while AP242_Visitor is
// default-constructed.
struct Careful : AP242::AP242_Visitor {
  explicit Careful(KivObjectAdmin* population) : EXPRESS_CLASSES_IRAIC_Visitor(population) {}
};

TEST(Visitor, GetsThePopulationOnlyFromTheMostDerivedConstructor) {
  KivObjectAdmin population;
  const AP242::AP242_Visitor visitor(&population);

  EXPECT_EQ(visitor.GetObjectAdmin(), &population);
  // Copying a visitor carries the population pointer along.
  EXPECT_EQ(AP242::AP242_Visitor(visitor).GetObjectAdmin(), &population);
  EXPECT_EQ(Careful(&population).GetObjectAdmin(), &population);
  EXPECT_EQ(Forgetful(&population).GetObjectAdmin(), nullptr);
}

}  // namespace
}  // namespace KIV_BASE

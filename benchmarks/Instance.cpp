// The operations on one AP242::DATUM_SYSTEM, each followed by its floor.

#include <KivAP/AP242.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "Floors.h"

namespace {

using benchmark::DoNotOptimize;

// Table's array has this length too, so GetMemberByIndexFloor reads entries 0 to 4 and stays in
// bounds.
constexpr int kMemberCount = 5;
const std::array<std::string, kMemberCount> kNames = {"name", "description", "of_shape",
                                                      "product_definitional", "constituents"};

const KIV_BASE::KivEntityRuntimeType& DatumSystem() {
  return *KIV_BASE::KivRuntimeRegistry::GetInstance()->GetEntityRuntimeType("DATUM_SYSTEM",
                                                                            "AP242");
}

// The pointer that CreateInstance returns is a temporary that ends with the statement, so each
// step covers both the creation and the release.
void CreateAndDestroy(benchmark::State& state) {
  const KIV_BASE::KivEntityRuntimeType& type = DatumSystem();
  for ([[maybe_unused]] auto step : state) {
    DoNotOptimize(type.CreateInstance().get());
  }
}
BENCHMARK(CreateAndDestroy);

// One allocation of the instance's size, cleared and freed again. No constructor or destructor
// runs.
void CreateAndDestroyFloor(benchmark::State& state) {
  for ([[maybe_unused]] auto step : state) {
    void* const block = operator new(sizeof(AP242::DATUM_SYSTEM));
    std::memset(block, 0, sizeof(AP242::DATUM_SYSTEM));
    // Without this the compiler could drop the allocation and the memset, as nothing else reads
    // the block.
    DoNotOptimize(block);
    operator delete(block);
  }
}
BENCHMARK(CreateAndDestroyFloor);

void GetMemberByIndex(benchmark::State& state) {
  // Created before the loop, so that only the lookups are timed. One step is five lookups here and
  // in the floor.
  const KIV_BASE::KivEntityPtr entity = DatumSystem().CreateInstance();
  for ([[maybe_unused]] auto step : state) {
    for (int index = 0; index < kMemberCount; ++index) {
      DoNotOptimize(entity->GetMember(index));
    }
  }
}
BENCHMARK(GetMemberByIndex);

void GetMemberByIndexFloor(benchmark::State& state) {
  const std::unique_ptr<Table> table = MakeTable();
  for ([[maybe_unused]] auto step : state) {
    for (int index = 0; index < kMemberCount; ++index) {
      DoNotOptimize(table->At(index));
    }
  }
}
BENCHMARK(GetMemberByIndexFloor);

void GetMemberByName(benchmark::State& state) {
  const KIV_BASE::KivEntityPtr entity = DatumSystem().CreateInstance();
  for ([[maybe_unused]] auto step : state) {
    for (const std::string& name : kNames) {
      DoNotOptimize(entity->GetMember(name));
    }
  }
}
BENCHMARK(GetMemberByName);

void GetMemberByNameFloor(benchmark::State& state) {
  auto names = kNames;
  // Makes the compiler assume that the copy may have changed. Otherwise it could use what it knows
  // of kNames to shorten the searches.
  DoNotOptimize(names);
  for ([[maybe_unused]] auto step : state) {
    for (const std::string& name : kNames) {
      // A linear search: the first name takes one comparison and the fifth takes five, so a step
      // makes 15.
      DoNotOptimize(std::find(names.begin(), names.end(), name));
    }
  }
}
BENCHMARK(GetMemberByNameFloor);

class IdleVisitor : public AP242::AP242_Visitor {
 public:
  void VisitDATUM_SYSTEM(AP242::DATUM_SYSTEM* system) override { DoNotOptimize(system); }
};

void Accept(benchmark::State& state) {
  const KIV_BASE::KivEntityPtr entity = DatumSystem().CreateInstance();
  IdleVisitor visitor;
  for ([[maybe_unused]] auto step : state) {
    entity->Accept(&visitor);
  }
}
BENCHMARK(Accept);

// Does what a generated Accept does: a dynamic_cast to the schema's visitor, then a virtual call.
// The null argument is harmless because IdleVisitor never dereferences it.
void AcceptFloor(benchmark::State& state) {
  IdleVisitor visitor;
  KIV_BASE::KivEntityVisitor* base = &visitor;
  for ([[maybe_unused]] auto step : state) {
    // Hides from the compiler which object base points to. Otherwise it could settle the cast and
    // the call at compile time.
    DoNotOptimize(base);
    dynamic_cast<AP242::AP242_Visitor*>(base)->VisitDATUM_SYSTEM(nullptr);
  }
}
BENCHMARK(AcceptFloor);

}  // namespace

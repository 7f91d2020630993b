// A population of datum systems, each with a compartment of its own that links back to it.

#include <KivAP/AP242.h>
#include <benchmark/benchmark.h>

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

constexpr int kLarge = 1'000'000;
constexpr int kSmall = 100'000;

void BuildAndResolve(KIV_BASE::KivObjectAdmin& population, int instanceCount) {
  const std::string schema = "AP242";
  const std::string compartmentType = "DATUM_REFERENCE_COMPARTMENT";
  const std::string systemType = "DATUM_SYSTEM";
  for (int number = 1; number < instanceCount; number += 2) {
    population.Create(compartmentType, schema, number);
    KIV_BASE::KivEntity* system = population.Create(systemType, schema, number + 1);
    system->GetMember(0)->SetKivString("A");
    system->GetMember(4)->AddValue(new KIV_BASE::KivLink(number));
  }
  AP242::AP242_Utility().ResolveInverseRelations(&population);
}

// One iteration stands for one instance, so the times of both sizes compare directly.
void BuildResolveDestroy(benchmark::State& state, int instanceCount) {
  while (state.KeepRunningBatch(instanceCount)) {
#ifdef __GLIBC__
    malloc_trim(0);  // Or this population would lie scattered in what an earlier one has freed.
#endif
    KIV_BASE::KivObjectAdmin population;
    BuildAndResolve(population, instanceCount);
  }
}
BENCHMARK_CAPTURE(BuildResolveDestroy, large, kLarge)->Name("LargePopulation");
BENCHMARK_CAPTURE(BuildResolveDestroy, small, kSmall)->Name("LargePopulationFloor");

#ifdef __GLIBC__
double HeapInUse() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd);
}

void PopulationHeap(benchmark::State& state) {
  constexpr double kSizeOfInstances =
      (sizeof(AP242::DATUM_REFERENCE_COMPARTMENT) + sizeof(AP242::DATUM_SYSTEM)) * (kLarge / 2.0);
  for ([[maybe_unused]] auto step : state) {
    const double before = HeapInUse();
    KIV_BASE::KivObjectAdmin population;
    BuildAndResolve(population, kLarge);
    state.counters["ratio"] = (HeapInUse() - before) / kSizeOfInstances;
  }
}
BENCHMARK(PopulationHeap)->Iterations(1)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

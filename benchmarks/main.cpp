// Runs the benchmarks and then gives each as a ratio to its floor: X to XFloor, unless X reports a
// "ratio" counter of its own.

#include <benchmark/benchmark.h>

#include <iomanip>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // With repetitions the library reports the single runs first and the aggregates after them.
      // The median then replaces the run stored under the same name, while the other aggregates
      // are neither kept nor printed.
      if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
        runs_.insert_or_assign(run.run_name.function_name, run);
        ConsoleReporter::ReportRuns({run});
      }
    }
  }

  // The ratios have to wait until here because a floor runs after the benchmark that it belongs
  // to.
  void Finalize() override {
    std::cout << "\nRatio to the floor:\n" << std::fixed << std::setprecision(2) << std::left;
    for (const auto& [name, run] : runs_) {
      if (const auto floor = runs_.find(name + "Floor"); floor != runs_.end()) {
        // Both times are per iteration, each in its run's own unit, so a benchmark and its floor
        // must use the same unit. 30 ns against 12 ns prints 2.50.
        Print(name, run.GetAdjustedCPUTime() / floor->second.GetAdjustedCPUTime());
      } else if (run.counters.contains("ratio")) {
        Print(name, run.counters.at("ratio"));
      }
    }
  }

 private:
  static void Print(const std::string& name, double ratio) {
    std::cout << "  " << std::setw(20) << name << ratio << '\n';
  }

  std::map<std::string, Run> runs_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 2;
  }
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
}

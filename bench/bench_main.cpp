// The benchmark program's main: runs every benchmark as usual, then prints each
// row's rate beside its ratio to the floor (one classifying pass over the same
// bytes, BM_Floor_DsmeValid), so that the figures compare across machines, and
// each thread row's ratio to the one-thread row of its group.
//
// Ratios are taken per byte, so a record of another length (DSKO) compares
// with the floor as well as the DSME rows do. On a loaded machine run with
// --benchmark_repetitions=5: the table then takes each row's median.
//
// Those ratios divide rates measured at different moments, which a shared
// machine's load moves apart. The paired rows (BM_Paired_...) time the floor
// and the check alternately within one benchmark; the table prints their
// ratio (counter floor_ratio) apart, the figure to steer by. The thread rows
// are also compared with the mean rate of one thread on each core in turn
// (the each-core rows), since a one-thread row measures only the core it got.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr const char* kFloorName = "BM_Floor_DsmeValid";

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      // With repetitions (--benchmark_repetitions=N) a row's rate is the
      // median of its repetitions; without, the one run.
      std::string name;
      if (run.run_type == Run::RT_Aggregate) {
        if (run.aggregate_name != "median") continue;
        name = run.run_name.str();
      } else {
        if (run.repetitions > 1) continue;
        name = run.benchmark_name();
      }
      const auto core_mean = run.counters.find("mean_core_records_per_s");
      if (core_mean != run.counters.end()) {
        core_means_.push_back({name, core_mean->second.value});
        continue;
      }
      const auto paired = run.counters.find("floor_ratio");
      if (paired != run.counters.end()) {
        const auto rate = run.counters.find("check_records_per_s");
        paired_.push_back({name, rate == run.counters.end() ? 0.0 : rate->second.value, paired->second.value});
        continue;
      }
      const auto bytes = run.counters.find("bytes_per_second");
      const auto items = run.counters.find("items_per_second");
      if (bytes == run.counters.end() || items == run.counters.end()) continue;
      rows_.push_back({name, items->second.value, bytes->second.value});
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    double floor = 0;
    for (const Row& row : rows_)
      if (row.name == kFloorName) floor = row.bytes_per_second;
    std::printf("\n%-56s %12s %8s %10s %10s\n", "rate and ratio to the floor", "records/s", "floor", "x1 thread",
                "x1 core");
    for (const Row& row : rows_) {
      std::printf("%-56s %12.0f", row.name.c_str(), row.items_per_second);
      if (floor > 0) std::printf(" %8.3f", row.bytes_per_second / floor);
      else std::printf(" %8s", "-");
      const double one = one_thread_rate(row.name);
      if (one > 0) std::printf(" %10.2f", row.items_per_second / one);
      const double core = core_mean_rate(row.name);
      if (core > 0) std::printf(" %10.2f", row.items_per_second / core);
      std::printf("\n");
    }
    if (!core_means_.empty()) {
      std::printf("\n%-56s %12s\n", "one thread on each core in turn", "mean/s");
      for (const CoreMeanRow& row : core_means_) std::printf("%-56s %12.0f\n", row.name.c_str(), row.mean_rate);
    }
    if (!paired_.empty()) {
      std::printf("\n%-56s %12s %8s\n", "floor and check timed alternately", "records/s", "floor");
      for (const PairedRow& row : paired_)
        std::printf("%-56s %12.0f %8.3f\n", row.name.c_str(), row.check_records_per_second, row.floor_ratio);
    }
    std::fflush(stdout);
  }

 private:
  struct Row {
    std::string name;
    double items_per_second;
    double bytes_per_second;
  };
  // A paired row: the check's rate within its steps and floor time / check time.
  struct PairedRow {
    std::string name;
    double check_records_per_second;
    double floor_ratio;
  };

  // The rate of the row of the same group with one thread ("…/threads:1"),
  // 0 when the row has no thread count.
  double one_thread_rate(const std::string& name) const {
    const auto at = name.rfind("/threads:");
    if (at == std::string::npos) return 0;
    const std::string one = name.substr(0, at) + "/threads:1";
    for (const Row& row : rows_)
      if (row.name == one) return row.items_per_second;
    return 0;
  }

  // The mean of the cores' one-thread rates of a group ("…EachCore_…"), the
  // comparison for the group's thread rows ("…Threads_…/threads:N") that does
  // not depend on the core the one-thread row ran on; 0 when there is none.
  double core_mean_rate(const std::string& name) const {
    const auto threads = name.find("Threads_");
    const auto slash = name.find('/');
    if (threads == std::string::npos || slash == std::string::npos || slash < threads) return 0;
    const std::string each = name.substr(0, threads) + "EachCore_" + name.substr(threads + 8, slash - threads - 8);
    for (const CoreMeanRow& row : core_means_)
      if (row.name == each) return row.mean_rate;
    return 0;
  }

  struct CoreMeanRow {
    std::string name;
    double mean_rate;
  };

  std::vector<Row> rows_;
  std::vector<PairedRow> paired_;
  std::vector<CoreMeanRow> core_means_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

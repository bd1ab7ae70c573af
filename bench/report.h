#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/environment.h"

namespace bench {

/// The figures of a run, each with the most or the least that it should be.
class Report {
 public:
  struct Row {
    std::string name;
    double value;
    std::string unit;
    std::optional<double> atMost;
    std::optional<double> atLeast;
  };

  /// Prints it at once, as the next line of the table.
  void Add(Row row);

  void WriteJson(const std::filesystem::path& file) const;

 private:
  std::vector<Row> rows_;
};

template <class Work>
double SecondsOf(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// A folder in memory, so that no figure includes the disk's sync. It is emptied first.
std::filesystem::path Scratch();

/// For the farm game's shipped data, with `Scratch` for its saves. Faults are printed.
host::Environment GameEnvironment();

inline constexpr float kFrame = 1.0F / 60;

// Each adds its figures. `brief` measures each once, in few rounds, and as briefly as still takes
// every path: enough to show that the benchmarks run, though not to trust their figures.
void MeasureHost(Report& report, bool brief);
void MeasureLevel(Report& report, bool brief);
void MeasureDrawing(Report& report, bool brief);
void MeasureStartUp(Report& report, bool brief);

/// How often `new` has been called.
std::size_t Allocations();

}  // namespace bench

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

void MeasureHost(Report& report);
void MeasureLevel(Report& report);
void MeasureDrawing(Report& report);
void MeasureStartUp(Report& report);

/// How often `new` has been called.
std::size_t Allocations();

}  // namespace bench

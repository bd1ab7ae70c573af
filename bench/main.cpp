/*
 * Runs the benchmarks one after another, prints each figure as a table row as soon as it is known,
 * and writes them all to a JSON file at the end. The measurements share one scratch folder, which
 * each call to Scratch empties, so their runtimes and child programs must not overlap. An
 * exception from a measurement ends the run with a failure status and no JSON, after the folder is
 * removed.
 */
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "host/storage/files.h"
#include "report.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

std::string Figure(double value) {
  return host::ToFixedText(value, 0, value < 10 ? 2 : value < 100);
}

// The process id keeps two runs at the same time out of each other's folder.
fs::path ScratchPath() {
  return host::Format("/dev/shm/orvallo-bench-{}", std::to_string(getpid()));
}

}  // namespace

void Report::Add(Row row) {
  // A limit that is absent is replaced by the value itself, so it counts as met.
  const bool met =
      row.value <= row.atMost.value_or(row.value) && row.value >= row.atLeast.value_or(row.value);
  const std::string aim = row.atMost    ? "at most " + Figure(*row.atMost)
                          : row.atLeast ? "at least " + Figure(*row.atLeast)
                                        : "";
  std::printf("%-34s %9s %-14s %-16s %s\n", row.name.c_str(), Figure(row.value).c_str(),
              row.unit.c_str(), aim.c_str(), met ? "" : "MISSED");
  std::fflush(stdout);
  rows_.push_back(std::move(row));
}

void Report::WriteJson(const fs::path& file) const {
  std::string json;
  for (const Row& row : rows_) {
    json += json.empty() ? "[\n" : ",\n";
    json += R"(  {"name": ")" + row.name + R"(", "value": )" + Figure(row.value) +
            R"(, "unit": ")" + row.unit + R"("})";
  }
  host::ReplaceFile(file, json + "\n]\n");
}

fs::path Scratch() {
  fs::remove_all(ScratchPath());
  fs::create_directories(ScratchPath());
  return ScratchPath();
}

host::Environment GameEnvironment() {
  const fs::path build = BUILD_FOLDER;
  return {.assetFolders = {build / "assets/orvallo", build / "art"},
          .dataFolder = Scratch(),
          .seed = 1,
          .log = [](host::LogLevel level, std::string_view message) {
            // The view need not end in a null, which puts requires, so it is copied to a string.
            if (level != host::LogLevel::Info) std::puts(std::string(message).c_str());
          }};
}

}  // namespace bench

int main(int argc, char** argv) {
  const std::vector<std::string_view> words(argv + 1, argv + argc);
  const bool brief = !words.empty() && words[0] == "--short";
  if (words.size() != (brief ? 2U : 1U)) {
    std::fputs(
        "usage: bench [--short] FILE.json\n"
        "  --short  measures each figure once, briefly: a check that all of it still runs\n",
        stderr);
    return EXIT_FAILURE;
  }
  // Zero leaves a driver that the user has chosen. The programs started by RunProgram inherit both
  // settings.
  setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/0);
  setenv("ALSOFT_DRIVERS", "null", /*overwrite=*/0);

  // A figure that misses its aim is marked in the table, and only a failure to measure one fails.
  int status = EXIT_SUCCESS;
  try {
    bench::Report report;
    // First, since a child's peak memory starts at its parent's.
    bench::MeasureStartUp(report, brief);
    bench::MeasureHost(report, brief);
    bench::MeasureLevel(report, brief);
    bench::MeasureDrawing(report, brief);
    report.WriteJson(words.back());
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "bench: %s\n", failure.what());
    status = EXIT_FAILURE;
  }
  std::filesystem::remove_all(bench::ScratchPath());
  return status;
}

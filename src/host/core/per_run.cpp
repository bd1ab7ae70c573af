/*
 * Keeps a stack of clean-up functions, popping each before its call so that a clean-up may
 * register more.
 */
#include "host/core/per_run.h"

#include <vector>

namespace host::detail {
namespace {

std::vector<void (*)()> cleanUps;

}  // namespace

void AtEndOfRun(void (*cleanUp)()) { cleanUps.push_back(cleanUp); }

void ResetPerRunState() {
  while (!cleanUps.empty()) {
    const auto cleanUp = cleanUps.back();
    cleanUps.pop_back();
    cleanUp();
  }
}

}  // namespace host::detail

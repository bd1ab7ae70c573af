/*
 * Hands out layer numbers in order of first use, kept for the length of a run.
 */
#include "host/scene/layer.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "host/core/log.h"
#include "host/core/per_run.h"
#include "host/core/text.h"

namespace host {
namespace {

struct LayerNames {
  std::vector<std::string> names{"Default"};
};

}  // namespace

Layer LayerNamed(std::string_view name) {
  auto& names = PerRun<LayerNames>().names;
  // A missing name gives the list's size, which is its new number: after "Default" and one other,
  // that is 2. A known name therefore never trips the limit below.
  const auto layer = static_cast<Layer>(std::ranges::find(names, name) - names.begin());
  if (layer == std::numeric_limits<LayerMask>::digits) {
    throw Failure(Format("no room for the layer \"{}\": there are 32 already", name));
  }
  if (layer == std::ssize(names)) names.emplace_back(name);
  return layer;
}

}  // namespace host

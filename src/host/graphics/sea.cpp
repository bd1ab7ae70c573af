#include "host/graphics/sea.h"

#include <vector>

#include "host/core/per_run.h"
#include "host/data/fields.h"

namespace host {
namespace {

struct Waters {
  std::vector<Sea*> seas;
  std::vector<Shore*> shores;
};

}  // namespace

void Sea::Describe(Fields& fields) {
  fields("deep", colors.deep);
  fields("shallows", colors.shallows);
  fields("foam", colors.foam);
  fields("haze", colors.haze);
  fields("sky", colors.sky);
}

void Sea::OnEnable() { PerRun<Waters>().seas.push_back(this); }
void Sea::OnDisable() { std::erase(PerRun<Waters>().seas, this); }

void Shore::Describe(Fields& fields) {
  fields("size", size);
  fields("rounding", rounding);
}

void Shore::OnEnable() { PerRun<Waters>().shores.push_back(this); }
void Shore::OnDisable() { std::erase(PerRun<Waters>().shores, this); }

Ref<Sea> LiveSea() {
  const auto& seas = PerRun<Waters>().seas;
  return seas.empty() ? nullptr : seas.back();
}

std::span<Shore* const> LiveShores() { return PerRun<Waters>().shores; }

}  // namespace host

/*
 * Enabling a sea or a shore adds it to the live list of its own type, and disabling takes it out
 * again. `LiveSea` and `LiveShores` just read those lists, so a disabled component is found by
 * neither.
 */
#include "host/graphics/sea.h"

#include <vector>

#include "host/data/fields.h"
#include "host/scene/live.h"

namespace host {

void Sea::Describe(Fields& fields) {
  fields("deep", colors.deep);
  fields("shallows", colors.shallows);
  fields("foam", colors.foam);
  fields("haze", colors.haze);
  fields("sky", colors.sky);
}

void Sea::OnEnable() { Live<Sea>::Add(*this); }
void Sea::OnDisable() { Live<Sea>::Remove(*this); }

void Shore::Describe(Fields& fields) {
  fields("size", size);
  fields("rounding", rounding);
}

void Shore::OnEnable() { Live<Shore>::Add(*this); }
void Shore::OnDisable() { Live<Shore>::Remove(*this); }

Ref<Sea> LiveSea() { return Live<Sea>::Last(); }

std::span<Shore* const> LiveShores() { return Live<Shore>::All(); }

}  // namespace host

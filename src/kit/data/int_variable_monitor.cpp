/*
 * Subscribes SetText to the variable while the monitor is enabled, so that a ValueSet event
 * rewrites the label.
 */
#include "kit/data/int_variable_monitor.h"

namespace Tindermark::LumoraEngine::Data::Monitors {

void IntVariableMonitor::Describe(host::Fields& fields) {
  fields("_monitorVariable", _monitorVariable);
  fields("_monitorText", _monitorText);
  fields.Method("SetText", &IntVariableMonitor::SetText);
}

void IntVariableMonitor::SetText(int obj) {
  _fuse.Run(*this, [&] { _monitorText->SetText(host::ToText(obj)); });
}

void IntVariableMonitor::OnEnable() {
  _monitorVariable->ValueSet.Add(*this, &IntVariableMonitor::SetText);
}

void IntVariableMonitor::OnDisable() {
  // With an empty reference there is nothing to unsubscribe from.
  if (_monitorVariable) _monitorVariable->ValueSet.Remove(*this);
}

}  // namespace Tindermark::LumoraEngine::Data::Monitors

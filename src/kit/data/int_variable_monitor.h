/*
 * Keeps a label in step with an integer variable, by events while enabled and by one direct read
 * at the start.
 */
#pragma once

#include "host/host.h"
#include "host/ui/label.h"
#include "kit/data/variables.h"
#include "kit/helpers/fuse.h"

namespace Tindermark::LumoraEngine::Data::Monitors {

/// Shows a variable on a label.
class IntVariableMonitor final : public host::Component {
 public:
  void SetText(int obj);
  void Describe(host::Fields& fields) override;

 private:
  void OnEnable() override;
  // Shows a value that was set before this monitor was listening.
  void OnStart() override { SetText(_monitorVariable->RuntimeValue()); }
  void OnDisable() override;

  host::Ref<Variables::IntVariable> _monitorVariable;
  host::Ref<host::Label> _monitorText;
  Helpers::Fuse _fuse;
};

}  // namespace Tindermark::LumoraEngine::Data::Monitors

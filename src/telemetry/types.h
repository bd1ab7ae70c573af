#pragma once

#include "host/data/types.h"

/// The components of the foundation and of telemetry that data may name.
host::Types TelemetryTypes();

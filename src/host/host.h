#pragma once

// The host's core, which nearly every component needs. Services such as collision, UI and audio
// have headers of their own.

#include "host/core/event.h"
#include "host/core/log.h"
#include "host/core/names.h"
#include "host/core/object.h"
#include "host/core/per_run.h"
#include "host/core/text.h"
#include "host/data/asset.h"
#include "host/data/fields.h"
#include "host/math/math.h"
#include "host/math/random.h"
#include "host/scene/component.h"
#include "host/scene/node.h"
#include "host/time/routine.h"
#include "host/time/time.h"
#include "host/tween/tween.h"

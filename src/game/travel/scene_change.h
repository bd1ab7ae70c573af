#pragma once

#include <string>

#include "host/host.h"
#include "host/ui/image.h"

namespace Halvenmoor::Orvallo {

/// Shows the fader, and makes it opaque in a second.
host::Routine CoverScreen(host::Ref<host::Image> fader);

/// How every scene is left: runs `fade`, reads the new scene behind it, and lets that in a second
/// after it is ready.
host::Routine FadeThenLoad(host::Routine fade, std::string sceneName);

}  // namespace Halvenmoor::Orvallo

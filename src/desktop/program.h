#pragma once

#include <string>

#include "host/data/types.h"

namespace desktop {

struct Program {
  std::string name;   ///< Names its assets folder and its data folder.
  std::string title;  ///< Of its window.
  host::Types types;
};

/// Reads the command line and runs the program to its end. Returns the exit status.
int Run(Program program, int argc, const char* const* argv);

}  // namespace desktop

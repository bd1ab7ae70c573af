/*
 * Hands the sample's names and types to the shared desktop runner.
 */
#include "desktop/program.h"
#include "kit/types.h"

int main(int argc, char** argv) {
  return desktop::Run({"lumora-sample", "Lumora sample", Tindermark::LumoraEngine::KitTypes()},
                      argc, argv);
}

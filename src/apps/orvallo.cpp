/*
 * Starts the game through desktop::Run, which supplies the exit status.
 */
#include "desktop/program.h"
#include "game/types.h"

int main(int argc, char** argv) {
  return desktop::Run({"orvallo", "Orvallo", Halvenmoor::Orvallo::GameTypes()}, argc, argv);
}

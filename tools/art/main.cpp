#include <future>
#include <iostream>

#include "studio.h"

/// Writes every model, sprite and sound of both programs into the folder that it is given.
int main(int argc, char** argv) {
  using namespace art;
  if (argc != 2) {
    std::cerr << "usage: make-art FOLDER\n";
    return EXIT_FAILURE;
  }
  try {
    const Studio studio(argv[1]);
    std::vector<std::future<void>> subjects;
    for (const auto make :
         {MakeLand, MakeScenery, MakePeople, MakeTools, MakeProduce, MakeAnimals, MakeFish,
          MakeBuildings, MakeVehicles, MakeWorkshop, MakeInterface, MakeEffects, MakeTunes}) {
      subjects.push_back(std::async(std::launch::async, make, std::cref(studio)));
    }
    for (auto& subject : subjects) subject.get();
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    std::cerr << "error: " << failure.what() << "\n";
    return EXIT_FAILURE;
  }
}

#pragma once

#include <vector>

#include "game/animals/animal.h"
#include "host/ui/button.h"
#include "host/ui/label.h"

namespace Halvenmoor::Orvallo {

class Barn;

/// The panel that sells the animals' levels. It hides itself when it is created, so scene data
/// must leave it active.
class AnimalUpgrade final : public host::Component {
 public:
  void Describe(host::Fields& fields) override;

  /// A purchase shows the panel anew; nothing else redraws it.
  void Show(Barn& barn);
  void Hide() { GetNode().SetActive(false); }

 private:
  void OnCreate() override;

  static std::vector<int>& levels();
  void FillRow(std::size_t row, Barn& barn);

  // Each has an entry for every kind of animal, in the order of `animalTypes`.
  std::vector<host::Ref<host::Label>> titleTexts;
  std::vector<host::Ref<host::Label>> rateTexts;
  std::vector<host::Ref<host::Button>> upgradeButtons;
  std::vector<host::Ref<host::Label>> priceTexts;

  std::vector<Animal::Type> animalTypes;
};

}  // namespace Halvenmoor::Orvallo

#include "fuzzing.h"
#include "game/types.h"
#include "host/host.h"
#include "host/runtime.h"
#include "host/storage/files.h"

// The bytes are tried as a scene, as a template in a scene, and as an asset, so that every shipped
// file is a seed.
void Fuzz(std::string_view bytes) {
  host::ReplaceFile(Scratch() / "project.json", R"({"scenes": ["Fuzzed", "Holder"]})");
  host::ReplaceFile(Scratch() / "scenes/Fuzzed.json", bytes);
  host::ReplaceFile(Scratch() / "scenes/Holder.json",
                    R"({"nodes": [{"template": "scenes/Fuzzed"}]})");

  host::Runtime runtime(GameEnvironment(), Halvenmoor::Orvallo::GameTypes());
  if (runtime.Open("Fuzzed") || runtime.Open("Holder")) {
    for (const float seconds : {0.02F, 0.3F}) runtime.Step(seconds);
  } else {
    host::Guard(nullptr, [] { host::LoadAsset<host::Asset>("scenes/Fuzzed"); });
  }
}

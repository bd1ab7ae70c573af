/*
 * Requires accepted save bytes, once written out, to read back and be written again identically.
 */
#include "fuzzing.h"
#include "kit/data/save_file.h"

using namespace Tindermark::LumoraEngine::Data;

void Fuzz(std::string_view bytes) {
  SaveData data;
  try {
    data = ReadSaveFile(bytes);
  } catch (const host::Failure&) {
    return;
  }
  const std::string written = WriteSaveFile(data);
  Require(WriteSaveFile(ReadSaveFile(written)) == written);
}

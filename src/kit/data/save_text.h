#pragma once

#include <string>
#include <string_view>

/// Quoted texts as the save file has them: ASCII only, with UTF-16 escapes for the rest.
namespace Tindermark::LumoraEngine::Data::save_text {

/// Bytes that are not UTF-8 become replacement characters.
std::string Quote(std::string_view utf8);

/// Takes a quoted text off the front of `rest`, and gives it as UTF-8. Throws when there is none.
std::string TakeQuoted(std::string_view& rest);

}  // namespace Tindermark::LumoraEngine::Data::save_text

#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "host/math/math.h"

namespace host {

/// Text broken into lines and placed. Lengths are in ems, from the block's bottom left.
struct TextBlock {
  struct Letter {
    char32_t codePoint = 0;
    Vec2 pen{0};                 ///< On the baseline.
    std::optional<Color> color;  ///< From a tag.
  };

  std::vector<Letter> letters;  ///< Without blanks.
  Vec2 size{0};
};

/// Sets UTF-8 text into `block`, reusing its storage.
///
/// `<color=#RRGGBB>` and `<mspace=0.6em>` last until their closing tag or the end; anything else in
/// angle brackets is plain text. Lines break only at a newline.
/// `alignment` places the shorter lines: 0 on the left, 1 on the right.
void Typeset(std::string_view text, float alignment, TextBlock& block);

}  // namespace host

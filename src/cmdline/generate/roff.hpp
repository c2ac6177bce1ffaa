// Text for roff's man macros, as mandoc and groff read it.
#pragma once

#include <string>
#include <string_view>

namespace cmdline::generate {

// `text` with every character that roff would read otherwise escaped: backslash, dashes (which
// must stay ASCII minus signs to be typed back), quotes and accents, and every character beyond
// ASCII as its code point.
[[nodiscard]] std::string roff_escaped(std::string_view text);

// Escaped roff text as input lines of at most `width` bytes where its spaces allow, none of
// them starting with a control character.
[[nodiscard]] std::string roff_lines(std::string_view escaped, std::size_t width = 80);

}  // namespace cmdline::generate

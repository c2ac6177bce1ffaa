// Pieces that every completion script is written with.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace kav::generate {

// `text` with every "@KEY@" of `values` replaced.
[[nodiscard]] std::string fill(
    std::string_view text,
    std::initializer_list<std::pair<std::string_view, std::string_view>> values);

// A name usable in a shell function name: letters, digits and underscores.
[[nodiscard]] std::string shell_identifier(std::string_view name);

// A POSIX single-quoted word: 'it'\''s'.
[[nodiscard]] std::string posix_quoted(std::string_view text);

// A fish single-quoted word, where backslash and quote are escaped: 'it\'s'.
[[nodiscard]] std::string fish_quoted(std::string_view text);

// A zsh $'...' word: backslash, quote and control characters escaped.
[[nodiscard]] std::string ansi_c_quoted(std::string_view text);

}  // namespace kav::generate

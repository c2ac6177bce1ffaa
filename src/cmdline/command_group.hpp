// One command chosen among several, with the operations that a model's group of commands offers.
// A class derives from it, naming itself and its commands in the order of the grammar and of help:
//   struct Greetings : CommandGroup<Greetings, Hello, Wave> { using CommandGroup::CommandGroup; };
// A plain std::variant of declared structs is a group as well; this adds the operations, which
// bind.hpp defines.
#pragma once

#include <string_view>
#include <variant>

#include "cmdline/result.hpp"

namespace cmdline {

class ParseMatches;  // matches.hpp: a model's header needs no more of it than its name

template <class Self, class... Variants>
struct CommandGroup : std::variant<Variants...> {
  using Base = std::variant<Variants...>;  // the std::variant it is, whose constructors it takes
  using Base::Base;

  // True exactly for the names of the variants' commands (not their aliases).
  [[nodiscard]] static bool has_name(std::string_view name) noexcept;
  // The command chosen in `matches`, bound; a ParseError whose message is the reason alone when
  // none, or none of these, was chosen, or a field could not be filled.
  [[nodiscard]] static Result<Self> from_matches(ParseMatches& matches);
};

}  // namespace cmdline

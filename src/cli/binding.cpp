#include "cli/binding.hpp"

namespace kav::cli {

// Whether the chosen subcommand is one of Commands is asked of its declaration, which answers as
// has_name does for its name, without comparing names.
std::optional<BindingFailure> bind_cli(Cli& target, ParseMatches& matches) {
  const auto chosen = matches.chosen();
  const std::size_t variant =
      chosen.size() < 2 ? std::variant_size_v<Commands::Base> : Commands::variant_for(*chosen[1]);
  if (variant == std::variant_size_v<Commands::Base>) {
    target.command.reset();
    return std::nullopt;
  }
  return Commands::bind_variant(target.command, matches, variant);
}

Result<Cli> Cli::from_matches(ParseMatches& matches) {
  Result<Cli> result(std::in_place);
  if (std::optional<BindingFailure> failure = bind_cli(*result, matches)) {
    result = cmdline::to_parse_error(*failure);
  }
  return result;
}

}  // namespace kav::cli

#include "cli/binding.hpp"

namespace kav::cli {

// Whether the chosen subcommand is one of Commands is asked of its declaration, which answers as
// has_name does for its name, without comparing names.
std::optional<BindingFailure> bind_cli(Cli& target, ParseMatches& matches) {
  const auto chosen = matches.chosen();
  const std::size_t alternative = chosen.size() < 2 ? std::variant_size_v<Commands::Variant>
                                                    : Commands::alternative_for(*chosen[1]);
  if (alternative == std::variant_size_v<Commands::Variant>) {
    target.command.reset();
    return std::nullopt;
  }
  return Commands::bind_alternative(target.command, matches, alternative);
}

Result<Cli> Cli::from_matches(ParseMatches& matches) {
  Result<Cli> result(std::in_place);
  if (std::optional<BindingFailure> failure = bind_cli(*result, matches)) {
    result = cmdline::to_parse_error(*failure);
  }
  return result;
}

}  // namespace kav::cli

#include "cli/binding.hpp"

namespace kav::cli {

Result<Cli> Cli::from_matches(ParseMatches& matches) {
  const std::optional<std::string_view> name = matches.subcommand_name();
  if (!name || !Commands::has_name(*name)) {
    return Cli{};
  }
  Result<Commands> command = Commands::from_matches(matches);
  if (!command) {
    return std::move(command).error();
  }
  return Cli{std::move(*command)};
}

}  // namespace kav::cli

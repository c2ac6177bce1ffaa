/*
 * Keeps a line's matches in two borrowed spans: the command chosen at each level, and slots where
 * each level's arguments follow its parent's. Selecting a subcommand adds a level at the end;
 * taking it hands out a view of the same storage, one level lower, and cuts this one back to its
 * own command.
 */
#include "cmdline/matches.hpp"

#include <algorithm>
#include <cassert>

namespace cmdline {

ParseMatches::ParseMatches(const CommandSpec& root,
                           std::span<const CommandSpec*> commands,
                           std::span<SlotValue> slots) noexcept
    : commands_(commands), slots_(slots) {
  assert(!commands_.empty() && root.args.size() <= slots_.size());
  commands_[0] = &root;
  // Only the root's slots are emptied here; those of a deeper level are emptied when it is
  // selected.
  std::fill_n(slots_.begin(), root.args.size(), SlotValue{});
}

ParseMatches::ParseMatches(std::span<const CommandSpec*> commands,
                           std::span<SlotValue> slots,
                           std::size_t depth,
                           std::size_t innermost_slots) noexcept
    : commands_(commands), slots_(slots), depth_(depth), innermost_slots_(innermost_slots) {}

std::optional<std::string_view> ParseMatches::subcommand_name() const noexcept {
  if (depth_ < 2) {
    return std::nullopt;
  }
  return commands_[1]->name;
}

std::optional<ParseMatches::Subcommand> ParseMatches::take_subcommand() noexcept {
  if (depth_ < 2) {
    return std::nullopt;
  }
  // With 3 arguments here and 2 in the child, the child's slots start at 3, and its innermost
  // offset goes from 3 to 0.
  const std::size_t own = command().args.size();
  std::optional<Subcommand> child(Subcommand{
      commands_[1]->name,
      ParseMatches(commands_.subspan(1), slots_.subspan(own), depth_ - 1, innermost_slots_ - own)});
  depth_ = 1;
  innermost_slots_ = 0;
  return child;
}

SlotValue* ParseMatches::find_slot(std::string_view id, const ValueKind* kind) noexcept {
  const auto args = command().args;
  for (std::size_t index = 0; index < args.size(); ++index) {
    if (args[index].id == id) {
      // Kinds are compared by address; an id declared with another kind reads as absent.
      return args[index].kind == kind ? &slots_[index] : nullptr;
    }
  }
  return nullptr;
}

bool ParseMatches::is_list(std::string_view id) const noexcept {
  const auto args = command().args;
  return std::ranges::any_of(
      args, [id](const ArgSpec& arg) { return arg.id == id && arg.action == Action::append; });
}

bool ParseMatches::select_subcommand(const CommandSpec& child) noexcept {
  const std::size_t slots_begin = innermost_slots_ + innermost().args.size();
  // Checked before any write, so a refusal leaves the matches unchanged.
  if (depth_ == commands_.size() || slots_begin + child.args.size() > slots_.size()) {
    return false;
  }
  commands_[depth_++] = &child;
  innermost_slots_ = slots_begin;
  std::fill_n(
      slots_.begin() + static_cast<std::ptrdiff_t>(slots_begin), child.args.size(), SlotValue{});
  return true;
}

}  // namespace cmdline

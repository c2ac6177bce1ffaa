#include "generate/completion_tree.hpp"

#include <array>
#include <map>
#include <utility>

#include "cmdline/help.hpp"

namespace kav::generate {
namespace {

using cmdline::ArgSpec;
using cmdline::CommandSpec;

constexpr std::array builtins{help_switch, version_switch};

std::optional<ValueKind> value_of(const ArgSpec& arg) {
  if (arg.is_switch()) {
    return std::nullopt;
  }
  return holds_path(arg) ? ValueKind::path : ValueKind::word;
}

std::vector<OptionWord> options_of(const CommandSpec& command) {
  std::vector<OptionWord> options;
  for (const ArgSpec& arg : command.args) {
    if (arg.positional) {
      continue;
    }
    if (!arg.long_name.empty()) {
      options.push_back(
          {"--" + std::string(arg.long_name), std::string(arg.id), arg.help, value_of(arg)});
    }
    if (arg.short_name != '\0') {
      options.push_back(
          {std::string{'-', arg.short_name}, std::string(arg.id), arg.help, value_of(arg)});
    }
  }
  for (const BuiltinSwitch& builtin : builtin_switches(command)) {
    options.push_back({"--" + std::string(builtin.long_name),
                       std::string(builtin.long_name),
                       builtin.about,
                       std::nullopt});
  }
  return options;
}

std::vector<Positional> positionals_of(const CommandSpec& command) {
  std::vector<Positional> positionals;
  for (const ArgSpec& arg : command.args) {
    if (!arg.positional) {
      continue;
    }
    const Repeat repeat = arg.trailing                            ? Repeat::rest
                          : arg.action == cmdline::Action::append ? Repeat::many
                                                                  : Repeat::once;
    positionals.push_back({holds_path(arg) ? ValueKind::path : ValueKind::word, repeat});
  }
  return positionals;
}

// Every word that selects `child` leads to `node`; only its visible spellings are offered.
void add_routes(Node& parent, const CommandSpec& child, std::size_t node) {
  parent.routes.push_back({child.name, node});
  if (!child.hidden) {
    parent.offered.push_back({child.name, child.about});
  }
  for (const cmdline::AliasSpec& alias : child.aliases) {
    parent.routes.push_back({alias.name, node});
    if (alias.visible && !child.hidden) {
      parent.offered.push_back({alias.name, child.about});
    }
  }
}

class TreeBuilder {
 public:
  std::vector<Node> build(const CommandSpec& root) && {
    add_command(root, std::string(root.name));
    return std::move(nodes_);
  }

 private:
  std::size_t add_node(std::string path) {
    nodes_.push_back(Node{.path = std::move(path)});
    return nodes_.size() - 1;
  }

  std::size_t add_command(const CommandSpec& command, const std::string& path) {
    const std::size_t index = add_node(path);
    nodes_[index].options = options_of(command);
    nodes_[index].positionals = positionals_of(command);
    if (command.children.empty()) {
      return index;
    }
    for (const CommandSpec* child : command.children) {
      const std::size_t next = add_command(*child, path + ' ' + std::string(child->name));
      add_routes(nodes_[index], *child, next);
    }
    const std::string help_path = path + ' ' + std::string(cmdline::help_command.name);
    // Made before `nodes_[index]` is taken: making a node may move every node.
    const std::size_t help = add_help(command, help_path);
    add_routes(nodes_[index], cmdline::help_command, help);
    return index;
  }

  // The `help` child of `command`: it takes the names of the commands whose help to show, and
  // `help` once more, after which nothing is read.
  std::size_t add_help(const CommandSpec& command, const std::string& path) {
    if (const auto known = help_nodes_.find(&command); known != help_nodes_.end()) {
      return known->second;
    }
    const std::size_t index = add_node(path);
    help_nodes_.emplace(&command, index);
    for (const CommandSpec* child : command.children) {
      const std::size_t next = child->children.empty()
                                   ? end_node()
                                   : add_help(*child, path + ' ' + std::string(child->name));
      add_routes(nodes_[index], *child, next);
    }
    const std::size_t end = end_node();
    add_routes(nodes_[index], cmdline::help_command, end);
    return index;
  }

  std::size_t end_node() {
    if (!end_) {
      end_ = add_node("(nothing more)");
    }
    return *end_;
  }

  std::vector<Node> nodes_;
  std::map<const CommandSpec*, std::size_t> help_nodes_;
  std::optional<std::size_t> end_;
};

}  // namespace

std::string_view name_of(ValueKind kind) noexcept {
  return kind == ValueKind::path ? "path" : "word";
}

std::string_view name_of(Repeat repeat) noexcept {
  switch (repeat) {
    case Repeat::once: return "once";
    case Repeat::many: return "many";
    case Repeat::rest: return "rest";
  }
  return "once";
}

std::string_view value_name_of(const OptionWord& option) noexcept {
  return option.value ? name_of(*option.value) : "switch";
}

bool holds_path(const ArgSpec& arg) noexcept {
  return arg.kind != nullptr && arg.kind->hint == cmdline::ValueHint::file_path;
}

std::span<const BuiltinSwitch> builtin_switches(const CommandSpec& command) noexcept {
  return std::span(builtins).first(command.version.empty() ? 1 : 2);
}

std::vector<Node> completion_tree(const CommandSpec& root) {
  return TreeBuilder{}.build(root);
}

}  // namespace kav::generate

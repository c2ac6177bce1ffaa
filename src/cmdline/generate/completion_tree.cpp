#include "cmdline/generate/completion_tree.hpp"

#include <cstdint>
#include <map>
#include <utility>

#include "cmdline/builtins.hpp"

namespace cmdline::generate {
namespace {

ValueRule rule_of(const ArgSpec& arg) {
  return {.completion = holds_path(arg) ? ValueCompletion::path : ValueCompletion::word,
          .largest = largest_number(*arg.kind)};
}

std::optional<ValueRule> value_of(const ArgSpec& arg) {
  if (arg.is_switch()) {
    return std::nullopt;
  }
  return rule_of(arg);
}

// The help and version switches, in both spellings, as the parser takes them.
void add_builtins(const CommandSpec& command,
                  const WordSyntax& syntax,
                  std::vector<OptionSpelling>& options) {
  for (const BuiltinSwitch& builtin : builtin_switches(command)) {
    const std::string argument(builtin.long_name);
    options.push_back({.word = syntax.long_option(builtin.long_name),
                       .argument = argument,
                       .about = builtin.help,
                       .request = true});
    options.push_back({.word = syntax.short_option(builtin.short_name),
                       .argument = argument,
                       .about = builtin.help,
                       .request = true});
  }
}

std::vector<OptionSpelling> options_of(const CommandSpec& command, const WordSyntax& syntax) {
  std::vector<OptionSpelling> options;
  for (const ArgSpec& arg : command.args) {
    if (arg.positional) {
      continue;
    }
    if (!arg.long_name.empty()) {
      options.push_back(
          {syntax.long_option(arg.long_name), std::string(arg.id), arg.help, value_of(arg)});
    }
    if (arg.short_name != '\0') {
      options.push_back(
          {syntax.short_option(arg.short_name), std::string(arg.id), arg.help, value_of(arg)});
    }
  }
  add_builtins(command, syntax, options);
  return options;
}

// The parser's rule: a list takes every word from its first on.
std::vector<Positional> positionals_of(const CommandSpec& command) {
  std::vector<Positional> positionals;
  for (const ArgSpec& arg : command.args) {
    if (!arg.positional) {
      continue;
    }
    const Repeat repeat = arg.action == Action::append ? Repeat::rest : Repeat::once;
    positionals.push_back({rule_of(arg), repeat});
  }
  return positionals;
}

// Every word that selects `child` leads to `node`; only its visible spellings are offered.
void add_routes(Node& parent, const CommandSpec& child, std::size_t node) {
  parent.routes.push_back({child.name, node});
  if (is_visible(child)) {
    parent.offered.push_back({child.name, child.about});
  }
  for (const AliasSpec& alias : child.aliases) {
    parent.routes.push_back({alias.name, node});
    if (is_visible(alias, child)) {
      parent.offered.push_back({alias.name, child.about});
    }
  }
}

class TreeBuilder {
 public:
  explicit TreeBuilder(const WordSyntax& syntax) : syntax_(syntax) {}

  std::vector<Node> build(const CommandSpec& root) && {
    add_command(root);
    return std::move(nodes_);
  }

 private:
  std::size_t add_node(Reads reads) {
    nodes_.push_back(Node{.reads = reads});
    return nodes_.size() - 1;
  }

  std::size_t add_command(const CommandSpec& command) {
    const std::size_t index = add_node(Reads::arguments);
    nodes_[index].options = options_of(command, syntax_);
    nodes_[index].positionals = positionals_of(command);
    if (command.children.empty()) {
      return index;
    }
    for (const CommandSpec* child : command.children) {
      const std::size_t next = add_command(*child);
      add_routes(nodes_[index], *child, next);
    }
    // Made before `nodes_[index]` is taken: making a node may move every node.
    const std::size_t help = add_help(command);
    add_routes(nodes_[index], help_command, help);
    return index;
  }

  // The `help` child of `command`: it takes the names of the commands whose help to show, and
  // `help` once more, after which nothing is read.
  std::size_t add_help(const CommandSpec& command) {
    if (const auto known = help_nodes_.find(&command); known != help_nodes_.end()) {
      return known->second;
    }
    const std::size_t index = add_node(Reads::names);
    // Its own options, which it reads before its first name.
    nodes_[index].options = options_of(help_command, syntax_);
    help_nodes_.emplace(&command, index);
    for (const CommandSpec* child : command.children) {
      const std::size_t next = child->children.empty() ? end_node() : add_help(*child);
      add_routes(nodes_[index], *child, next);
    }
    const std::size_t end = end_node();
    add_routes(nodes_[index], help_command, end);
    return index;
  }

  std::size_t end_node() {
    if (!end_) {
      end_ = add_node(Reads::nothing);
    }
    return *end_;
  }

  const WordSyntax& syntax_;
  std::vector<Node> nodes_;
  std::map<const CommandSpec*, std::size_t> help_nodes_;
  std::optional<std::size_t> end_;
};

}  // namespace

std::string_view script_word(ValueCompletion value) noexcept {
  return value == ValueCompletion::path ? "path" : "word";
}

std::string script_word(const ValueRule& value) {
  return value.largest.empty() ? std::string(script_word(value.completion)) : value.largest;
}

std::string_view script_word(Repeat repeat) noexcept {
  return repeat == Repeat::rest ? "rest" : "once";
}

std::string_view script_word(Reads reads) noexcept {
  switch (reads) {
    case Reads::arguments: return "arguments";
    case Reads::names: return "names";
    case Reads::nothing: return "nothing";
  }
  return "arguments";
}

std::string script_word(const OptionSpelling& option) {
  if (option.request) {
    return "request";
  }
  return option.value ? script_word(*option.value) : "switch";
}

std::string script_word(const Positional& positional) {
  return script_word(positional.value) + '/' + std::string(script_word(positional.repeat));
}

bool holds_path(const ArgSpec& arg) noexcept {
  return arg.kind != nullptr && arg.kind->hint == ValueHint::file_path;
}

// The scripts check a number as the engine's number kinds read one: an optional '+', then decimal
// digits (leading zeros allowed), up to the largest that the kind declares.
std::string largest_number(const ValueKind& kind) {
  return kind.largest ? std::to_string(*kind.largest) : std::string();
}

std::vector<Node> completion_tree(const CommandSpec& root, const WordSyntax& syntax) {
  return TreeBuilder{syntax}.build(root);
}

}  // namespace cmdline::generate

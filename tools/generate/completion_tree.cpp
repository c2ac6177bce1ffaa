/*
 * Flattens a tree of command specs into a vector of nodes that refer to each other by index, a
 * form a shell script can hold as plain arrays. TreeBuilder goes depth first from the root, which
 * becomes node 0, fills each node from its command's arguments and then links the children to it.
 * A command with children also gets a help branch, whose nodes hold routes and choices but no
 * options or positionals. The script_word functions turn the nodes' enumerations into the words
 * the scripts compare.
 */
#include "generate/completion_tree.hpp"

#include <array>
#include <map>
#include <utility>

#include "cmdline/builtins.hpp"
#include "cmdline/syntax.hpp"

namespace kav::generate {
namespace {

using cmdline::ArgSpec;
using cmdline::CommandSpec;

ValueCompletion completion_of(const ArgSpec& arg) {
  return holds_path(arg) ? ValueCompletion::path : ValueCompletion::word;
}

// No value means that the option is a switch, which differs from a value that is merely not a
// path.
std::optional<ValueCompletion> value_of(const ArgSpec& arg) {
  if (arg.is_switch()) {
    return std::nullopt;
  }
  return completion_of(arg);
}

std::string long_option(std::string_view name) {
  return std::string(cmdline::word_syntax.long_prefix).append(name);
}

// An option with a long and a short name yields two entries with the same argument id, by which a
// script can tell that one spelling uses up the other.
std::vector<OptionSpelling> options_of(const CommandSpec& command) {
  std::vector<OptionSpelling> options;
  for (const ArgSpec& arg : command.args) {
    if (arg.positional) {
      continue;
    }
    if (!arg.long_name.empty()) {
      options.push_back({long_option(arg.long_name), std::string(arg.id), arg.help, value_of(arg)});
    }
    if (arg.short_name != '\0') {
      // The braces build a string of two characters; with parentheses the dash would be taken as a
      // repeat count.
      options.push_back({std::string{cmdline::word_syntax.dash, arg.short_name},
                         std::string(arg.id),
                         arg.help,
                         value_of(arg)});
    }
  }
  // Built-in switches have no argument id, so their long name stands in for it.
  for (const cmdline::BuiltinSwitch& builtin : cmdline::builtin_switches(command)) {
    options.push_back({long_option(builtin.long_name),
                       std::string(builtin.long_name),
                       builtin.help,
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
    // Trailing is tested first, so an argument that is both trailing and appending counts as rest:
    // it takes every later word, even one that looks like an option.
    const Repeat repeat = arg.trailing                            ? Repeat::rest
                          : arg.action == cmdline::Action::append ? Repeat::many
                                                                  : Repeat::once;
    positionals.push_back({completion_of(arg), repeat});
  }
  return positionals;
}

// Every word that selects `child` leads to `node`; only its visible spellings are offered.
void add_routes(Node& parent, const CommandSpec& child, std::size_t node) {
  // Hidden commands get a route too, so completion goes on working after one has been typed.
  parent.routes.push_back({child.name, node});
  if (cmdline::is_visible(child)) {
    parent.offered.push_back({child.name, child.about});
  }
  for (const cmdline::AliasSpec& alias : child.aliases) {
    parent.routes.push_back({alias.name, node});
    if (cmdline::is_visible(alias, child)) {
      parent.offered.push_back({alias.name, child.about});
    }
  }
}

class TreeBuilder {
 public:
  // Callable only on a temporary, because it moves the nodes out of the builder. The root is added
  // first and so gets index 0.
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
    // The index is kept instead of a reference, which would dangle once a child's node made the
    // vector grow.
    const std::size_t index = add_node(path);
    nodes_[index].options = options_of(command);
    nodes_[index].positionals = positionals_of(command);
    // A command without children gets no help child.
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
    // A command's help node is shared by all the ways that lead to it. Children are built first,
    // so "kav live help" makes the node and "kav help live" later finds it here; the node keeps
    // the path it was first made with.
    if (const auto known = help_nodes_.find(&command); known != help_nodes_.end()) {
      return known->second;
    }
    const std::size_t index = add_node(path);
    help_nodes_.emplace(&command, index);
    for (const CommandSpec* child : command.children) {
      // A command without children has no further names to ask help for, so its route goes
      // straight to the end node.
      const std::size_t next = child->children.empty()
                                   ? end_node()
                                   : add_help(*child, path + ' ' + std::string(child->name));
      add_routes(nodes_[index], *child, next);
    }
    const std::size_t end = end_node();
    add_routes(nodes_[index], cmdline::help_command, end);
    return index;
  }

  // Made on first use and shared by every branch that ends. It has no routes, options or
  // positionals, so a walk that arrives here has nothing to offer.
  std::size_t end_node() {
    if (!end_) {
      end_ = add_node("(nothing more)");
    }
    return *end_;
  }

  std::vector<Node> nodes_;
  // Keyed by address, so a spec has to be the same object wherever it is reached for its help node
  // to be found again.
  std::map<const CommandSpec*, std::size_t> help_nodes_;
  std::optional<std::size_t> end_;
};

}  // namespace

std::string_view script_word(ValueCompletion value) noexcept {
  return value == ValueCompletion::path ? "path" : "word";
}

std::string_view script_word(Repeat repeat) noexcept {
  switch (repeat) {
    case Repeat::once: return "once";
    case Repeat::many: return "many";
    case Repeat::rest: return "rest";
  }
  // Reached only by a value outside the enumerators.
  return "once";
}

std::string_view script_word(const OptionSpelling& option) noexcept {
  return option.value ? script_word(*option.value) : "switch";
}

// Gives forms such as "path/rest" or "word/once".
std::string script_word(const Positional& positional) {
  return std::string(script_word(positional.value)) + '/' +
         std::string(script_word(positional.repeat));
}

bool holds_path(const ArgSpec& arg) noexcept {
  // An argument without a kind counts as holding no path; the null test must come before the hint
  // is read.
  return arg.kind != nullptr && arg.kind->hint == cmdline::ValueHint::file_path;
}

std::vector<Node> completion_tree(const CommandSpec& root) {
  return TreeBuilder{}.build(root);
}

}  // namespace kav::generate

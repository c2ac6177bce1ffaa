// The command tree as a shell's completion sees it: every command a shell can reach, by number,
// with the words it offers and the words it merely understands. The scripts for each shell are
// written from this one flattening of the declarations, so they cannot disagree with each other.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cmdline/spec.hpp"

namespace kav::generate {

// What a value completes to: any word the user types, or the name of a file.
enum class ValueCompletion : std::uint8_t { word, path };

// How many words a positional takes.
enum class Repeat : std::uint8_t {
  once,
  many,  // every further positional word
  rest,  // every further word, even one that looks like an option
};

struct Choice {
  std::string_view name{};
  std::string_view about{};
};

// One spelling of an option: "--message" and "-m" are two, sharing their argument.
struct OptionSpelling {
  std::string word{};
  std::string argument{};  // the same for every spelling of one argument: it is given once
  std::string_view about{};
  std::optional<ValueCompletion> value{};  // absent for a switch
};

struct Positional {
  ValueCompletion value = ValueCompletion::word;
  Repeat repeat = Repeat::once;
};

struct Route {
  std::string_view word{};
  std::size_t node = 0;
};

struct Node {
  std::string path{};  // "kav live start", for the reader of a generated script
  // Words that select the next node. A node with routes reads its plain words as command names
  // and has no positionals.
  std::vector<Route> routes{};
  std::vector<Choice>
      offered{};  // the routes a person is shown: no hidden command, no hidden alias
  std::vector<OptionSpelling> options{};
  std::vector<Positional> positionals{};

  [[nodiscard]] bool reads_commands() const noexcept { return !routes.empty(); }
};

// Node 0 is the root. The generated `help` child of a command with children is a node whose
// routes name the commands to show help for; where nothing more can follow, a route leads to an
// empty node.
[[nodiscard]] std::vector<Node> completion_tree(const cmdline::CommandSpec& root);

// The words the scripts use for these: "word", "path"; "once", "many", "rest".
[[nodiscard]] std::string_view script_word(ValueCompletion value) noexcept;
[[nodiscard]] std::string_view script_word(Repeat repeat) noexcept;
// "switch" for a switch, else what its value completes to.
[[nodiscard]] std::string_view script_word(const OptionSpelling& option) noexcept;
// VALUE/REPEAT: "word/once", "path/many".
[[nodiscard]] std::string script_word(const Positional& positional);

// The one place that tells a file-name value from any other.
[[nodiscard]] bool holds_path(const cmdline::ArgSpec& arg) noexcept;

}  // namespace kav::generate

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
#include "cmdline/syntax.hpp"

namespace cmdline::generate {

// What a value completes to: any word the user types, or the name of a file.
enum class ValueCompletion : std::uint8_t { word, path };

// What a shell knows of a value: what completes it, and for a number kind the largest number it
// takes, so that a walk refuses the values the parser refuses.
struct ValueRule {
  ValueCompletion completion = ValueCompletion::word;
  std::string largest{};  // decimal digits; empty for a kind that is not a number
};

// How many words a positional takes.
enum class Repeat : std::uint8_t {
  once,
  rest,  // a trailing list: every further word, even one that looks like an option
};

// What the words after a command are read as.
enum class Reads : std::uint8_t {
  arguments,  // options, then command names or positionals
  names,      // after `help`: its own options, then the names of commands whose help to show
  nothing,    // the line has said all it can: no word more is offered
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
  std::optional<ValueRule> value{};  // absent for a switch
  bool request = false;              // help or version: the parse ends with it
};

struct Positional {
  ValueRule value{};
  Repeat repeat = Repeat::once;
};

struct Route {
  std::string_view word{};
  std::size_t node = 0;
};

struct Node {
  Reads reads = Reads::arguments;
  // Words that select the next node. A node with routes reads its plain words as command names
  // and has no positionals.
  std::vector<Route> routes{};
  std::vector<Choice>
      offered{};  // the routes a person is shown: no hidden command, no hidden alias
  std::vector<OptionSpelling> options{};
  std::vector<Positional> positionals{};
};

// Node 0 is the root. The generated `help` child of a command with children is a node that reads
// names: its routes name the commands to show help for, and where nothing more can follow a route
// leads to a node that reads nothing. Option words are spelled by `syntax`.
[[nodiscard]] std::vector<Node> completion_tree(const CommandSpec& root,
                                                const WordSyntax& syntax = word_syntax);

// The words the scripts use for these: "word", "path" or the largest number; "once", "rest";
// "arguments", "names", "nothing".
[[nodiscard]] std::string_view script_word(ValueCompletion value) noexcept;
[[nodiscard]] std::string script_word(const ValueRule& value);
[[nodiscard]] std::string_view script_word(Repeat repeat) noexcept;
[[nodiscard]] std::string_view script_word(Reads reads) noexcept;
// "switch" for a switch, "request" for help or version, else its value's word.
[[nodiscard]] std::string script_word(const OptionSpelling& option);
// VALUE/REPEAT: "word/once", "path/rest", "18446744073709551615/once".
[[nodiscard]] std::string script_word(const Positional& positional);

// The one place that tells a file-name value from any other.
[[nodiscard]] bool holds_path(const ArgSpec& arg) noexcept;

// The largest number `kind` takes, in decimal digits, when it is a kind of unsigned decimal
// numbers as the engine reads them; empty for any other kind.
[[nodiscard]] std::string largest_number(const ValueKind& kind);

}  // namespace cmdline::generate

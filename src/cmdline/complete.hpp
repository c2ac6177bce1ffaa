// What may be typed at a cursor on a command line, as a shell's completion asks: the words the
// parser would take there, each with its description, and what the shell is to do besides
// (complete file names, say). Worked out from the parser's own reading of the words before the
// cursor (walk in parser.hpp), so that a shell offers exactly what the parser takes next and
// nothing where it already refuses the line.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cmdline/spec.hpp"

namespace cmdline {

// What the shell does beside offering the candidates.
enum class ShellAction : std::uint8_t {
  words,        // offers the candidates alone
  files,        // completes the names of files too
  file_values,  // the names of files that are a value of their own: none that begins with a dash
  directories,  // completes the names of directories too
  nothing,      // offers nothing: the line is refused, or nothing can be offered for what comes
};

// "words", "files", "file-values", "directories", "nothing": the action as an answer names it.
[[nodiscard]] std::string_view action_name(ShellAction action) noexcept;

// One word that may be typed at the cursor, and what a shell shows beside it.
struct Candidate {
  std::string word;
  std::string description;

  friend bool operator==(const Candidate&, const Candidate&) = default;
};

// What a shell offers at the cursor.
struct Completion {
  ShellAction action = ShellAction::nothing;
  bool no_space = false;  // leave no blank after the word completed: it goes on
  // The part of the word at the cursor that the file names follow: an option's name and the
  // separator ("--message-file="), for a value within the option word; else empty.
  std::string prefix{};
  std::vector<Candidate> candidates{};  // whole words, each to stand for the word at the cursor
};

// The candidates being gathered for the word at the cursor, which a program's own offer of values
// (OfferValues) adds to. Each word given is kept when it begins with what is typed, holds no
// control character (nor does its description), and could stand where it goes.
class Offers {
 public:
  // Gathers into `into`. `typed`: the part of the value typed so far; `prefix`: what comes before
  // it in the word (an option's name and separator); `dashed_values`: whether a value may begin
  // with a dash there (after the end of the options, within a trailing list or an option word).
  Offers(Completion& into, std::string_view typed, std::string_view prefix, bool dashed_values)
      : into_(into), typed_(typed), prefix_(prefix), dashed_values_(dashed_values) {}

  // The part of the value typed so far.
  [[nodiscard]] std::string_view typed() const noexcept { return typed_; }

  void add(std::string_view word, std::string_view description = {});

  // The shell is to leave no blank after the word it completes, for the value to go on (a name
  // that ends in a separator of the program's own, say).
  void leave_no_space() noexcept { into_.no_space = true; }

 private:
  Completion& into_;
  std::string_view typed_;
  std::string_view prefix_;
  bool dashed_values_;
};

// What may be typed at the cursor of a line of `root`: `before` holds the words before the cursor
// (after the program's name), `current` the word at the cursor up to it, each as the program
// would get it. Calls the program's own offer of values where the value at the cursor has one.
[[nodiscard]] Completion complete(const CommandSpec& root,
                                  std::span<const std::string_view> before,
                                  std::string_view current);

// The answer a shell's script reads: a first line that names the action, then " no-space" when
// the shell is to leave no blank and " prefix=PREFIX" when there is a prefix; then a candidate a
// line, its word and, when it has one, a tab and its description.
[[nodiscard]] std::string answer_text(const Completion& completion);

}  // namespace cmdline

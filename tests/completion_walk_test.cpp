// Completion against the parser, for kav's command line and for greet's. On random lines made of
// the grammar's own words, dash words, values and repeats, at every prefix, the engine's
// completion offers what the parser takes there and nothing where the parser already refuses the
// line; and each shell, its words at times quoted or escaped as a person may type them, offers
// what the engine does: its shim passes the words as the program gets them.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "cli/grammar.hpp"
#include "cli/parse_cli.hpp"
#include "cmdline/builtins.hpp"
#include "cmdline/complete.hpp"
#include "cmdline/syntax.hpp"
#include "completing_shells.hpp"
#include "greet_program.hpp"

namespace kav::test {
namespace {

namespace fs = std::filesystem;
using cmdline::CommandSpec;
using cmdline::ErrorKind;
using Words = std::vector<std::string>;

Words with(Words words, std::string_view word) {
  words.emplace_back(word);
  return words;
}

// A command line under test: its grammar, the parse that its program reads a line with, and
// where its completion scripts are installed.
struct Grammar {
  const CommandSpec* root = nullptr;
  // The kind of the rejection of `argv` (element 0 the program's name), or none when it is taken.
  std::optional<ErrorKind> (*outcome)(std::span<const std::string_view> argv) = nullptr;
  fs::path share{};    // empty: where the package test installed them
  fs::path program{};  // the program to put on PATH under the root's name, where none is

  [[nodiscard]] std::string_view name() const { return root->name; }
};

std::optional<ErrorKind> kav_outcome(std::span<const std::string_view> argv) {
  const auto parsed = cli::parse_line(argv);
  return parsed ? std::nullopt : std::optional(parsed.error().kind());
}

std::optional<ErrorKind> greet_outcome(std::span<const std::string_view> argv) {
  const std::optional<cmdline::Rejection> rejection = greet::rejection(argv);
  return rejection ? std::optional(rejection->kind()) : std::nullopt;
}

Grammar kav_grammar() {
  return {.root = &cli::grammar(), .outcome = &kav_outcome};
}

Grammar greet_grammar() {
  return {.root = &greet::grammar(),
          .outcome = &greet_outcome,
          .share = KAV_GREET_SHARE,
          .program = KAV_GREET};
}

std::string line_of(std::string_view program, const Words& words, std::string_view current) {
  std::string line = std::string(program) + ' ';
  for (const std::string& word : words) {
    line += word + ' ';
  }
  return line + std::string(current);
}

std::string listed(const std::set<std::string>& words) {
  std::string out = "{";
  for (const std::string& word : words) {
    out += (out.size() > 1 ? " " : "") + word;
  }
  return out + "}";
}

// --- The grammar's words

// The spellings a command answers to, and those it shows.
std::set<std::string> spellings_of(const CommandSpec& command, bool shown_only) {
  std::set<std::string> names;
  if (!shown_only || cmdline::is_visible(command)) {
    names.emplace(command.name);
  }
  for (const cmdline::AliasSpec& alias : command.aliases) {
    if (!shown_only || cmdline::is_visible(alias, command)) {
      names.emplace(alias.name);
    }
  }
  return names;
}

// The names that pick a child of `parent` or its help: all of them, or those a person is shown.
std::set<std::string> child_names(const CommandSpec& parent, bool shown_only) {
  std::set<std::string> names{std::string(cmdline::help_command.name)};
  for (const CommandSpec* child : parent.children) {
    names.merge(spellings_of(*child, shown_only));
  }
  return names;
}

struct Vocabulary {
  std::vector<std::string> names;        // every command name and alias, hidden ones too, and help
  std::vector<std::string> options;      // every option spelling a shell offers somewhere
  std::vector<std::string> values;       // every value that the program itself offers somewhere
  std::vector<Words> paths;              // every way to name a command, help's included
  std::set<const CommandSpec*> parents;  // the commands with children
};

// The values that the program offers for `arg`, whatever is typed.
void add_values(const cmdline::ArgSpec& arg, Vocabulary& vocabulary) {
  if (arg.offer == nullptr) {
    return;
  }
  cmdline::Completion offered;
  cmdline::Offers offers(offered, "", "", true);
  arg.offer("", offers);
  for (const cmdline::Candidate& candidate : offered.candidates) {
    vocabulary.values.push_back(candidate.word);
  }
}

void add_paths(const CommandSpec& command, const Words& path, Vocabulary& vocabulary) {
  for (const cmdline::ArgSpec& arg : command.args) {
    add_values(arg, vocabulary);
    if (!arg.long_name.empty()) {
      vocabulary.options.push_back(cmdline::long_option(arg.long_name));
    }
    if (arg.short_name != '\0') {
      vocabulary.options.push_back(cmdline::short_option(arg.short_name));
    }
  }
  if (command.children.empty()) {
    return;
  }
  vocabulary.parents.insert(&command);
  vocabulary.paths.push_back(with(path, cmdline::help_command.name));
  for (const CommandSpec* child : command.children) {
    for (const std::string& name : spellings_of(*child, false)) {
      vocabulary.names.push_back(name);
      vocabulary.paths.push_back(with(path, name));
      add_paths(*child, with(path, name), vocabulary);
    }
  }
}

// Sorted, without repeats: a run is the same whatever the order of the declarations.
void tidy(std::vector<std::string>& words) {
  const std::set<std::string> unique(words.begin(), words.end());
  words.assign(unique.begin(), unique.end());
}

Vocabulary vocabulary_of(const CommandSpec& root) {
  Vocabulary vocabulary;
  vocabulary.names.emplace_back(cmdline::help_command.name);
  add_paths(root, {}, vocabulary);
  for (const cmdline::BuiltinSwitch& builtin : cmdline::all_builtin_switches) {
    vocabulary.options.push_back(cmdline::long_option(builtin.long_name));
    vocabulary.options.push_back(cmdline::short_option(builtin.short_name));
  }
  tidy(vocabulary.names);
  tidy(vocabulary.options);
  tidy(vocabulary.values);
  return vocabulary;
}

// --- The parser's view of a line

std::optional<ErrorKind> outcome(const Grammar& grammar, const Words& words) {
  std::vector<std::string_view> argv{grammar.name()};
  argv.insert(argv.end(), words.begin(), words.end());
  return grammar.outcome(argv);
}

// Words that name nothing in the grammar: a plain one, and one read as an option.
constexpr std::string_view stranger = "zz-stranger";
const std::string stranger_option = cmdline::long_option(stranger);

// Whether the parser refuses `words` whatever words follow them.
bool refused(const Grammar& grammar, const Words& words) {
  const std::optional<ErrorKind> kind = outcome(grammar, words);
  if (!kind) {
    return false;
  }
  switch (*kind) {
    case ErrorKind::unrecognized_subcommand:
    case ErrorKind::unknown_argument:
    case ErrorKind::unexpected_argument:
    case ErrorKind::invalid_value:
    case ErrorKind::switch_with_value:
    case ErrorKind::repeated_argument: return true;
    // Missing at the end of the line, the value may follow; missing because a dash word came,
    // it never will.
    case ErrorKind::missing_value:
      return outcome(grammar, with(words, "1")) == ErrorKind::missing_value;
    default: return false;
  }
}

bool asks_for_text(std::optional<ErrorKind> kind) {
  return kind == ErrorKind::display_help || kind == ErrorKind::display_version;
}

// Whether `words` ask for help or the version whatever words follow them.
bool finished(const Grammar& grammar, const Words& words) {
  return asks_for_text(outcome(grammar, words)) &&
         asks_for_text(outcome(grammar, with(words, stranger)));
}

// What the parser makes of a prefix, and so what a shell is to offer after it.
class Reading {
 public:
  Reading(const Grammar& grammar, const Vocabulary& vocabulary, Words prefix)
      : grammar_(grammar), vocabulary_(vocabulary), prefix_(std::move(prefix)) {
    if (refused(grammar_, prefix_)) {
      closed_ = true;
      verdict_ = "; the parser refuses the line before it (" +
                 std::string(cmdline::name_of(*outcome(grammar_, prefix_))) + ")";
    } else if (finished(grammar_, prefix_)) {
      closed_ = true;
      verdict_ = "; the line before it asks for help or the version";
    } else {
      reads_options_ =
          outcome(grammar_, with(prefix_, stranger_option)) == ErrorKind::unknown_argument;
      plain_ = outcome(grammar_, with(prefix_, stranger));
    }
  }

  // Why nothing is to be offered, for a message: the parser's refusal or the help asked for.
  [[nodiscard]] const std::string& verdict() const { return verdict_; }

  // Whether the parser takes `word` after the prefix, or may still take the line once more
  // words follow.
  [[nodiscard]] bool takes(std::string_view word) const {
    return !closed_ && !refused(grammar_, with(prefix_, word));
  }

  // The words to offer for a current word of "" or "-": nothing once the line is refused or has
  // asked for help; the options the parser takes where it reads options and the word begins with
  // the dash, or no plain word fits; the commands it takes, those shown, where it reads names;
  // else the values that the program offers and the parser takes. (The grammars tried offer
  // values only for arguments where every such value is taken.)
  [[nodiscard]] std::set<std::string> offers(std::string_view current) const {
    if (closed_) {
      return {};
    }
    std::set<std::string> words;
    if (current.starts_with(cmdline::word_syntax.dash)) {
      if (reads_options_) {
        words = taken(vocabulary_.options);
      }
    } else if (plain_ == ErrorKind::unrecognized_subcommand) {
      words = shown(taken(vocabulary_.names));
    } else if (reads_options_ && plain_ == ErrorKind::unexpected_argument) {
      words = taken(vocabulary_.options);
    } else {
      words = taken(vocabulary_.values);
    }
    std::erase_if(words, [&](const std::string& word) { return !word.starts_with(current); });
    return words;
  }

 private:
  [[nodiscard]] std::set<std::string> taken(const std::vector<std::string>& pool) const {
    std::set<std::string> words;
    for (const std::string& word : pool) {
      if (takes(word)) {
        words.insert(word);
      }
    }
    return words;
  }

  // The names taken are those of one command's children: of them, those shown.
  [[nodiscard]] std::set<std::string> shown(const std::set<std::string>& names) const {
    if (names.empty()) {
      return names;
    }
    for (const CommandSpec* parent : vocabulary_.parents) {
      if (child_names(*parent, false) == names) {
        return child_names(*parent, true);
      }
    }
    ADD_FAILURE() << "after " << line_of(grammar_.name(), prefix_, "")
                  << " the parser takes the names " << listed(names)
                  << ", which are no command's children";
    return names;
  }

  const Grammar& grammar_;
  const Vocabulary& vocabulary_;
  Words prefix_;
  bool closed_ = false;
  std::string verdict_;
  bool reads_options_ = false;
  std::optional<ErrorKind> plain_;
};

// --- Random lines

class LineMaker {
 public:
  LineMaker(const Grammar& grammar, const Vocabulary& vocabulary, std::uint64_t seed)
      : grammar_(grammar), vocabulary_(vocabulary), random_(seed) {}

  // Mostly a command's path, then up to eight words. A word is drawn up to three times until the
  // parser takes it, so that lines reach deep before they are refused; a line refused, or that
  // has asked for help, mostly ends there, as every longer prefix is read alike.
  Words line() {
    Words words;
    if (below(4) != 0) {
      words = pick(vocabulary_.paths);
    }
    for (std::size_t count = below(9); count > 0; --count) {
      std::string next = word(words);
      for (int draw = 1; draw < 3 && refused(grammar_, with(words, next)); ++draw) {
        next = word(words);
      }
      words.push_back(std::move(next));
      if ((refused(grammar_, words) || finished(grammar_, words)) && below(4) != 0) {
        break;
      }
    }
    return words;
  }

  // What a person might be typing at the end of a line: the beginning of some word, or an option
  // and the separator before its value.
  std::string current() {
    switch (below(3)) {
      case 0: return pick(vocabulary_.options) + cmdline::word_syntax.value_separator;
      case 1: return beginning_of(pick(vocabulary_.options));
      default: return beginning_of(pick(vocabulary_.names));
    }
  }

  // The words as a person may type them, in a way that bash, zsh and fish alike pass on as the
  // words themselves: in one line of two, about half the words quoted or escaped; in every line
  // a word that cannot be typed as it is (an empty one, one with a blank). What a shim can get
  // wrong is how it passes such words, so they are many.
  Words spelled(const Words& words) {
    const bool quoting = below(2) == 0;
    Words typed;
    for (const std::string& word : words) {
      const bool plain = can_be_plain(word) && (!quoting || below(2) == 0);
      typed.push_back(plain ? word : spelling_of(word));
    }
    return typed;
  }

  std::size_t below(std::size_t count) { return static_cast<std::size_t>(random_() % count); }

 private:
  template <class T>
  const T& pick(const std::vector<T>& from) {
    return from[below(from.size())];
  }

  std::string beginning_of(const std::string& word) {
    return word.substr(0, 1 + below(word.size()));
  }

  static bool is_letter_or_digit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  }

  // Whether the three shells pass `word` as it is when it is typed as it is.
  static bool can_be_plain(std::string_view word) {
    return !word.empty() && std::ranges::all_of(word, [](char c) {
      return is_letter_or_digit(c) ||
             std::string_view{"_+-=:,./%"}.find(c) != std::string_view::npos;
    });
  }

  // `word` quoted whole or from a place within it (where what comes before can be plain), or
  // escaped. The words of the vocabulary hold no quote, backslash, dollar or backquote.
  std::string spelling_of(const std::string& word) {
    std::size_t plain = 0;
    while (plain < word.size() && can_be_plain(word.substr(plain, 1))) {
      ++plain;
    }
    const std::size_t cut = below(plain + 1);
    const std::string head = word.substr(0, cut);
    const std::string tail = word.substr(cut);
    switch (below(5)) {
      case 0: return '\'' + word + '\'';
      case 1: return '"' + word + '"';
      case 2: return head + '\'' + tail + '\'';
      case 3: return head + '"' + tail + '"';
      default: return escaped(word, cut);
    }
  }

  // A backslash before each character that is not a letter or digit, where the three shells agree
  // on every one; a word of letters and digits alone gets empty quotes at `cut` instead.
  static std::string escaped(const std::string& word, std::size_t cut) {
    std::string out;
    for (const char c : word) {
      out += is_letter_or_digit(c) ? std::string{c} : std::string{'\\', c};
    }
    return out != word ? out : word.substr(0, cut) + "''" + word.substr(cut);
  }

  std::string word(const Words& before) {
    static const std::vector<std::string> dashed = {"-1", "-x", "--bogus", "--", "-"};
    static const std::vector<std::string> values = {
        "1", "x", "+5", "007", "0", "18446744073709551615", "18446744073709551616", "a:b"};
    static const std::vector<std::string> awkward = {"a b", ""};  // not to be typed as they are
    static const std::vector<std::string> attached = {"", "5", "x"};
    switch (below(20)) {
      case 0:
      case 1:
      case 2:
      case 3:
      case 4: return pick(vocabulary_.options);
      case 5:
      case 6:
      case 7: return pick(dashed);
      case 8: {
        // --name=value, -x=value and -xvalue
        const std::string& option = pick(vocabulary_.options);
        const bool separated =
            option.starts_with(cmdline::word_syntax.long_prefix) || below(2) == 0;
        return option + (separated ? std::string{cmdline::word_syntax.value_separator} : "") +
               pick(attached);
      }
      case 9:
      case 10:
      case 11: return pick(vocabulary_.names);
      case 12:
      case 13:
      case 14:
      case 15: return pick(values);
      case 16: return pick(awkward);
      default: return before.empty() ? pick(values) : pick(before);
    }
  }

  const Grammar& grammar_;
  const Vocabulary& vocabulary_;
  std::mt19937_64 random_;  // the same numbers everywhere, unlike the standard distributions
};

// --- The trial

std::uint64_t number_from_environment(const char* name, std::uint64_t otherwise) {
  const char* text = std::getenv(name);  // NOLINT(concurrency-mt-unsafe): read before any thread
  return text == nullptr ? otherwise : std::strtoull(text, nullptr, 10);
}

struct Query {
  Words prefix;  // as the parser gets them
  Words typed;   // as they are typed
  std::string current;
  bool exact = false;  // the words offered are known exactly, else only that each is taken
};

struct Trial {
  Grammar grammar;
  Shell shell;
  std::size_t lines = 0;  // how many random lines, each tried at every prefix

  friend void PrintTo(const Trial& trial, std::ostream* out) {
    *out << trial.grammar.name() << " in " << trial.shell.name;
  }
};

std::vector<Query> queries_of(const Grammar& grammar,
                              const Vocabulary& vocabulary,
                              std::uint64_t seed,
                              std::size_t lines) {
  LineMaker maker(grammar, vocabulary, seed);
  std::vector<Query> queries;
  std::set<std::string> seen;
  const auto add =
      [&](const Words& prefix, const Words& typed, const std::string& current, bool exact) {
        if (seen.insert(line_of(grammar.name(), typed, current)).second) {
          queries.push_back({prefix, typed, current, exact});
        }
      };
  for (std::size_t count = 0; count < lines; ++count) {
    const Words line = maker.line();
    const Words spelled = maker.spelled(line);
    for (std::size_t length = 0; length <= line.size(); ++length) {
      const auto end = static_cast<std::ptrdiff_t>(length);
      const Words prefix(line.begin(), line.begin() + end);
      const Words typed(spelled.begin(), spelled.begin() + end);
      add(prefix, typed, "", true);
      add(prefix, typed, std::string{cmdline::word_syntax.dash}, true);
      if (maker.below(2) == 0) {
        add(prefix, typed, maker.current(), false);
      }
    }
  }
  return queries;
}

Shell shell_named(std::string_view name) {
  for (const Shell& shell : shells()) {
    if (shell.name == name) {
      return shell;
    }
  }
  return {};
}

// Compares what was offered for each query with what the parser takes there: exactly, or only that
// each word is taken. Returns the number of faults found, of which it reports at most the first
// few.
class Comparison {
 public:
  Comparison(const Grammar& grammar, const Vocabulary& vocabulary, std::string_view by)
      : grammar_(grammar), vocabulary_(vocabulary), by_(by) {}

  void check(const Query& query, const std::string& typed, const std::set<std::string>& offered) {
    if (faults_ >= most_faults_shown) {
      return;
    }
    const Reading& reading =
        readings_.try_emplace(query.prefix, grammar_, vocabulary_, query.prefix).first->second;
    if (query.exact) {
      const std::set<std::string> expected = reading.offers(query.current);
      if (offered != expected) {
        ++faults_;
        ADD_FAILURE() << by_ << ": " << typed << "<TAB> offers " << listed(offered)
                      << ", the parser takes " << listed(expected) << reading.verdict();
      }
      return;
    }
    for (const std::string& word : offered) {
      if (!reading.takes(word)) {
        ++faults_;
        ADD_FAILURE() << by_ << ": " << typed << "<TAB> offers " << word
                      << ", which the parser refuses there" << reading.verdict();
      }
    }
  }

  ~Comparison() {
    EXPECT_LT(faults_, most_faults_shown) << "the lines after these were not compared";
  }
  Comparison(const Comparison&) = delete;
  Comparison& operator=(const Comparison&) = delete;
  Comparison(Comparison&&) = delete;
  Comparison& operator=(Comparison&&) = delete;

 private:
  static constexpr int most_faults_shown = 20;
  const Grammar& grammar_;
  const Vocabulary& vocabulary_;
  std::string_view by_;
  std::map<Words, Reading> readings_;
  int faults_ = 0;
};

std::string seed_note(std::uint64_t seed, std::size_t lines) {
  return "seed " + std::to_string(seed) + ", " + std::to_string(lines) +
         " lines (KAV_COMPLETION_SEED and KAV_COMPLETION_LINES set others)";
}

// The engine's own answer, with no shell: the walk is the parser's, on many lines.
struct EngineTrial {
  Grammar grammar;
  std::size_t lines = 0;

  friend void PrintTo(const EngineTrial& trial, std::ostream* out) { *out << trial.grammar.name(); }
};

class EngineCompletionAgreesWithTheParser : public testing::TestWithParam<EngineTrial> {};

TEST_P(EngineCompletionAgreesWithTheParser, AtEveryPrefixOfRandomLines) {
  const std::uint64_t seed = number_from_environment("KAV_COMPLETION_SEED", 1);
  const std::size_t lines = number_from_environment("KAV_COMPLETION_LINES", GetParam().lines);
  SCOPED_TRACE(seed_note(seed, lines));
  const Grammar& grammar = GetParam().grammar;
  const Vocabulary vocabulary = vocabulary_of(*grammar.root);
  Comparison comparison(grammar, vocabulary, "the engine");
  for (const Query& query : queries_of(grammar, vocabulary, seed, lines)) {
    const std::vector<std::string_view> before(query.prefix.begin(), query.prefix.end());
    const cmdline::Completion completion = cmdline::complete(*grammar.root, before, query.current);
    std::set<std::string> offered;
    for (const cmdline::Candidate& candidate : completion.candidates) {
      offered.insert(candidate.word);
    }
    comparison.check(query, line_of(grammar.name(), query.prefix, query.current), offered);
  }
}

INSTANTIATE_TEST_SUITE_P(Grammars,
                         EngineCompletionAgreesWithTheParser,
                         testing::Values(EngineTrial{kav_grammar(), 4000},
                                         EngineTrial{greet_grammar(), 1500}),
                         [](const auto& info) { return std::string(info.param.grammar.name()); });

class CompletionAgreesWithTheParser : public testing::TestWithParam<Trial> {};

// Through each shell's shim, fewer lines: the walk is the engine's, tested above; what a shim can
// get wrong is how it passes the words and shows the answer.
TEST_P(CompletionAgreesWithTheParser, AtEveryPrefixOfRandomLines) {
  const std::uint64_t seed = number_from_environment("KAV_COMPLETION_SEED", 1);
  const std::size_t lines = number_from_environment("KAV_COMPLETION_LINES", GetParam().lines);
  SCOPED_TRACE(seed_note(seed, lines));
  const Grammar& grammar = GetParam().grammar;
  const Vocabulary vocabulary = vocabulary_of(*grammar.root);
  const std::vector<Query> queries = queries_of(grammar, vocabulary, seed, lines);
  std::vector<std::string> typed;
  for (const Query& query : queries) {
    typed.push_back(line_of(grammar.name(), query.typed, query.current));
  }
  Home home;
  if (!grammar.program.empty()) {
    home.add_program(grammar.name(), grammar.program);
  }
  const std::vector<Offers> offers =
      complete({.shell = GetParam().shell,
                .home = home,
                .directory = home.empty(),
                .share = grammar.share.empty() ? installed_share() : grammar.share,
                .seconds = 480},
               typed);
  std::cout << grammar.name() << " in " << GetParam().shell.name << ": " << lines << " lines, "
            << queries.size() << " completions\n";
  Comparison comparison(grammar, vocabulary, GetParam().shell.name);
  for (std::size_t index = 0; index < queries.size(); ++index) {
    comparison.check(queries[index], typed[index], words_of(offers[index]));
  }
}

INSTANTIATE_TEST_SUITE_P(Shells,
                         CompletionAgreesWithTheParser,
                         testing::Values(Trial{kav_grammar(), shell_named("bash"), 200},
                                         Trial{kav_grammar(), shell_named("zsh"), 40},
                                         Trial{kav_grammar(), shell_named("fish"), 150}),
                         [](const auto& info) { return info.param.shell.name; });

// greet's grammar is small: fewer lines reach all of it.
INSTANTIATE_TEST_SUITE_P(Greet,
                         CompletionAgreesWithTheParser,
                         testing::Values(Trial{greet_grammar(), shell_named("bash"), 60},
                                         Trial{greet_grammar(), shell_named("zsh"), 20},
                                         Trial{greet_grammar(), shell_named("fish"), 40}),
                         [](const auto& info) { return info.param.shell.name; });

}  // namespace
}  // namespace kav::test

// The fish script, loaded on first use of the command
// (share/fish/vendor_completions.d/NAME.fish).
#include <cstddef>
#include <string>

#include "cmdline/generate/scripts.hpp"
#include "cmdline/generate/shell_text.hpp"
#include "cmdline/generate/walks.hpp"

namespace cmdline::generate {
namespace {

// One table of the script: fish_completion fills it, and fish_table prints it as a function. The
// index in entries is the node's number, so there is one element for each node of the tree, even
// an empty one. The words of an element lie flat, one entry after another, and their count must be
// a multiple of the %s in format.
struct Field {
  std::string_view name;
  std::string_view format;                        // printf's, for the words of one entry
  std::vector<std::vector<std::string>> entries;  // by node: the words printed
};

// function __NAME_FIELD: prints the field of the command numbered $argv[1].
std::string fish_table(std::string_view function, const Field& field) {
  std::string out = "function __" + std::string(function) + '_' + std::string(field.name) + "\n";
  out += "    switch $argv[1]\n";
  // A node without words gets no case, so the function prints nothing for it.
  for (std::size_t index = 0; index < field.entries.size(); ++index) {
    if (field.entries[index].empty()) {
      continue;
    }
    // The format holds no quote, and its backslashes are printf's.
    out += "        case " + std::to_string(index) + "\n            printf '" +
           std::string(field.format) + '\'';
    // printf starts its format again while words are left, so one call prints every entry: with
    // two %s, the words add, 3, remove, 4 come out as two lines. Each word sits on a line of its
    // own, joined to the call by the backslash before it.
    for (const std::string& word : field.entries[index]) {
      out += " \\\n                " + fish_quoted(word);
    }
    out += '\n';
  }
  return out + "    end\nend\n\n";
}

// A regular expression of the option words: the dash, then at least one character.
std::string option_word_pattern(const WordSyntax& syntax) {
  // (?s) lets the final dot match a newline too. For the dash '-' the result is (?s)^\-. which
  // matches -m and --message but not a lone dash.
  std::string pattern = "(?s)^";
  // Letters and digits go in bare, because a backslash would give many of them another meaning: \d
  // is any digit.
  const bool letter_or_digit = (syntax.dash >= 'a' && syntax.dash <= 'z') ||
                               (syntax.dash >= 'A' && syntax.dash <= 'Z') ||
                               (syntax.dash >= '0' && syntax.dash <= '9');
  if (!letter_or_digit) {
    pattern += '\\';  // any other character stands for itself after a backslash
  }
  return pattern + syntax.dash + '.';
}

}  // namespace

// Fills the five tables in one pass over the tree, then writes the notice, the table functions and
// the filled template, in that order. programs must hold at least one name, since the first is
// taken without a check.
std::string fish_completion(std::span<const Node> tree,
                            std::span<const std::string_view> programs,
                            const CompletionOptions& options) {
  const WordSyntax& syntax = options.syntax;
  const std::string_view program = programs.front();
  // printf's formats, as fish reads them: it turns \t and \n into a tab and a newline.
  Field reads{"reads", R"(%s\n)", {}};
  Field routes{"routes", R"(%s\t%s\n)", {}};
  Field offered{"offered", R"(%s\t%s\n)", {}};
  Field option_table{"options", R"(%s\t%s\t%s\t%s\n)", {}};
  Field positionals{"positionals", R"(%s\n)", {}};
  for (const Node& node : tree) {
    auto& read_words = reads.entries.emplace_back();
    // Only the unusual readings are written down: a node that reads arguments keeps an empty
    // element, and the script's function prints nothing for it.
    if (node.reads != Reads::arguments) {
      read_words.emplace_back(script_word(node.reads));
    }
    auto& route_words = routes.entries.emplace_back();
    for (const Route& route : node.routes) {
      route_words.emplace_back(route.word);
      // The index of the target node in the tree, which is also the number its cases carry in all
      // five functions.
      route_words.push_back(std::to_string(route.node));
    }
    auto& offered_words = offered.entries.emplace_back();
    for (const Choice& choice : node.offered) {
      offered_words.emplace_back(choice.name);
      offered_words.emplace_back(choice.about);
    }
    auto& option_words = option_table.entries.emplace_back();
    for (const OptionSpelling& option : node.options) {
      // The order of these four words must match the format above and the notice below. A message
      // option spelled -m that takes any word gives -m, its argument's id, word, and its help.
      option_words.push_back(option.word);
      option_words.push_back(option.argument);
      option_words.push_back(script_word(option));
      option_words.emplace_back(option.about);
    }
    auto& positional_words = positionals.entries.emplace_back();
    for (const Positional& positional : node.positionals) {
      positional_words.push_back(script_word(positional));
    }
  }
  // The same identifier names the table functions and fills FN in the template, so that the two
  // halves of the script agree on the names.
  const std::string function = shell_identifier(program);
  std::string out = "# fish completion for " + joined(programs, " and ", as_string) + "\n# " +
                    generated_notice(options.generator) + "\n\n";
  out += "# For each command by number, 0 being " + std::string(program) +
         " itself: what its words are read as\n"
         "# when not as arguments (names after help, or nothing), the words that select a\n"
         "# command and its number, the words offered for them with their descriptions, its\n"
         "# options as word, argument, value and description, and its positionals as\n"
         "# VALUE/REPEAT. A value is switch, request (help or version), word, path, or the\n"
         "# largest number it takes.\n";
  for (const Field* field : {&reads, &routes, &offered, &option_table, &positionals}) {
    out += fish_table(function, *field);
  }
  // Each program gets its own -c, so two programs give two of them side by side.
  const std::string commands =
      joined(programs, " ", [](std::string_view name) { return "-c " + fish_quoted(name); });
  // Every spelling here comes from options.syntax, not from word_syntax, so a caller's other rule
  // reaches the walk.
  out += fill(fish_template,
              {{"FN", function},
               {"COMMANDS", commands},
               {"DASH", fish_quoted(std::string(1, syntax.dash))},
               {"OPTION_WORD", fish_quoted(option_word_pattern(syntax))},
               {"END_OF_OPTIONS", fish_quoted(syntax.end_of_options)},
               {"LONG_PREFIX", fish_quoted(syntax.long_prefix)},
               {"SEPARATOR", fish_quoted(std::string(1, syntax.value_separator))}});
  return out;
}

}  // namespace cmdline::generate

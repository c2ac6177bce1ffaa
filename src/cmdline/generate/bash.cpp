// The bash script, for bash-completion's loader (share/bash-completion/completions/NAME).
#include <cstddef>
#include <string>

#include "cmdline/generate/scripts.hpp"
#include "cmdline/generate/shell_text.hpp"
#include "cmdline/generate/walks.hpp"

namespace cmdline::generate {
namespace {

// NAME=([NUMBER]=ENTRY ...), without the empty entries. Assigned, not declared, so that it is
// global when bash-completion's loader sources the script within a function.
std::string bash_array(std::string_view name, std::span<const std::string> entries) {
  std::string out = std::string(name) + "=(\n";
  for (std::size_t index = 0; index < entries.size(); ++index) {
    // An entry's place in the span is its number in the script, written out as [NUMBER], so
    // skipping an empty one does not shift those after it: the entries "", "a", "" give one line,
    // for [1]. Bash arrays may have such gaps.
    if (!entries[index].empty()) {
      out += "    [" + std::to_string(index) + "]=" + posix_quoted(entries[index]) + '\n';
    }
  }
  return out + ")\n";
}

// The rule of option words, as the walk's variables.
std::string bash_syntax(std::string_view prefix, const WordSyntax& syntax) {
  // The prefix brings its own closing underscore: "_tool_" gives _tool_dash, _tool_end_of_options
  // and so on.
  const std::string name(prefix);
  return name + "dash=" + posix_quoted(std::string(1, syntax.dash)) + '\n' + name +
         "end_of_options=" + posix_quoted(syntax.end_of_options) + '\n' + name +
         "long_prefix=" + posix_quoted(syntax.long_prefix) + '\n' + name +
         "separator=" + posix_quoted(std::string(1, syntax.value_separator)) + '\n';
}

}  // namespace

// Flattens the tree into five lists, each given exactly one entry per node, even an empty one, so
// that a node's position in the tree is its number in all of them. `programs` must not be empty,
// since its first name is taken; completion_script puts in the root's name when the caller gave
// none.
std::string bash_completion(std::span<const Node> tree,
                            std::span<const std::string_view> programs,
                            const CompletionOptions& options) {
  const WordSyntax& syntax = options.syntax;
  const std::string_view program = programs.front();
  std::vector<std::string> reads;
  std::vector<std::string> routes;
  std::vector<std::string> offered;
  std::vector<std::string> option_table;
  std::vector<std::string> positionals;
  for (const Node& node : tree) {
    // The ordinary case becomes an empty entry, which bash_array leaves out.
    reads.emplace_back(node.reads == Reads::arguments ? "" : script_word(node.reads));
    // A flat run of pairs: routes by add to node 1 and by rm to node 2 become "add 1 rm 2". Only
    // spaces part the items, so a word containing one would shift the rest.
    routes.push_back(joined(node.routes, " ", [](const Route& route) {
      return std::string(route.word) + ' ' + std::to_string(route.node);
    }));
    offered.push_back(
        joined(node.offered, " ", [](const Choice& choice) { return std::string(choice.name); }));
    option_table.push_back(joined(node.options, " ", [](const OptionSpelling& option) {
      return option.word + ':' + option.argument + ':' + script_word(option);
    }));
    positionals.push_back(joined(node.positionals, " ", [](const Positional& positional) {
      return script_word(positional);
    }));
  }
  // The first program alone names the function and the tables; the others share them.
  const std::string function = shell_identifier(program);
  // The tables are made once, when the script is loaded, not at each Tab.
  const std::string prefix = '_' + function + '_';
  std::string out = "# bash completion for " + joined(programs, " and ", as_string) + "\n# " +
                    generated_notice(options.generator) + "\n\n";
  out += "# For each command by number, 0 being " + std::string(program) +
         " itself: what its words are read as when\n"
         "# not as arguments (names after help, or nothing), the words that select a command\n"
         "# and its number, the words offered for them, its options as WORD:ARGUMENT:VALUE and\n"
         "# its positionals as VALUE/REPEAT. A VALUE is switch, request (help or version), word,\n"
         "# path, or the largest number it takes.\n";
  out += bash_array(prefix + "node_reads", reads);
  out += bash_array(prefix + "node_routes", routes);
  out += bash_array(prefix + "node_offered", offered);
  out += bash_array(prefix + "node_options", option_table);
  out += bash_array(prefix + "node_positionals", positionals);
  out +=
      "# How the parser reads a word: an option word begins with the dash and has more after\n"
      "# it; the end of the options; the beginning of a long option; the value within an\n"
      "# option word.\n";
  out += bash_syntax(prefix, syntax);
  // FN gets the same identifier that the tables' prefix is built from, so the two must change
  // together. Each program is quoted before joining, which keeps the names separate shell words.
  out += fill(bash_template, {{"FN", function}, {"NAMES", joined(programs, " ", posix_quoted)}});
  return out;
}

}  // namespace cmdline::generate

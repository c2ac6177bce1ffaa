// The zsh script, an autoloaded completion function (share/zsh/site-functions/_NAME).
#include <cstddef>
#include <string>

#include "cmdline/generate/scripts.hpp"
#include "cmdline/generate/shell_text.hpp"
#include "cmdline/generate/walks.hpp"

namespace cmdline::generate {
namespace {

// Declares the array local and writes an element a line. An empty entry is still written, as $'',
// because an element's place is its command's number: zsh counts from 1, so command 0 is element
// 1, while the trailing remark shows the number from 0. Quoting turns tabs and newlines inside an
// entry into \t and \n, which keeps it on its line.
std::string zsh_array(std::string_view name, const std::vector<std::string>& entries) {
  std::string out = "local -a " + std::string(name) + "\n" + std::string(name) + "=(\n";
  for (std::size_t index = 0; index < entries.size(); ++index) {
    out += "  " + ansi_c_quoted(entries[index]) + "  # " + std::to_string(index) + '\n';
  }
  return out + ")\n";
}

// A name for _describe, whose colon separates the description.
std::string described(std::string_view name, std::string_view about) {
  std::string out;
  // Only the name's colons are escaped: the first bare colon ends the name, and later ones belong
  // to the description. "a:b" with "x" gives a\:b:x.
  for (const char c : name) {
    out += c == ':' ? std::string_view{"\\:"} : std::string_view{&c, 1};
  }
  if (!about.empty()) {
    out += ':';
    out += about;
  }
  return out;
}

// The rule of option words, as the walk's variables.
std::string zsh_syntax(const WordSyntax& syntax) {
  // All four go into one local declaration, each quoted, so a character special to zsh is taken
  // literally: a dash of '-' is written as $'-'.
  return "local dash=" + ansi_c_quoted(std::string(1, syntax.dash)) +
         " end_of_options=" + ansi_c_quoted(syntax.end_of_options) +
         " long_prefix=" + ansi_c_quoted(syntax.long_prefix) +
         " separator=" + ansi_c_quoted(std::string(1, syntax.value_separator)) + '\n';
}

}  // namespace

// Passes over the tree once, and each node adds exactly one entry to all five lists, empty or not,
// so the same index means the same command in every array. The entries are joined as raw text here
// and quoted only when zsh_array writes them.
std::string zsh_completion(std::span<const Node> tree,
                           std::span<const std::string_view> programs,
                           const CompletionOptions& options) {
  const WordSyntax& syntax = options.syntax;
  // `programs` must not be empty. The first name stands for command 0 and gives the function its
  // name; the others appear only in the header.
  const std::string_view program = programs.front();
  std::vector<std::string> reads;
  std::vector<std::string> routes;
  std::vector<std::string> offered;
  std::vector<std::string> option_table;
  std::vector<std::string> positionals;
  for (const Node& node : tree) {
    reads.emplace_back(script_word(node.reads));
    // Words and numbers alternate in one flat list, such as "live 3 stop 7", so a word must hold
    // no space for the pairs to stay in step.
    routes.push_back(joined(node.routes, " ", [](const Route& route) {
      return std::string(route.word) + ' ' + std::to_string(route.node);
    }));
    offered.push_back(joined(node.offered, "\n", [](const Choice& choice) {
      return described(choice.name, choice.about);
    }));
    // An empty argument leaves two tabs together, so the fields after it keep their places.
    option_table.push_back(joined(node.options, "\n", [](const OptionSpelling& option) {
      return option.word + '\t' + option.argument + '\t' + script_word(option) + '\t' +
             std::string(option.about);
    }));
    positionals.push_back(joined(node.positionals, " ", [](const Positional& positional) {
      return script_word(positional);
    }));
  }
  // #compdef has to be the first line, as compinit looks there for the commands that an autoloaded
  // file completes.
  std::string out = "#compdef " + joined(programs, " ", as_string) + "\n# zsh completion for " +
                    joined(programs, " and ", as_string) + "\n# " +
                    generated_notice(options.generator) + "\n\n";
  out +=
      "# For each command by number (the element number less one), 0 being " +
      std::string(program) +
      "\n# itself: what its words are read as (arguments, names after help, or nothing), the\n"
      "# words that select a command and its number, the words offered for them with their\n"
      "# descriptions, its options as WORD, ARGUMENT, VALUE and description, and its\n"
      "# positionals as VALUE/REPEAT. A VALUE is switch, request (help or version), word, path,\n"
      "# or the largest number it takes.\n";
  out += zsh_array("cmd_reads", reads);
  out += zsh_array("cmd_routes", routes);
  out += zsh_array("cmd_offered", offered);
  out += zsh_array("cmd_options", option_table);
  out += zsh_array("cmd_positionals", positionals);
  out +=
      "# How the parser reads a word: an option word begins with the dash and has more after\n"
      "# it; the end of the options; the beginning of a long option; the value within an\n"
      "# option word.\n";
  out += zsh_syntax(syntax);
  // Only the template passes through fill, so a marker that happens to stand in a description
  // above is left alone. The name is made an identifier first: kav-parse becomes kav_parse.
  out += fill(zsh_template, {{"FN", shell_identifier(program)}});
  return out;
}

}  // namespace cmdline::generate

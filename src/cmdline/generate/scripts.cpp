#include "cmdline/generate/scripts.hpp"

#include <array>
#include <cstddef>
#include <vector>

#include "cmdline/generate/shell_text.hpp"
#include "cmdline/generate/walks.hpp"

namespace cmdline::generate {
namespace {

using Quote = std::string (*)(std::string_view);

// How a shell holds the walk's tables, as its template reads them. A table has an entry for each
// command by number; an entry is a list of records, a record a list of fields.
struct TableLayout {
  // The table's name, of the script's function name (@FN@) and the table's (@TABLE@).
  std::string_view name;
  // The table as written: the text before its entries, each entry (@NUMBER@, @ENTRY@) and the
  // text after them. An empty entry is left out where `skips_empty`.
  std::string_view head;
  std::string_view entry;
  std::string_view foot;
  bool skips_empty;
  std::string_view record_separator;
  std::string_view field_separator;
  // Each field is a quoted word, the separators written between them; else the entry is one.
  bool quotes_fields;
  // Keeps the description that ends the records of the offered commands and of the options.
  bool describes;
};

// What a shell's script is made of.
struct Dialect {
  std::string_view script;  // the template, scripts/completion.SHELL
  Quote quote;              // a word that the shell reads as the text given
  // A program that the script completes, as it names it (@COMMANDS@): quoted (@WORD@) or not.
  std::string_view command;
  TableLayout tables;
};

// bash: an array of a string per command, the records apart by spaces, the fields by colons; no
// descriptions, which bash does not show.
constexpr Dialect bash_dialect{
    .script = bash_template,
    .quote = &posix_quoted,
    .command = "@WORD@",
    .tables = {.name = "_@FN@_node_@TABLE@",
               .head = "@NAME@=(\n",
               .entry = "    [@NUMBER@]=@ENTRY@\n",
               .foot = ")\n",
               .skips_empty = true,
               .record_separator = " ",
               .field_separator = ":",
               .quotes_fields = false,
               .describes = false},
};

// zsh: an array of a string per command, the element number being the command's plus one, a
// record a line, its fields apart by tabs.
constexpr Dialect zsh_dialect{
    .script = zsh_template,
    .quote = &ansi_c_quoted,
    .command = "@NAME@",
    .tables = {.name = "cmd_@TABLE@",
               .head = "local -a @NAME@\n@NAME@=(\n",
               .entry = "  @ENTRY@  # @NUMBER@\n",
               .foot = ")\n",
               .skips_empty = false,
               .record_separator = "\n",
               .field_separator = "\t",
               .quotes_fields = false,
               .describes = true},
};

// fish: a function that prints the records of the command $argv[1], a record a line, its fields
// quoted and joined by tabs.
constexpr Dialect fish_dialect{
    .script = fish_template,
    .quote = &fish_quoted,
    .command = "-c @WORD@",
    .tables =
        {.name = "__@FN@_@TABLE@",
         .head = "function @NAME@\n    switch $argv[1]\n",
         .entry = "        case @NUMBER@\n            printf '%s\\n' \\\n                @ENTRY@\n",
         .foot = "    end\nend\n",
         .skips_empty = true,
         .record_separator = " \\\n                ",
         .field_separator = "\\t",
         .quotes_fields = true,
         .describes = true},
};

const Dialect& dialect_of(Shell shell) noexcept {
  switch (shell) {
    case Shell::bash: return bash_dialect;
    case Shell::zsh: return zsh_dialect;
    case Shell::fish: return fish_dialect;
  }
  return bash_dialect;
}

using Record = std::vector<std::string>;

struct Table {
  std::string_view name;
  bool described = false;  // each record ends with a description
  std::vector<std::vector<Record>> entries{};
};

// The tables that every walk reads, made from the tree the same for every shell.
std::array<Table, 5> tables_of(std::span<const Node> tree) {
  Table reads{.name = "reads"};
  Table routes{.name = "routes"};
  Table offered{.name = "offered", .described = true};
  Table options{.name = "options", .described = true};
  Table positionals{.name = "positionals"};
  for (const Node& node : tree) {
    auto& read = reads.entries.emplace_back();
    if (node.reads != Reads::arguments) {
      read.push_back({std::string(script_word(node.reads))});
    }
    auto& route = routes.entries.emplace_back();
    for (const Route& each : node.routes) {
      route.push_back({std::string(each.word), std::to_string(each.node)});
    }
    auto& choices = offered.entries.emplace_back();
    for (const Choice& choice : node.offered) {
      choices.push_back({std::string(choice.name), std::string(choice.about)});
    }
    auto& spellings = options.entries.emplace_back();
    for (const OptionSpelling& option : node.options) {
      spellings.push_back(
          {option.word, option.argument, script_word(option), std::string(option.about)});
    }
    auto& slots = positionals.entries.emplace_back();
    for (const Positional& positional : node.positionals) {
      slots.push_back({script_word(positional)});
    }
  }
  return {std::move(reads),
          std::move(routes),
          std::move(offered),
          std::move(options),
          std::move(positionals)};
}

std::string entry_text(const Table& table,
                       const std::vector<Record>& records,
                       const Dialect& dialect) {
  const TableLayout& layout = dialect.tables;
  const auto record_text = [&](const Record& record) {
    const std::size_t kept =
        table.described && !layout.describes ? record.size() - 1 : record.size();
    const std::span<const std::string> fields(record.data(), kept);
    return layout.quotes_fields ? joined(fields, layout.field_separator, dialect.quote)
                                : joined(fields, layout.field_separator, as_string);
  };
  const std::string text = joined(records, layout.record_separator, record_text);
  return layout.quotes_fields ? text : dialect.quote(text);
}

std::string table_text(const Table& table, const Dialect& dialect, std::string_view function) {
  const TableLayout& layout = dialect.tables;
  const std::string name = fill(layout.name, {{"FN", function}, {"TABLE", table.name}});
  std::string out = fill(layout.head, {{"NAME", name}});
  for (std::size_t number = 0; number < table.entries.size(); ++number) {
    if (layout.skips_empty && table.entries[number].empty()) {
      continue;
    }
    out += fill(layout.entry,
                {{"NUMBER", std::to_string(number)},
                 {"ENTRY", entry_text(table, table.entries[number], dialect)}});
  }
  return out + std::string(layout.foot);
}

// A regular expression of the option words: the dash, then at least one character.
std::string option_word_pattern(const WordSyntax& syntax) {
  std::string pattern = "(?s)^";
  const bool letter_or_digit = (syntax.dash >= 'a' && syntax.dash <= 'z') ||
                               (syntax.dash >= 'A' && syntax.dash <= 'Z') ||
                               (syntax.dash >= '0' && syntax.dash <= '9');
  if (!letter_or_digit) {
    pattern += '\\';  // any other character stands for itself after a backslash
  }
  return pattern + syntax.dash + '.';
}

}  // namespace

std::string script(Shell shell,
                   std::span<const Node> tree,
                   std::span<const std::string_view> programs,
                   const CompletionOptions& options) {
  const Dialect& dialect = dialect_of(shell);
  const Quote quote = dialect.quote;
  const std::string function = shell_identifier(programs.front());
  const std::string tables = joined(tables_of(tree), "\n", [&](const Table& table) {
    return table_text(table, dialect, function);
  });
  const std::string commands = joined(programs, " ", [&](std::string_view name) {
    return fill(dialect.command, {{"WORD", quote(name)}, {"NAME", name}});
  });
  const WordSyntax& syntax = options.syntax;
  return fill(dialect.script,
              {{"PROGRAM", programs.front()},
               {"PROGRAMS", joined(programs, " and ", as_string)},
               {"NOTICE", generated_notice(options.generator)},
               {"FN", function},
               {"COMMANDS", commands},
               {"TABLES", tables},
               {"DASH", quote(std::string(1, syntax.dash))},
               {"END_OF_OPTIONS", quote(syntax.end_of_options)},
               {"LONG_PREFIX", quote(syntax.long_prefix)},
               {"SEPARATOR", quote(std::string(1, syntax.value_separator))},
               {"OPTION_WORD", quote(option_word_pattern(syntax))}});
}

}  // namespace cmdline::generate

/*
 * Builds a command line's manual page by walking its CommandSpec tree and handing roff text to a
 * PageWriter, which appends each piece, so the order of calls is the order of the page. man_page
 * makes a CommandPageWriter for one page; its write sets the sections in turn and finishes the
 * writer. The root's arguments are listed under the options section, and the commands below it are
 * reached by children and document calling each other. Text from the declarations is escaped once
 * on its way in, either by roff_escaped or by bold and italic, which escape what they are given.
 */
#include "cmdline/generate/man_page.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "cmdline/answer.hpp"
#include "cmdline/builtins.hpp"
#include "cmdline/generate/roff.hpp"
#include "cmdline/output.hpp"
#include "cmdline/syntax.hpp"
#include "cmdline/usage.hpp"
#include "cmdline/wording.hpp"

namespace cmdline::generate {
namespace {

// Has static storage, so the span that run_exit_statuses returns, also the default in PageOptions,
// stays valid for the whole run. The page lists the statuses in this order.
constexpr std::array run_statuses{
    ExitStatus{.status = success_status, .meaning = wording::page::ran},
    ExitStatus{.status = refused_status, .meaning = wording::page::refused},
    ExitStatus{.status = output_failed_status, .meaning = wording::page::output_failed},
};

// What an argument's declaration says about it, beyond its help. A default is said once: not
// again when the help already names it, by the rule that help follows too.
std::string facts(const ArgSpec& arg) {
  std::string out;
  // Puts one space before each sentence but the first, so the sentences below need no spacing of
  // their own.
  const auto add = [&out](const std::string& sentence) {
    out += out.empty() ? "" : " ";
    out += sentence;
  };
  if (arg.required) {
    add(std::string(wording::page::required));
  }
  if (arg.default_value && !help_names_default(arg)) {
    add(std::string(wording::page::default_opening) + unhyphenated(bold(*arg.default_value)) + '.');
  }
  switch (hint_of(arg)) {
    case ValueHint::file_path: add(std::string(wording::page::a_file)); break;
    case ValueHint::directory: add(std::string(wording::page::a_directory)); break;
    case ValueHint::any: break;
  }
  // Trailing is tested first: an argument that is both trailing and appending gets only the
  // sentence about taking the rest.
  if (arg.trailing) {
    add(std::string(wording::page::takes_the_rest));
  } else if (arg.action == Action::append) {
    add(std::string(wording::page::takes_words));
  }
  // Must stay last, as it reads what the steps above have added. It speaks only for an argument
  // that would otherwise have a bare tag: an optional value with no help, no default, no hint and
  // no repetition. A required one never gets here with `out` empty.
  if (out.empty() && arg.help.empty() && !arg.is_switch()) {
    add(std::string(wording::page::optional));
  }
  return out;
}

// "Print help", "Print version: 1.9.7": what a builtin switch does.
std::string builtin_about(const BuiltinSwitch& builtin, const CommandSpec& root) {
  std::string about = roff_escaped(builtin.help);
  if (builtin.request == ErrorKind::display_version) {
    about += ": " + unhyphenated(bold(root.version));
  }
  return about;
}

class CommandPageWriter {
 public:
  CommandPageWriter(const CommandSpec& root, const PageOptions& options)
      : root_(root), page_(root.name, root, options.date, options.generator) {}

  // Callable only on an rvalue, since finish moves the page's text out and leaves the writer
  // spent.
  std::string write(const PageOptions& options) && {
    page_.section(wording::page::name);
    // The joining \- is roff already and is added after the escaping; escaped along with the rest,
    // its backslash would be printed.
    page_.text(roff_escaped(root_.name) + " \\- " + roff_escaped(root_.about));
    page_.section(wording::page::synopsis);
    synopsis({}, root_);
    description();
    page_.section(wording::page::options);
    for (const BuiltinSwitch& builtin : builtin_switches(root_)) {
      page_.entry({.name = spellings(builtin.long_name, builtin.short_name), .value = {}},
                  {builtin_about(builtin, root_) + '.'});
    }
    arguments(root_);
    if (!root_.children.empty()) {
      page_.section(wording::page::commands);
      children({}, root_);
    }
    page_.exit_statuses(options.exit_statuses);
    example_lines(options.examples);
    page_.see_also(options.see_also);
    return std::move(page_).finish();
  }

 private:
  // Each line as typed, its words in bold, and below it what it becomes.
  void example_lines(const Examples& examples) {
    if (examples.lines.empty()) {
      return;
    }
    page_.section(wording::page::examples);
    page_.text(std::string(wording::page::examples_opening) +
               unhyphenated(bold(examples.shown_by.name) + '(' +
                            roff_escaped(examples.shown_by.section) + ')') +
               std::string(wording::page::examples_closing));
    for (const ExampleLine& line : examples.lines) {
      std::string typed = unhyphenated(bold(root_.name));
      for (std::string_view words = line.words; !words.empty();) {
        // With no space left, find gives npos, which min cuts to the size, so that the + 1 below
        // cannot wrap to 0. For "hello Ada", the first pass takes 5 characters and removes 6; the
        // second finds none, takes "Ada" and removes 3, which empties `words` and ends the loop.
        const std::size_t space = std::min(words.find(' '), words.size());
        typed += ' ' + unhyphenated(bold(words.substr(0, space)));
        words.remove_prefix(std::min(space + 1, words.size()));
      }
      page_.entry({.name = typed, .value = {}}, {roff_escaped(line.shown)});
    }
  }

  // `command_path` is the command's name after the program's: "remote add".
  void synopsis(std::string_view command_path, const CommandSpec& command) {
    std::vector<Shown> arguments;
    for (const ArgSpec& arg : command.args) {
      arguments.push_back(in_synopsis(arg));
    }
    if (!command.children.empty()) {
      // The brackets go on before unhyphenated, so its mark precedes the whole word, and they show
      // that the command may be left out.
      const std::string name = italic(wording::command_placeholder);
      arguments.push_back(
          {.name = unhyphenated(command.child_required ? name : '[' + name + ']'), .value = {}});
    }
    page_.synopsis(root_.name, command_path, arguments);
  }

  // How the words of the line are read: by the command they name, where the root has commands.
  void description() {
    page_.section(wording::page::description);
    page_.text(roff_escaped(root_.about));
    page_.paragraph();
    const std::string end_of_options = std::string(wording::page::end_of_options_opening) +
                                       unhyphenated(bold(word_syntax.end_of_options)) +
                                       std::string(wording::page::end_of_options_closing);
    const std::string help_switches = unhyphenated(bold(short_option(help_switch.short_name))) +
                                      std::string(wording::page::and_word) +
                                      unhyphenated(bold(switch_option<help_switch>));
    const std::string program = unhyphenated(bold(root_.name));
    if (root_.children.empty()) {
      page_.text(program + std::string(wording::page::driven_without_commands) + end_of_options +
                 std::string(wording::page::it_takes) + help_switches + '.');
      return;
    }
    page_.text(program + std::string(wording::page::driven_with_commands) + end_of_options +
               std::string(wording::page::every_command_takes) + help_switches +
               std::string(wording::page::help_command_opening) +
               unhyphenated(bold(help_command.name)) +
               std::string(wording::page::help_command_closing));
  }

  // An entry for each argument of `command`, with its help and what its declaration says.
  void arguments(const CommandSpec& command) {
    for (const ArgSpec& arg : command.args) {
      // Either text may be empty, and entry drops empty parts. The temporaries live until the call
      // returns, by when entry has copied them into the page.
      page_.entry(in_list(arg), {roff_escaped(arg.help), facts(arg)});
    }
  }

  // Goes depth first: document writes a command and then calls back here for its children, with
  // the path grown by one name, "remote" and then "remote add". An empty path stands for the root,
  // whose name is not part of it. A hidden command is skipped with everything under it.
  void children(const std::string& command_path, const CommandSpec& command) {
    const auto under = [&command_path](std::string_view name) {
      return command_path.empty() ? std::string(name) : command_path + ' ' + std::string(name);
    };
    for (const CommandSpec* child : command.children) {
      if (is_visible(*child)) {
        document(under(child->name), *child);
      }
    }
    if (has_help_command(command)) {
      document(under(help_command.name), help_command);
    }
  }

  void document(const std::string& command_path, const CommandSpec& command) {
    // The path is plain text until here, so the joined name is escaped as a whole.
    page_.subsection(roff_escaped(std::string(root_.name) + ' ' + command_path));
    synopsis(command_path, command);
    page_.paragraph();
    page_.text(roff_escaped(command.about));
    for (const AliasSpec& alias : command.aliases) {
      if (is_visible(alias, command)) {
        page_.text(std::string(wording::page::also_called) + unhyphenated(bold(alias.name)) + '.');
      }
    }
    arguments(command);
    // Nested commands follow their parent's arguments as subsections of the same level; only the
    // full path in the title shows the nesting.
    children(command_path, command);
  }

  // Held by reference, so the declarations must outlive the writer, as they do within man_page's
  // single expression.
  const CommandSpec& root_;
  PageWriter page_;
};

}  // namespace

std::span<const ExitStatus> run_exit_statuses() noexcept {
  return run_statuses;
}

std::string man_page(const CommandSpec& root, const PageOptions& options) {
  return CommandPageWriter(root, options).write(options);
}

}  // namespace cmdline::generate

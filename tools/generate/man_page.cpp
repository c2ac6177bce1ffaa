#include "generate/man_page.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "cmdline/builtins.hpp"
#include "cmdline/help.hpp"
#include "cmdline/layout.hpp"
#include "cmdline/syntax.hpp"
#include "front_end.hpp"
#include "generate/completion_tree.hpp"
#include "generate/roff.hpp"
#include "generate/shell_text.hpp"

namespace kav::generate {
namespace {

using cmdline::ArgSpec;
using cmdline::CommandSpec;

// Text set ragged right, and no word hyphenated: much of it is names to type (commands, options,
// variables, paths), which a hyphen would break. groff's macros set both anew from AD and HY
// after a synopsis or an example, so those are set too.
constexpr std::string_view text_layout =
    R"(.\" Ragged right, and no word hyphenated: the text is full of names to type.
.ad l
.nh
.ds AD l
.nr HY 0
)";

// `.kO NAME VALUE` writes an option and its value name in a synopsis as one word where the line
// has room for both, and else breaks the line between them, never inside a name. groff knows the
// line's length when it reads the page (\n(.l); mandoc learns it only as it writes, so there the
// pair starts a line of its own, where a plain space breaks exactly when the pair is too wide.
constexpr std::string_view option_macro =
    R"(.\" .kO NAME VALUE: an option and its value name, on one line where the line has
.\" room for both, else broken between them; where the line's length is not known
.\" (mandoc), the pair starts a line, and breaks only if it is wider than that
.de kO
.ie \\n(.l \{\
.  ie \\w'\\$1\ \\$2'u>(\\n(.lu-\\n(.iu) \\$1 \\$2
.  el \\$1\ \\$2
.\}
.el \{\
.  br
\\$1 \\$2
.\}
..
)";

std::string bold(std::string_view text) {
  return "\\fB" + roff_escaped(text) + "\\fR";
}

std::string italic(std::string_view text) {
  return "\\fI" + roff_escaped(text) + "\\fR";
}

// A word that is never hyphenated: names to type or to replace, brackets and all. The mark goes
// before the whole word, as anywhere else in it roff would read it as a place to hyphenate at.
std::string word(std::string_view formatted) {
  return "\\%" + std::string(formatted);
}

std::string upper(std::string_view text) {
  std::string out;
  for (const char c : text) {
    out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return out;
}

// Text whose spaces do not break: "kav live".
std::string unbroken(std::string escaped) {
  for (std::size_t space = escaped.find(' '); space != std::string::npos;
       space = escaped.find(' ', space + 2)) {
    escaped.replace(space, 1, "\\ ");
  }
  return escaped;
}

// "kav live", "kav 1.9.7": words in bold, kept on one line.
std::string bold_words(std::string_view text) {
  return word("\\fB" + unbroken(roff_escaped(text)) + "\\fR");
}

// "-m|--message", one word of a synopsis, or "-m, --message", a word for each spelling.
enum class Spellings : std::uint8_t { one_word, word_each };

std::string spellings(std::string_view long_name, char short_name, Spellings as) {
  std::string out;
  const bool one_word = as == Spellings::one_word;
  const auto add = [&out, one_word](const std::string& spelling) {
    out += out.empty() ? "" : one_word ? "|" : ", ";
    out += one_word ? bold(spelling) : word(bold(spelling));
  };
  if (short_name != '\0') {
    add(cmdline::short_option(short_name));
  }
  if (!long_name.empty()) {
    add(cmdline::long_option(long_name));
  }
  return out;
}

// An argument as a page shows it: its name, whole words, and for an option that takes a value
// the value's name, which follows after a space that breaks only where the line is too narrow
// for both.
struct Shown {
  std::string name;
  std::string value;
};

// "ID", "--deferred", "-m, --message MESSAGE": the tag of an argument in a list.
Shown in_list(const ArgSpec& arg) {
  if (arg.positional) {
    return {.name = word(italic(arg.value_name)), .value = {}};
  }
  return {.name = spellings(arg.long_name, arg.short_name, Spellings::word_each),
          .value = arg.is_switch() ? std::string{} : italic(arg.value_name)};
}

// "ID", "[MODE]", "[--timeout TIMEOUT]", "[-m|--message MESSAGE]", "[MESSAGE]...".
Shown in_synopsis(const ArgSpec& arg) {
  Shown shown = arg.positional
                    ? Shown{.name = italic(arg.value_name), .value = {}}
                    : Shown{.name = spellings(arg.long_name, arg.short_name, Spellings::one_word),
                            .value = arg.is_switch() ? std::string{} : italic(arg.value_name)};
  if (!arg.required) {
    shown.name.insert(0, "[");
    (shown.value.empty() ? shown.name : shown.value) += ']';
  }
  if (arg.action == cmdline::Action::append) {
    (shown.value.empty() ? shown.name : shown.value) += "...";
  }
  shown.name = word(shown.name);
  return shown;
}

// A macro's argument: quoted when it holds a space. Escaped text holds no quote.
std::string macro_argument(const std::string& text) {
  return text.find(' ') == std::string::npos ? text : '"' + text + '"';
}

// What an argument's declaration says about it, beyond its help. A default is said once: not
// again when the help already names it, by the rule that help follows too.
std::string facts(const ArgSpec& arg) {
  std::string out;
  const auto add = [&out](const std::string& sentence) {
    out += out.empty() ? "" : " ";
    out += sentence;
  };
  if (arg.required) {
    add("Required.");
  }
  if (arg.default_value && !cmdline::help_names_default(arg)) {
    add("Default: " + word(bold(*arg.default_value)) + '.');
  }
  if (holds_path(arg)) {
    add("The name of a file.");
  }
  if (arg.trailing) {
    add("Takes every word after its first one, even one that begins with a dash.");
  } else if (arg.action == cmdline::Action::append) {
    add("Takes one or more words.");
  }
  if (out.empty() && arg.help.empty() && !arg.is_switch()) {
    add("Optional.");
  }
  return out;
}

// The frame and the pieces that every page is written with.
class PageWriter {
 public:
  PageWriter(std::string_view name, const CommandSpec& root, std::string_view date) {
    head_ += ".\\\" " + std::string(generated_notice) + '\n';
    head_ += ".TH " + roff_escaped(upper(name)) + " 1 " + std::string(date) + " \"" +
             roff_escaped(root.name) + ' ' + roff_escaped(root.version) + "\" \"User Commands\"\n";
    head_ += text_layout;
  }

  void section(std::string_view title) {
    body_ += ".SH ";
    body_ += title;
    body_ += '\n';
  }
  void subsection(std::string_view escaped) {
    body_ += ".SS ";
    body_ += escaped;
    body_ += '\n';
  }
  void paragraph() { body_ += ".PP\n"; }
  void text(std::string_view escaped) { body_ += roff_lines(escaped); }

  // An input line of its own in a synopsis: words, or an option with its value.
  void line(const Shown& shown) {
    if (shown.value.empty()) {
      body_ += shown.name + '\n';
      return;
    }
    body_ += ".kO " + macro_argument(shown.name) + ' ' + macro_argument(shown.value) + '\n';
    breaks_options_ = true;
  }

  // A tagged paragraph whose tag is a word, or an option with its value; each part of the body
  // starts a line of its own. A tag starts its line, so a plain space between the option and its
  // value breaks only when the tag is wider than the line.
  void entry(const Shown& tag, std::initializer_list<std::string_view> body) {
    body_ += ".TP\n";
    body_ += tag.value.empty() ? tag.name : tag.name + ' ' + tag.value;
    body_ += '\n';
    entry_body(body);
  }

  // A tagged paragraph whose tag is text, which may wrap.
  void entry(std::string_view escaped_tag, std::initializer_list<std::string_view> body) {
    body_ += ".TP\n";
    text(escaped_tag);
    entry_body(body);
  }

  // Lines shown as they are, in a fixed-width font.
  void example(std::initializer_list<std::string_view> escaped_lines) {
    body_ += ".EX\n";
    for (const std::string_view escaped : escaped_lines) {
      body_ += escaped.starts_with('.') || escaped.starts_with('\'') ? "\\&" : "";
      body_ += escaped;
      body_ += '\n';
    }
    body_ += ".EE\n";
  }

  // A synopsis: the program's name, then the rest of the command's name and its arguments, each
  // a word of its own, lines indented under the first word after the program's name.
  void synopsis(std::string_view program,
                std::string_view command,
                std::span<const Shown> arguments) {
    body_ += ".SY " + roff_escaped(program) + '\n';
    if (!command.empty()) {
      line({.name = bold_words(command), .value = {}});
    }
    for (const Shown& argument : arguments) {
      line(argument);
    }
    body_ += ".YS\n";
  }

  void see_also(std::span<const PageReference> pages) {
    if (pages.empty()) {
      return;
    }
    section("SEE ALSO");
    for (std::size_t index = 0; index < pages.size(); ++index) {
      body_ += ".BR " + roff_escaped(pages[index].name) + " (" +
               roff_escaped(pages[index].section) + ')' + (index + 1 < pages.size() ? "," : "") +
               '\n';
    }
  }

  // The statuses of a line's outcomes; and of a lost output, for a program that writes one.
  enum class Writes : std::uint8_t { nothing, output };

  void exit_statuses(Writes writes) {
    section("EXIT STATUS");
    status(front_end::accepted_status,
           "The line was accepted, or help or the version was asked for.");
    status(front_end::rejected_status,
           "The line was rejected, or it named no command and help was shown instead.");
    if (writes == Writes::output) {
      status(front_end::output_failed_status,
             "What was to go to standard output could not be written; a line on standard error "
             "says why.");
    }
  }

  [[nodiscard]] std::string finish() && {
    return std::move(head_) + std::string(breaks_options_ ? option_macro : "") + std::move(body_);
  }

 private:
  void entry_body(std::initializer_list<std::string_view> body) {
    bool first = true;
    for (const std::string_view part : body) {
      if (part.empty()) {
        continue;
      }
      body_ += first ? "" : ".br\n";
      text(part);
      first = false;
    }
  }

  void status(int status, std::string_view meaning) {
    entry({.name = word(bold(std::to_string(status))), .value = {}}, {roff_escaped(meaning)});
  }

  std::string head_;
  std::string body_;
  bool breaks_options_ = false;  // .kO is used, so the page defines it
};

// "Print help", "Print version: 1.9.7": what a builtin switch does.
std::string builtin_about(const cmdline::BuiltinSwitch& builtin, const CommandSpec& root) {
  std::string about = roff_escaped(builtin.help);
  if (builtin.request == cmdline::ErrorKind::display_version) {
    about += ": " + word(bold(root.version));
  }
  return about;
}

class CommandPageWriter {
 public:
  CommandPageWriter(const CommandSpec& root, std::string_view date)
      : root_(root), page_(root.name, root, date) {}

  std::string write(std::span<const PageReference> see_also, const Examples& examples) && {
    page_.section("NAME");
    page_.text(roff_escaped(root_.name) + " \\- " + roff_escaped(root_.about));
    page_.section("SYNOPSIS");
    synopsis({}, root_);
    description();
    page_.section("OPTIONS");
    for (const cmdline::BuiltinSwitch& builtin : cmdline::builtin_switches(root_)) {
      page_.entry({.name = spellings(builtin.long_name, builtin.short_name, Spellings::word_each),
                   .value = {}},
                  {builtin_about(builtin, root_) + '.'});
    }
    page_.section("COMMANDS");
    children({}, root_);
    page_.exit_statuses(PageWriter::Writes::nothing);
    example_lines(examples);
    page_.see_also(see_also);
    return std::move(page_).finish();
  }

 private:
  // Each line as typed, its words in bold, and below it what it becomes.
  void example_lines(const Examples& examples) {
    if (examples.lines.empty()) {
      return;
    }
    page_.section("EXAMPLES");
    page_.text(
        "Each line below, and the command that it becomes, as " +
        word(bold(examples.shown_by.name) + '(' + roff_escaped(examples.shown_by.section) + ')') +
        " shows it:");
    for (const ExampleLine& line : examples.lines) {
      std::string typed = word(bold(root_.name));
      for (std::string_view words = line.words; !words.empty();) {
        const std::size_t space = std::min(words.find(' '), words.size());
        typed += ' ' + word(bold(words.substr(0, space)));
        words.remove_prefix(std::min(space + 1, words.size()));
      }
      page_.entry({.name = typed, .value = {}}, {roff_escaped(line.shown)});
    }
  }

  // `command_path` is the command's name after the program's: "live signoff".
  void synopsis(std::string_view command_path, const CommandSpec& command) {
    std::vector<Shown> arguments;
    for (const ArgSpec& arg : command.args) {
      arguments.push_back(in_synopsis(arg));
    }
    if (!command.children.empty()) {
      const std::string name = italic("COMMAND");
      arguments.push_back(
          {.name = word(command.child_required ? name : '[' + name + ']'), .value = {}});
    }
    page_.synopsis(root_.name, command_path, arguments);
  }

  void description() {
    page_.section("DESCRIPTION");
    page_.text(roff_escaped(root_.about));
    page_.paragraph();
    page_.text(word(bold(root_.name)) +
               " is driven by its command line: the word after it names a command, and the "
               "words after that are the command\\(aqs arguments and options, in any order. A word "
               "of two dashes alone, " +
               word(bold(cmdline::word_syntax.end_of_options)) +
               ", ends the options: every word after it is an argument. Every command takes " +
               word(bold(cmdline::short_option(cmdline::help_switch.short_name))) + " and " +
               word(bold(cmdline::switch_option<cmdline::help_switch>)) +
               ", and every command with commands under it has a " +
               word(bold(cmdline::help_command.name)) + " command.");
  }

  void children(const std::string& command_path, const CommandSpec& command) {
    const auto under = [&command_path](std::string_view name) {
      return command_path.empty() ? std::string(name) : command_path + ' ' + std::string(name);
    };
    for (const CommandSpec* child : command.children) {
      if (cmdline::is_visible(*child)) {
        document(under(child->name), *child);
      }
    }
    if (cmdline::has_help_command(command)) {
      document(under(cmdline::help_command.name), cmdline::help_command);
    }
  }

  void document(const std::string& command_path, const CommandSpec& command) {
    page_.subsection(roff_escaped(std::string(root_.name) + ' ' + command_path));
    synopsis(command_path, command);
    page_.paragraph();
    page_.text(roff_escaped(command.about));
    for (const cmdline::AliasSpec& alias : command.aliases) {
      if (cmdline::is_visible(alias, command)) {
        page_.text("Also called " + word(bold(alias.name)) + '.');
      }
    }
    for (const ArgSpec& arg : command.args) {
      page_.entry(in_list(arg), {roff_escaped(arg.help), facts(arg)});
    }
    children(command_path, command);
  }

  const CommandSpec& root_;
  PageWriter page_;
};

// The first visible command that shows its help when the line ends at it: "live".
const CommandSpec* help_when_empty_child(const CommandSpec& root) {
  for (const CommandSpec* child : root.children) {
    if (cmdline::is_visible(*child) && child->help_when_empty) {
      return child;
    }
  }
  return nullptr;
}

void describe_front_end(PageWriter& page, const CommandSpec& root, const FrontEnd& front_end) {
  const std::string self = word(bold(front_end.name));
  const std::string program = word(bold(root.name));
  const std::string any_words = '[' + italic("WORD") + "]...";
  page.section("DESCRIPTION");
  page.text(self + " reads its arguments as the words of the command line " +
            word(bold(root.name) + "\\ " + any_words) +
            " and shows what that line becomes, without carrying anything out: the command it "
            "names, with the value of each of its arguments and options, or the error that "
            "refuses it. It reads the words as " +
            program + " does; " + word(bold(root.name) + "(1)") + " describes them.");
  page.paragraph();
  page.text("What it writes, and where:");
  page.entry("An accepted line",
             {"The command, with the value of each of its arguments and options, on one line of "
              "standard output."});
  if (cmdline::has_help_command(root)) {
    std::string help = word(bold(cmdline::help_command.name));
    for (const ArgSpec& arg : cmdline::help_command.args) {
      help += ' ' + in_synopsis(arg).name;
    }
    page.entry({.name = help, .value = {}},
               {roff_escaped(cmdline::help_command.about) + " on standard output."});
  }
  page.entry("A rejected line",
             {"The error, a tip where one helps, the usage of the command and where to find its "
              "help, on standard error."});
  std::string no_command =
      "The help of the command that the line ends at, on standard error: " + self + " alone";
  if (const CommandSpec* child = help_when_empty_child(root)) {
    no_command += " shows the help of " + program + ", " +
                  bold_words(std::string(front_end.name) + ' ' + std::string(child->name)) +
                  " that of " + bold_words(std::string(root.name) + ' ' + std::string(child->name));
  }
  page.entry("A line that names no command", {no_command + '.'});
  page.paragraph();
  page.text(
      "Help and errors are laid out for the stream they go to: wrapped at spaces to its width, "
      "and styled with bold, underlined and coloured words on a terminal. The variables under "
      "ENVIRONMENT change both.");
}

// The switches that every line takes, as the program reads them, with what each writes.
void front_end_options(PageWriter& page, const CommandSpec& root) {
  page.section("OPTIONS");
  const CommandSpec* const root_path[] = {&root};
  for (const cmdline::BuiltinSwitch& builtin : cmdline::builtin_switches(root)) {
    std::string about = roff_escaped(builtin.help) + " on standard output";
    if (builtin.request == cmdline::ErrorKind::display_version) {
      about += ": " + bold_words(cmdline::version_text({root.name, root_path}));
    }
    page.entry({.name = spellings(builtin.long_name, builtin.short_name, Spellings::word_each),
                .value = {}},
               {about + '.'});
  }
}

void front_end_environment(PageWriter& page) {
  const auto variable = [](std::string_view name) {
    return Shown{.name = word(bold(name)), .value = {}};
  };
  page.section("ENVIRONMENT");
  page.entry(variable(front_end::columns_variable),
             {"The width that help and errors are laid out for, in columns, when it is a positive "
              "number. Otherwise they are as wide as the terminal they go to, or " +
              std::to_string(cmdline::TextLayout{}.width) + " columns wide when they go to none."});
  page.entry(variable(front_end::no_color_variable),
             {"When it is set and not empty, help and errors are not styled, not even on a "
              "terminal."});
  page.entry(variable(front_end::force_color_variable),
             {"When it is set and not empty, help and errors are styled even where they do not go "
              "to a terminal, unless " +
              word(bold(front_end::no_color_variable)) + " is set and not empty."});
  page.entry(variable(front_end::terminal_variable),
             {"When it is " + word(bold(front_end::plain_terminal)) +
              ", help and errors are not styled on the terminal."});
}

}  // namespace

std::string man_page(const CommandSpec& root,
                     std::string_view date,
                     std::span<const PageReference> see_also,
                     Examples examples) {
  return CommandPageWriter(root, date).write(see_also, examples);
}

std::string front_end_page(const CommandSpec& root,
                           const FrontEnd& front_end,
                           std::string_view date) {
  PageWriter page(front_end.name, root, date);
  page.section("NAME");
  page.text(roff_escaped(front_end.name) + " \\- show what a " + roff_escaped(root.name) +
            " command line becomes, without carrying it out");
  page.section("SYNOPSIS");
  page.synopsis(front_end.name,
                {},
                std::array{Shown{.name = word('[' + italic("WORD") + "]..."), .value = {}}});
  describe_front_end(page, root, front_end);
  front_end_options(page, root);
  front_end_environment(page);
  page.exit_statuses(PageWriter::Writes::output);
  page.section("EXAMPLES");
  page.example({"$ " + roff_escaped(front_end.name) + ' ' + roff_escaped(front_end.example.words),
                roff_escaped(front_end.example.shown)});
  page.see_also(std::array{PageReference{.name = root.name, .section = "1"}});
  return std::move(page).finish();
}

}  // namespace kav::generate

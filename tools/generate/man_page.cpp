#include "generate/man_page.hpp"

#include <cctype>
#include <initializer_list>

#include "cmdline/builtins.hpp"
#include "cmdline/syntax.hpp"
#include "generate/completion_tree.hpp"
#include "generate/roff.hpp"
#include "generate/shell_text.hpp"

namespace kav::generate {
namespace {

using cmdline::ArgSpec;
using cmdline::CommandSpec;

// What the front end's exit statuses mean.
constexpr std::string_view accepted_status =
    "The line was accepted, or help or the version was asked for.";
constexpr std::string_view rejected_status =
    "The line was rejected, or it named no command and help was shown instead.";

// Bold and italic words are names to type or to replace, never hyphenated.
std::string bold(std::string_view text) {
  return "\\fB\\%" + roff_escaped(text) + "\\fR";
}

std::string italic(std::string_view text) {
  return "\\fI\\%" + roff_escaped(text) + "\\fR";
}

std::string upper(std::string_view text) {
  std::string out;
  for (const char c : text) {
    out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return out;
}

// "-m", "--message", "-m, --message": an option's spellings, bold, separated by `separator`.
std::string spellings(std::string_view long_name, char short_name, std::string_view separator) {
  std::string out;
  if (short_name != '\0') {
    out += bold(std::string{cmdline::word_syntax.dash, short_name});
  }
  if (!long_name.empty()) {
    out += out.empty() ? "" : separator;
    out += bold(std::string(cmdline::word_syntax.long_prefix) + std::string(long_name));
  }
  return out;
}

// An argument as the synopsis and the argument list show it: "ID", "--timeout TIMEOUT".
std::string shown(const ArgSpec& arg, std::string_view separator) {
  if (arg.positional) {
    return italic(arg.value_name);
  }
  std::string out = spellings(arg.long_name, arg.short_name, separator);
  if (!arg.is_switch()) {
    out += "\\~" + italic(arg.value_name);
  }
  return out;
}

std::string in_synopsis(const ArgSpec& arg) {
  std::string out = shown(arg, "|");
  if (!arg.required) {
    out = '[' + out + ']';
  }
  if (arg.action == cmdline::Action::append) {
    out += "...";
  }
  return out;
}

// What an argument's declaration says about it, beyond its help.
std::string facts(const ArgSpec& arg) {
  std::string out;
  const auto add = [&out](const std::string& sentence) {
    out += out.empty() ? "" : " ";
    out += sentence;
  };
  if (arg.required) {
    add("Required.");
  }
  if (arg.default_value) {
    add("Default: " + bold(*arg.default_value) + '.');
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

class ManWriter {
 public:
  explicit ManWriter(const CommandSpec& root) : root_(root) {}

  std::string write(std::string_view date) {
    const std::string program = roff_escaped(root_.name);
    out_ += ".\\\" " + std::string(generated_notice) + '\n';
    out_ += ".TH " + upper(program) + " 1 " + std::string(date) + " \"" + program + ' ' +
            roff_escaped(root_.version) + "\" \"User Commands\"\n";
    out_ += ".SH NAME\n" + program + " \\- " + roff_escaped(root_.about) + '\n';
    out_ += ".SH SYNOPSIS\n";
    synopsis(root_.name, root_);
    description();
    out_ += ".SH OPTIONS\n";
    builtin_options();
    out_ += ".SH COMMANDS\n";
    children(std::string(root_.name), root_);
    out_ += ".SH EXIT STATUS\n";
    entry(bold("0"), {roff_escaped(accepted_status)});
    entry(bold("2"), {roff_escaped(rejected_status)});
    return std::move(out_);
  }

 private:
  void text(std::string_view escaped) { out_ += roff_lines(escaped); }

  // A tagged paragraph: the tag is one input line, whatever its length; each part of the body
  // starts a line of its own.
  void entry(std::string_view tag, std::initializer_list<std::string_view> body) {
    out_ += ".TP\n";
    out_ += tag;
    out_ += '\n';
    bool first = true;
    for (const std::string_view part : body) {
      if (part.empty()) {
        continue;
      }
      out_ += first ? "" : ".br\n";
      text(part);
      first = false;
    }
  }

  void synopsis(std::string_view path, const CommandSpec& command) {
    std::string line = bold(path);
    for (const ArgSpec& arg : command.args) {
      line += ' ' + in_synopsis(arg);
    }
    if (!command.children.empty()) {
      line += ' ' + (command.child_required ? italic("COMMAND") : '[' + italic("COMMAND") + ']');
    }
    text(line);
  }

  void description() {
    out_ += ".SH DESCRIPTION\n";
    text(roff_escaped(root_.about));
    out_ += ".PP\n";
    text(bold(root_.name) +
         " is driven by its command line: the word after it names a command, and the words "
         "after that are the command\\(aqs arguments and options, in any order. A word of two "
         "dashes alone, " +
         bold(cmdline::word_syntax.end_of_options) +
         ", ends the options: every word after it is an argument. Every command takes " +
         spellings(cmdline::help_switch.long_name, cmdline::help_switch.short_name, " and ") +
         ", and every command with commands under it has a " + bold(cmdline::help_command.name) +
         " command.");
  }

  void builtin_options() {
    for (const cmdline::BuiltinSwitch& builtin : cmdline::builtin_switches(root_)) {
      std::string about = roff_escaped(builtin.help);
      if (builtin.request == cmdline::ErrorKind::display_version) {
        about += ": " + bold(root_.version);
      }
      entry(spellings(builtin.long_name, builtin.short_name, ", "), {about + '.'});
    }
  }

  void children(const std::string& path, const CommandSpec& command) {
    for (const CommandSpec* child : command.children) {
      if (cmdline::is_visible(*child)) {
        document(path + ' ' + std::string(child->name), *child);
      }
    }
    if (cmdline::has_help_command(command)) {
      document(path + ' ' + std::string(cmdline::help_command.name), cmdline::help_command);
    }
  }

  void document(const std::string& path, const CommandSpec& command) {
    out_ += ".SS " + roff_escaped(path) + '\n';
    synopsis(path, command);
    out_ += ".PP\n";
    text(roff_escaped(command.about));
    for (const cmdline::AliasSpec& alias : command.aliases) {
      if (cmdline::is_visible(alias, command)) {
        text("Also called " + bold(alias.name) + '.');
      }
    }
    for (const ArgSpec& arg : command.args) {
      entry(shown(arg, ", "), {roff_escaped(arg.help), facts(arg)});
    }
    children(path, command);
  }

  const CommandSpec& root_;
  std::string out_;
};

}  // namespace

std::string man_page(const CommandSpec& root, std::string_view date) {
  return ManWriter(root).write(date);
}

}  // namespace kav::generate

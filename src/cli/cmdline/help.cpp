/*
 * Builds, as plain strings, the texts the parser returns for help, version and errors; nothing is
 * printed here. Each text is derived from a command path: its last command supplies the details
 * and the whole path supplies the usage line. help_text gathers two-column rows for commands,
 * arguments and options, measures one width over the three lists, then lays each list out with it.
 * error_text puts the same usage line under a message.
 */
#include "cli/cmdline/help.hpp"

#include <algorithm>
#include <vector>

#include "cli/cmdline/text.hpp"
#include "cli/cmdline/value.hpp"

namespace kav::cmdline {
namespace {

constexpr ArgSpec help_command_args[] = {{
    .id = "command",
    .value_name = "COMMAND",
    .help = "Print help for the subcommand(s)",
    .kind = &text_kind,
    .action = Action::append,
    .positional = true,
    .trailing = true,
}};

struct Entry {
  std::string left;
  std::string right;
};

// The gap is width - left + 2 in unsigned arithmetic, so `width` must be at least the longest left
// column or the count wraps to a huge number. With width 20, "-h, --help" (10 characters) is
// followed by 12 spaces.
void append_section(std::string& out,
                    std::string_view title,
                    const std::vector<Entry>& entries,
                    std::size_t width) {
  // A section without entries leaves out its heading too.
  if (entries.empty()) {
    return;
  }
  out += "\n\n";
  out += title;
  out += ':';
  for (const Entry& entry : entries) {
    out += "\n  ";
    out += entry.left;
    if (!entry.right.empty()) {
      out.append(width - entry.left.size() + 2, ' ');
      out += entry.right;
    }
  }
}

// The help text of an argument, followed by its default.
std::string described(const ArgSpec& arg) {
  std::string text(arg.help);
  if (arg.default_value) {
    if (!text.empty()) {
      text += ' ';
    }
    text += "[default: ";
    text += *arg.default_value;
    text += ']';
  }
  return text;
}

std::string about_with_aliases(const CommandSpec& command) {
  std::string text(command.about);
  std::string visible;
  for (const AliasSpec& alias : command.aliases) {
    if (alias.visible) {
      visible += visible.empty() ? "" : ", ";
      visible += alias.name;
    }
  }
  if (!visible.empty()) {
    text += " [aliases: " + visible + "]";
  }
  return text;
}

// Hidden children get no row. The parser answers `help` itself instead of looking it up in
// `children`, so its row is added by hand, and it stays even when all the children are hidden.
std::vector<Entry> command_entries(const CommandSpec& command) {
  std::vector<Entry> entries;
  if (command.children.empty()) {
    return entries;
  }
  for (const CommandSpec* child : command.children) {
    if (!child->hidden) {
      entries.push_back({std::string(child->name), about_with_aliases(*child)});
    }
  }
  entries.push_back({std::string(help_command_name), std::string(help_command.about)});
  return entries;
}

std::vector<Entry> positional_entries(const CommandSpec& command) {
  std::vector<Entry> entries;
  for (const ArgSpec& arg : command.args) {
    if (arg.positional) {
      entries.push_back({display_name(arg), described(arg)});
    }
  }
  return entries;
}

// Four spaces stand in for a missing "-x, ", so long names start in the same column with or
// without a short one.
std::string option_left(const ArgSpec& arg) {
  std::string left = arg.short_name != '\0' ? std::string{'-', arg.short_name, ',', ' '} : "    ";
  left += display_name(arg);
  return left;
}

// The parser handles -h and -V before it looks at `args`, so their rows are added by hand. The
// version row depends on the same non-empty `version` that the parser tests.
std::vector<Entry> option_entries(const CommandSpec& command) {
  std::vector<Entry> entries;
  for (const ArgSpec& arg : command.args) {
    if (!arg.positional) {
      entries.push_back({option_left(arg), described(arg)});
    }
  }
  entries.push_back({"-h, --help", "Print help"});
  if (!command.version.empty()) {
    entries.push_back({"-V, --version", "Print version"});
  }
  return entries;
}

// One width over all sections lines up their right columns; it is counted in bytes and is 0 when
// there are no entries.
std::size_t left_width(std::initializer_list<const std::vector<Entry>*> sections) {
  std::size_t width = 0;
  for (const auto* entries : sections) {
    for (const Entry& entry : *entries) {
      width = std::max(width, entry.left.size());
    }
  }
  return width;
}

}  // namespace

const CommandSpec help_command{
    .name = help_command_name,
    .about = "Print this message or the help of the given subcommand(s)",
    .args = help_command_args,
};

std::string display_name(const ArgSpec& arg) {
  std::string text;
  if (arg.positional) {
    const bool optional = !arg.required;
    text += optional ? '[' : '<';
    text += arg.value_name;
    text += optional ? ']' : '>';
    if (arg.action == Action::append) {
      text += "...";
    }
    return text;
  }
  if (arg.long_name.empty()) {
    text = {'-', arg.short_name};
  } else {
    text = "--";
    text += arg.long_name;
  }
  if (!arg.is_switch()) {
    text += " <";
    text += arg.value_name;
    text += '>';
  }
  return text;
}

std::string usage_text(const CommandPath& path) {
  std::string text(path.program);
  // The program name stands for the root, whose own name is skipped. subspan(1) needs a path of at
  // least one command.
  for (const CommandSpec* command : path.commands.subspan(1)) {
    text += ' ';
    text += command->name;
  }
  const CommandSpec& command = path.back();
  if (command.has_options()) {
    text += " [OPTIONS]";
  }
  for (const ArgSpec& arg : command.args) {
    if (arg.positional) {
      text += ' ';
      text += display_name(arg);
    }
  }
  if (!command.children.empty()) {
    text += command.child_required ? " <COMMAND>" : " [COMMAND]";
  }
  return text;
}

std::string help_text(const CommandPath& path) {
  const CommandSpec& command = path.back();
  std::string text;
  if (!command.about.empty()) {
    text += command.about;
    text += "\n\n";
  }
  text += "Usage: ";
  text += usage_text(path);
  const auto commands = command_entries(command);
  const auto positionals = positional_entries(command);
  const auto options = option_entries(command);
  const std::size_t width = left_width({&commands, &positionals, &options});
  append_section(text, "Commands", commands, width);
  append_section(text, "Arguments", positionals, width);
  append_section(text, "Options", options, width);
  return text;
}

// The program name comes from the path, but the version is that of its last command.
std::string version_text(const CommandPath& path) {
  std::string text(path.program);
  text += ' ';
  text += path.back().version;
  return text;
}

std::string error_text(const CommandPath& path, std::string_view what) {
  std::string text = "error: ";
  text += what;
  text += "\n\nUsage: ";
  text += usage_text(path);
  text += "\n\nFor more information, try '--help'.";
  return text;
}

void append_quoted(std::string& out, std::string_view word) {
  out += '\'';
  append_escaped(out, word);
  out += '\'';
}

}  // namespace kav::cmdline

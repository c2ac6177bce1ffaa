#include "cmdline/help.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <initializer_list>
#include <vector>

#include "cmdline/builtins.hpp"
#include "cmdline/syntax.hpp"
#include "cmdline/text.hpp"
#include "cmdline/usage.hpp"
#include "cmdline/wording.hpp"

namespace cmdline {
namespace {

// Below this width a name and its text do not fit side by side: each text goes under its name.
constexpr std::size_t two_column_width = 60;
// Where texts start when they go under their names.
constexpr std::size_t stacked_text_indent = 10;

// One line of a listing: a name (with an option's short form before it and its value name after
// it), and the text that describes it.
struct Entry {
  std::size_t indent =
      0;  // four columns for an option without a short form, to align the long ones
  char short_name = '\0';
  std::string name{};
  std::string value_name{};  // "<TIMEOUT>"
  std::string text{};

  [[nodiscard]] std::size_t width() const noexcept {
    std::size_t width = indent + display_width(name);
    if (short_name != '\0') {
      width += name.empty() ? 2 : 4;  // "-m" or "-m, "
    }
    if (!value_name.empty()) {
      width += 1 + display_width(value_name);
    }
    return width;
  }
};

struct Section {
  std::string_view heading{};
  std::vector<Entry> entries{};
};

// Where the names and the texts of a help's listings go.
struct Columns {
  bool stacked = false;   // each text under its name
  std::size_t names = 0;  // the widest name that shares its line with its text
  std::size_t text = 0;   // the column where texts start
};

Columns columns_for(std::initializer_list<const Section*> sections, std::size_t width) {
  if (width < two_column_width) {
    return {.stacked = true, .text = fitting(stacked_text_indent, width)};
  }
  // A name too wide for this leaves its line to itself, so that texts keep half of the width.
  const std::size_t widest_beside = width / 2 - 4;
  std::size_t names = 0;
  for (const Section* section : sections) {
    for (const Entry& entry : section->entries) {
      if (const std::size_t entry_width = entry.width(); entry_width <= widest_beside) {
        names = std::max(names, entry_width);
      }
    }
  }
  return {.names = names, .text = 2 + names + 2};
}

void write_name(TextFlow& flow, const Entry& entry) {
  if (entry.short_name != '\0') {
    flow.piece(std::string{'-', entry.short_name}, Tone::name);
    if (!entry.name.empty()) {
      flow.piece(",");
      flow.space();
    }
  }
  if (!entry.name.empty()) {
    flow.piece(entry.name, Tone::name);
  }
  if (!entry.value_name.empty()) {
    flow.space();
    flow.piece(entry.value_name);
  }
}

void write_entry(TextFlow& flow, const Entry& entry, const Columns& columns) {
  const std::size_t indent = 2 + entry.indent;
  if (columns.stacked) {
    flow.new_line(fitting(indent, flow.width()), fitting(indent, flow.width()));
    write_name(flow, entry);
    if (!entry.text.empty()) {
      flow.new_line(columns.text, columns.text);
    }
  } else if (entry.width() <= columns.names) {
    flow.new_line(indent, columns.text);
    write_name(flow, entry);
    flow.pad_to(columns.text);
  } else {
    flow.new_line(indent, indent);
    write_name(flow, entry);
    if (!entry.text.empty()) {
      flow.new_line(columns.text, columns.text);
    }
  }
  flow.words(entry.text);
}

void write_section(TextFlow& flow, const Section& section, const Columns& columns) {
  if (section.entries.empty()) {
    return;
  }
  flow.blank_line();
  flow.new_line(0, 0);
  flow.piece(section.heading, Tone::heading);
  for (const Entry& entry : section.entries) {
    write_entry(flow, entry, columns);
  }
}

std::string about_with_aliases(const CommandSpec& command) {
  std::string text(command.about);
  std::string visible;
  for (const AliasSpec& alias : command.aliases) {
    if (is_visible(alias, command)) {
      visible += visible.empty() ? std::string_view{} : wording::list_separator;
      visible += alias.name;
    }
  }
  if (!visible.empty()) {
    text.append(" ").append(wording::aliases_opening).append(visible).append(wording::closing);
  }
  return text;
}

Section command_section(const CommandSpec& command) {
  Section section{.heading = wording::commands};
  if (!has_help_command(command)) {
    return section;
  }
  for (const CommandSpec* child : command.children) {
    if (is_visible(*child)) {
      section.entries.push_back(
          {.name = std::string(child->name), .text = about_with_aliases(*child)});
    }
  }
  section.entries.push_back(
      {.name = std::string(help_command.name), .text = std::string(help_command.about)});
  return section;
}

Section positional_section(const CommandSpec& command) {
  Section section{.heading = wording::arguments};
  for (const ArgSpec& arg : command.args) {
    if (arg.positional) {
      section.entries.push_back({.name = display_name(arg), .text = described(arg)});
    }
  }
  return section;
}

Entry option_entry(const ArgSpec& arg) {
  Entry entry{.indent = arg.short_name == '\0' ? 4U : 0U,
              .short_name = arg.short_name,
              .text = described(arg)};
  if (!arg.long_name.empty()) {
    entry.name = long_option(arg.long_name);
  }
  if (!arg.is_switch()) {
    entry.value_name.append("<").append(arg.value_name).append(">");
  }
  return entry;
}

Section option_section(const CommandSpec& command) {
  Section section{.heading = wording::options};
  for (const ArgSpec& arg : command.args) {
    if (!arg.positional) {
      section.entries.push_back(option_entry(arg));
    }
  }
  for (const BuiltinSwitch& builtin : builtin_switches(command)) {
    section.entries.push_back({.short_name = builtin.short_name,
                               .name = long_option(builtin.long_name),
                               .text = std::string(builtin.help)});
  }
  return section;
}

}  // namespace

std::string help_text(const CommandPath& path, TextLayout layout) {
  const CommandSpec& command = path.back();
  std::string text;
  TextFlow flow(text, layout);
  if (!command.about.empty()) {
    flow.new_line(0, 0);
    flow.words(command.about);
    flow.blank_line();
  }
  write_usage_line(flow, path);
  const Section commands = command_section(command);
  const Section positionals = positional_section(command);
  const Section options = option_section(command);
  const Columns columns = columns_for({&commands, &positionals, &options}, layout.width);
  for (const Section* section : {&commands, &positionals, &options}) {
    write_section(flow, *section, columns);
  }
  return text;
}

std::string version_text(const CommandPath& path) {
  std::string text(path.program());
  text += ' ';
  text += path.back().version;
  return text;
}

}  // namespace cmdline

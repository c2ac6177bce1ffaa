/*
 * Builds, as one string of roff, the manual page of a program that shows what a command line
 * becomes without carrying it out. front_end_page makes a single PageWriter and hands it by
 * reference to a helper for each of the longer sections; every call appends, so the order of the
 * calls is the order of the page. Commands and switches are taken from the root declaration, and
 * statuses and variable names from the constants in front_end.hpp, so the page follows these when
 * they change. The status table can also be had by itself through exit_statuses.
 */
#include "generate/front_end_page.hpp"

#include <array>
#include <string>

#include "cmdline/builtins.hpp"
#include "cmdline/generate/page_writer.hpp"
#include "cmdline/generate/roff.hpp"
#include "cmdline/help.hpp"
#include "cmdline/layout.hpp"
#include "front_end.hpp"

namespace kav::generate {
namespace {

using cmdline::ArgSpec;
using cmdline::CommandSpec;
using cmdline::generate::bold;
using cmdline::generate::bold_words;
using cmdline::generate::ExitStatus;
using cmdline::generate::italic;
using cmdline::generate::PageWriter;
using cmdline::generate::roff_escaped;
using cmdline::generate::Shown;
using cmdline::generate::unhyphenated;

// The order matters: exit_statuses hands out the first two or all three, so the failed-output
// entry has to stay last, and a new entry means changing the counts there.
constexpr std::array statuses{
    ExitStatus{.status = front_end::accepted_status,
               .meaning = "The line was accepted, or help or the version was asked for."},
    ExitStatus{
        .status = front_end::rejected_status,
        .meaning = "The line was rejected, or it named no command and help was shown instead."},
    ExitStatus{.status = front_end::output_failed_status,
               .meaning = "What was to go to standard output could not be written; a line on "
                          "standard error says why."},
};

// The first visible command that shows its help when the line ends at it: "live".
const CommandSpec* help_when_empty_child(const CommandSpec& root) {
  for (const CommandSpec* child : root.children) {
    if (cmdline::is_visible(*child) && child->help_when_empty) {
      return child;
    }
  }
  // With no such command, the caller leaves the second half of its sentence out.
  return nullptr;
}

void describe_front_end(PageWriter& page, const CommandSpec& root, const FrontEnd& front_end) {
  const std::string self = unhyphenated(bold(front_end.name));
  const std::string program = unhyphenated(bold(root.name));
  // Already roff, with its markup in place, so it is joined to other text without being escaped
  // again.
  const std::string any_words = '[' + italic("WORD") + "]...";
  page.section("DESCRIPTION");
  // The backslash and space make a roff space at which no line is broken, which keeps the
  // program's name and its words together.
  page.text(self + " reads its arguments as the words of the command line " +
            unhyphenated(bold(root.name) + "\\ " + any_words) +
            " and shows what that line becomes, without carrying anything out: the command it "
            "names, with the value of each of its arguments and options, or the error that "
            "refuses it. It reads the words as " +
            program + " does; " + unhyphenated(bold(root.name) + "(1)") + " describes them.");
  page.paragraph();
  page.text("What it writes, and where:");
  page.entry("An accepted line",
             {"The command, with the value of each of its arguments and options, on one line of "
              "standard output."});
  // A root without a help command gets no entry for one.
  if (cmdline::has_help_command(root)) {
    std::string help = unhyphenated(bold(cmdline::help_command.name));
    for (const ArgSpec& arg : cmdline::help_command.args) {
      help += ' ' + cmdline::generate::in_synopsis(arg).name;
    }
    // The about text runs on into "on standard output.", so it reads as one sentence as long as it
    // has no full stop of its own. The switches under OPTIONS rely on the same.
    page.entry({.name = help, .value = {}},
               {roff_escaped(cmdline::help_command.about) + " on standard output."});
  }
  page.entry("A rejected line",
             {"The error, a tip where one helps, the usage of the command and where to find its "
              "help, on standard error."});
  // Left without its full stop, which is added when the entry is written, so that the sentence
  // ends properly with or without the part below.
  std::string no_command =
      "The help of the command that the line ends at, on standard error: " + self + " alone";
  // With root kav, front end kav-parse and child live, the sentence ends: "kav-parse alone shows
  // the help of kav, kav-parse live that of kav live."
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
  // A path of one command, the root itself, so the version text quoted below is the root's.
  const CommandSpec* const root_path[] = {&root};
  for (const cmdline::BuiltinSwitch& builtin : cmdline::builtin_switches(root)) {
    std::string about = roff_escaped(builtin.help) + " on standard output";
    // The version entry also quotes what the switch writes, taken from version_text rather than
    // typed here, so it cannot fall behind.
    if (builtin.request == cmdline::ErrorKind::display_version) {
      about += ": " + bold_words(cmdline::version_text({root.name, root_path}));
    }
    page.entry(
        {.name = cmdline::generate::spellings(builtin.long_name, builtin.short_name), .value = {}},
        {about + '.'});
  }
}

void front_end_environment(PageWriter& page) {
  // The variables are shown by name alone; the values that matter are told in the text of each
  // entry.
  const auto variable = [](std::string_view name) {
    return Shown{.name = unhyphenated(bold(name)), .value = {}};
  };
  page.section("ENVIRONMENT");
  // The fallback width is read from a default TextLayout, so the page states whatever default the
  // layout has.
  page.entry(variable(front_end::columns_variable),
             {"The width that help and errors are laid out for, in columns, when it is a positive "
              "number. Otherwise they are as wide as the terminal they go to, or " +
              std::to_string(cmdline::TextLayout{}.width) + " columns wide when they go to none."});
  page.entry(variable(front_end::no_color_variable),
             {"When it is set and not empty, help and errors are not styled, not even on a "
              "terminal."});
  // With both variables set and not empty, the one against styling wins, and the text has to keep
  // saying so.
  page.entry(variable(front_end::force_color_variable),
             {"When it is set and not empty, help and errors are styled even where they do not go "
              "to a terminal, unless " +
              unhyphenated(bold(front_end::no_color_variable)) + " is set and not empty."});
  page.entry(variable(front_end::terminal_variable),
             {"When it is " + unhyphenated(bold(front_end::plain_terminal)) +
              ", help and errors are not styled on the terminal."});
}

}  // namespace

std::span<const ExitStatus> exit_statuses(Statuses which) noexcept {
  // The span looks into the constant table above, which lives as long as the program, so callers
  // may keep it. The count must not exceed the table's size.
  return std::span(statuses).first(which == Statuses::with_output ? 3 : 2);
}

std::string front_end_page(const CommandSpec& root,
                           const FrontEnd& front_end,
                           std::string_view date,
                           std::string_view generator) {
  PageWriter page(front_end.name, root, date, generator);
  page.section("NAME");
  // The form "name \- description" on a single line is what tools such as whatis and apropos look
  // for in a NAME section.
  page.text(roff_escaped(front_end.name) + " \\- show what a " + roff_escaped(root.name) +
            " command line becomes, without carrying it out");
  page.section("SYNOPSIS");
  page.synopsis(
      front_end.name,
      {},
      std::array{Shown{.name = unhyphenated('[' + italic("WORD") + "]..."), .value = {}}});
  describe_front_end(page, root, front_end);
  front_end_options(page, root);
  front_end_environment(page);
  // This program writes its result to standard output, so its page lists the failed write as well.
  page.exit_statuses(exit_statuses(Statuses::with_output));
  page.section("EXAMPLES");
  // The example is plain text and is escaped piece by piece: first the prompt with the command,
  // then what it shows.
  page.example({"$ " + roff_escaped(front_end.name) + ' ' + roff_escaped(front_end.example.words),
                roff_escaped(front_end.example.shown)});
  page.see_also(std::array{cmdline::generate::PageReference{.name = root.name, .section = "1"}});
  // finish takes the writer as an rvalue, so it comes last: nothing may be added to the page after
  // it.
  return std::move(page).finish();
}

}  // namespace kav::generate

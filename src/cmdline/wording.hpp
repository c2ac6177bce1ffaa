// Every word that the engine writes of its own, in one place: the headings and labels of help and
// errors, the placeholders of a usage, the reasons of each refusal, the texts of what every grammar
// has without declaring it, and the sentences of a manual page. What a grammar declares (names,
// about and help texts) is the program's; everything else a reader sees is here.
#pragma once

#include <cstddef>
#include <string_view>

namespace cmdline::wording {

// --- Help
inline constexpr std::string_view usage = "Usage:";
inline constexpr std::string_view commands = "Commands:";
inline constexpr std::string_view arguments = "Arguments:";
inline constexpr std::string_view options = "Options:";
// An argument's default after its help, "[default: 500]", unless the help says it already, as in
// "(default: 500)".
inline constexpr std::string_view default_opening = "[default: ";
inline constexpr std::string_view default_in_help = "(default: ";
// A command's visible aliases after its about text: "[aliases: lf]".
inline constexpr std::string_view aliases_opening = "[aliases: ";
inline constexpr std::string_view list_separator = ", ";
inline constexpr std::string_view closing = "]";

// --- A usage: "greet hello [OPTIONS] <NAME>"
inline constexpr std::string_view any_options = "[OPTIONS]";
inline constexpr std::string_view a_command = "<COMMAND>";
inline constexpr std::string_view maybe_a_command = "[COMMAND]";
inline constexpr std::string_view command_placeholder = "COMMAND";  // a manual page's, unbracketed
inline constexpr std::string_view repeats = "...";

// --- What every grammar has
inline constexpr std::string_view help_switch_help = "Print help";
inline constexpr std::string_view version_switch_help = "Print version";
inline constexpr std::string_view help_command_about =
    "Print this message or the help of the given subcommand(s)";
inline constexpr std::string_view help_command_names_help = "Print help for the subcommand(s)";

// --- An error's frame
inline constexpr std::string_view error_label = "error:";
inline constexpr std::string_view tip_label = "tip:";
inline constexpr std::string_view more_information = "For more information, try ";
// Where the rest of a usage, a reason or a tip goes on when it wraps: under the text after its
// label ("Usage: ", "error: ", "  tip: ").
inline constexpr std::size_t label_indent = 7;

// --- The reasons of errors, and their tips
inline constexpr std::string_view missing_arguments =
    "the following required arguments were not provided:";
inline constexpr std::string_view no_subcommand =
    "a subcommand is required but one was not provided";
inline constexpr std::string_view unrecognized_subcommand = "unrecognized subcommand ";
inline constexpr std::string_view unexpected_argument = "unexpected argument ";
inline constexpr std::string_view found = " found";
inline constexpr std::string_view invalid_value = "invalid value ";
inline constexpr std::string_view for_argument = " for ";
inline constexpr std::string_view value_required = "a value is required for ";
inline constexpr std::string_view none_supplied = " but none was supplied";
inline constexpr std::string_view unexpected_value = "unexpected value ";
inline constexpr std::string_view no_more_expected = " found; no more were expected";
inline constexpr std::string_view the_argument = "the argument ";
inline constexpr std::string_view used_twice = " cannot be used multiple times";
inline constexpr std::string_view no_room = "the result has no room for this command";
inline constexpr std::string_view unbound_value =
    "the following required argument was not provided: ";
inline constexpr std::string_view unbound_subcommand_opening = "the subcommand '";
inline constexpr std::string_view unbound_subcommand_closing = "' wasn't recognized";
inline constexpr std::string_view version_tip = "to print the version, use ";
inline constexpr std::string_view similar_one = "a similar ";
inline constexpr std::string_view similar_some = "some similar ";
inline constexpr std::string_view exists = " exists: ";
inline constexpr std::string_view exist = "s exist: ";
inline constexpr std::string_view subcommand_noun = "subcommand";
inline constexpr std::string_view argument_noun = "argument";
inline constexpr std::string_view pass_opening = "to pass ";
inline constexpr std::string_view as_a_value = " as a value, use ";
inline constexpr std::string_view as_the_value = " as the value, use ";

// --- Why a value kind refused a word
inline constexpr std::string_view empty_number = "a number is required, not an empty value";
inline constexpr std::string_view not_decimal = "not a whole number in decimal digits";
inline constexpr std::string_view negative = "negative numbers are not allowed";
inline constexpr std::string_view not_utf8 = "the value is not valid UTF-8";
inline constexpr std::string_view too_large = "number too large: the largest allowed is ";

// --- A manual page
namespace page {
inline constexpr std::string_view name = "NAME";
inline constexpr std::string_view synopsis = "SYNOPSIS";
inline constexpr std::string_view description = "DESCRIPTION";
inline constexpr std::string_view options = "OPTIONS";
inline constexpr std::string_view commands = "COMMANDS";
inline constexpr std::string_view examples = "EXAMPLES";
inline constexpr std::string_view exit_status = "EXIT STATUS";
inline constexpr std::string_view see_also = "SEE ALSO";
inline constexpr std::string_view section_title = "User Commands";
inline constexpr std::string_view required = "Required.";
inline constexpr std::string_view default_opening = "Default: ";
inline constexpr std::string_view a_file = "The name of a file.";
inline constexpr std::string_view a_directory = "The name of a directory.";
inline constexpr std::string_view takes_the_rest =
    "Takes every word after its first one, even one that begins with a dash.";
inline constexpr std::string_view takes_words = "Takes one or more words.";
inline constexpr std::string_view optional = "Optional.";
inline constexpr std::string_view also_called = "Also called ";
inline constexpr std::string_view examples_opening =
    "Each line below, and the command that it becomes, as ";
inline constexpr std::string_view examples_closing = " shows it:";
inline constexpr std::string_view end_of_options_opening = " A word of two dashes alone, ";
inline constexpr std::string_view end_of_options_closing =
    ", ends the options: every word after it is an argument.";
inline constexpr std::string_view driven_without_commands =
    " is driven by its command line: the words after it are its arguments and options, in any "
    "order.";
inline constexpr std::string_view driven_with_commands =
    " is driven by its command line: the word after it names a command, and the words after that "
    "are the command\\(aqs arguments and options, in any order.";
inline constexpr std::string_view it_takes = " It takes ";
inline constexpr std::string_view every_command_takes = " Every command takes ";
inline constexpr std::string_view and_word = " and ";
inline constexpr std::string_view help_command_opening =
    ", and every command with commands under it has a ";
inline constexpr std::string_view help_command_closing = " command.";
inline constexpr std::string_view ran =
    "The command was carried out, or help or the version was asked for.";
inline constexpr std::string_view refused =
    "The line was rejected, or it named no command and help was shown instead.";
inline constexpr std::string_view output_failed =
    "What was to go to standard output could not be written; a line on standard error says why.";
}  // namespace page

}  // namespace cmdline::wording

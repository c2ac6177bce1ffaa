// The fish script, loaded on first use of the command
// (share/fish/vendor_completions.d/NAME.fish).
#include <cstddef>
#include <string>

#include "generate/completion_scripts.hpp"
#include "generate/shell_text.hpp"

namespace kav::generate {
namespace {

// The same walk as bash's (see there), over the tokens before the cursor. It prints the
// candidates, each with a tab and its description.
constexpr std::string_view engine = R"(
# Prints the fields of an option of command $argv[1] named $argv[2]: word, argument, value, about.
function __@FN@_option
    for record in (__@FN@_options $argv[1])
        set -l fields (string split \t -- $record)
        if test "$fields[1]" = "$argv[2]"
            printf '%s\n' $fields
            return 0
        end
    end
    return 1
end

function __@FN@_complete
    set -l node 0
    set -l slot 1
    set -l want
    set -l rest
    set -l ended
    set -l given
    for word in (commandline -opc)[2..-1]
        if test -n "$want"
            set want
            continue
        end
        test -n "$rest"; and continue
        if test -z "$ended"; and test "$word" = --
            set ended 1
            continue
        end
        if test -z "$ended"; and string match -qr -- '^-[^0-9]' $word
            set -l name (string replace -r -- '=.*' '' $word)
            string match -q -- '--*' $word; or set name (string sub -l 2 -- $word)
            set -l found (__@FN@_option $node $name); or return
            set -a given $found[2]
            if test "$found[3]" != switch; and test "$word" = "$name"
                set want $found[3]
            end
            continue
        end
        set -l route (__@FN@_routes $node)
        if set -q route[1]
            test -n "$ended"; and return
            set -l next
            for i in (seq 1 2 (count $route))
                if test "$route[$i]" = "$word"
                    set next $route[(math $i + 1)]
                    break
                end
            end
            test -n "$next"; or return
            set node $next
            set slot 1
            set given
            continue
        end
        set -l slots (__@FN@_positionals $node)
        test $slot -le (count $slots); or return
        switch $slots[$slot]
            case '*/rest'
                set rest 1
            case '*/many'
            case '*'
                set slot (math $slot + 1)
        end
    end

    set -l current (commandline -ct)
    test -n "$rest"; and return
    if test -n "$want"
        test "$want" = path; and __fish_complete_path $current
        return
    end
    if test -z "$ended"; and string match -qr -- '^--[^=]*=' $current
        set -l name (string replace -r -- '=.*' '' $current)
        set -l found (__@FN@_option $node $name); or return
        test "$found[3]" = path; or return
        set -l value (string replace -r -- '^[^=]*=' '' $current)
        __fish_complete_path $value | string replace -r -- '^' "$name="
        return
    end
    if test -z "$ended"; and string match -qr -- '^-([^0-9]|$)' $current
        __@FN@_unused_options $node $given
        return
    end
    set -l route (__@FN@_routes $node)
    if set -q route[1]
        test -n "$ended"; or __@FN@_offered $node
        return
    end
    set -l slots (__@FN@_positionals $node)
    if test $slot -le (count $slots)
        string match -q -- 'path/*' $slots[$slot]; and __fish_complete_path $current
        return
    end
    test -n "$ended"; or __@FN@_unused_options $node $given
end

# Prints the options of command $argv[1] whose argument is not among $argv[2..]: each is taken once.
function __@FN@_unused_options
    for record in (__@FN@_options $argv[1])
        set -l fields (string split \t -- $record)
        contains -- $fields[2] $argv[2..-1]; or printf '%s\t%s\n' $fields[1] $fields[4]
    end
end

complete -c @NAME@ -f -a '(__@FN@_complete)'
)";

// One lookup table of the script before it becomes text. The position in entries is the node's
// number, so a node with nothing to print still needs its empty entry. The words of an entry must
// fill the format a whole number of times, because printf starts its format again while arguments
// remain: eight words under a format with four %s print two lines.
struct Field {
  std::string_view name;
  std::string_view format;                        // printf's, for the words of one entry
  std::vector<std::vector<std::string>> entries;  // by node: the words printed
};

// function __NAME_FIELD: prints the field of the command numbered $argv[1].
std::string fish_table(std::string_view function, const Field& field) {
  // The engine calls these functions by name, so a field's name is part of the contract between
  // the two: function "kav" and field "routes" give __kav_routes.
  std::string out = "function __" + std::string(function) + '_' + std::string(field.name) + "\n";
  out += "    switch $argv[1]\n";
  for (std::size_t index = 0; index < field.entries.size(); ++index) {
    // Without words, printf would still run its format once and print an empty line. The engine
    // would take that line for a first route and treat the node as one that reads command names.
    // With no case at all, the switch prints nothing and the engine gets an empty list.
    if (field.entries[index].empty()) {
      continue;
    }
    // The format holds no quote, and its backslashes are printf's.
    out += "        case " + std::to_string(index) + "\n            printf '" +
           std::string(field.format) + '\'';
    // Each word goes on a line of its own, joined to the one before by a backslash at the line's
    // end. The last word has none, so the newline after the loop ends the printf command.
    for (const std::string& word : field.entries[index]) {
      out += " \\\n                " + fish_quoted(word);
    }
    out += '\n';
  }
  return out + "    end\nend\n\n";
}

}  // namespace

// Flattens the tree into four tables, then writes the header, a function for each table and the
// engine that calls them. Nodes are known in the script only by their position in tree, the number
// that the routes refer to.
std::string fish_completion(std::span<const Node> tree, std::string_view program) {
  // printf's formats, as fish reads them: it turns \t and \n into a tab and a newline.
  Field routes{"routes", R"(%s\n)", {}};
  // fish takes what stands before the tab as the candidate and the rest as its description, so the
  // engine can pass these lines on unchanged.
  Field offered{"offered", R"(%s\t%s\n)", {}};
  // The engine splits each line at its tabs and reads the fields by position, so the four words
  // pushed for an option below must keep this order.
  Field options{"options", R"(%s\t%s\t%s\t%s\n)", {}};
  Field positionals{"positionals", R"(%s\n)", {}};
  for (const Node& node : tree) {
    // Every table gets an entry for every node, even an empty one, which keeps the entry's index
    // equal to the node's number.
    auto& route_words = routes.entries.emplace_back();
    for (const Route& route : node.routes) {
      // Word and number are printed on separate lines, and the engine steps through them in pairs.
      // A route "live" to node 3 gives the words "live" and "3"; when the engine finds "live" at
      // one position, it takes the next as its new node.
      route_words.emplace_back(route.word);
      route_words.push_back(std::to_string(route.node));
    }
    auto& offered_words = offered.entries.emplace_back();
    for (const Choice& choice : node.offered) {
      offered_words.emplace_back(choice.name);
      offered_words.emplace_back(choice.about);
    }
    auto& option_words = options.entries.emplace_back();
    for (const OptionSpelling& option : node.options) {
      option_words.push_back(option.word);
      // The engine collects this name for each option already typed and leaves out every spelling
      // that shares it: after "-m", "--message" is no longer offered either.
      option_words.push_back(option.argument);
      // Tells the engine whether a value follows. For anything but "switch", an option typed
      // without "=" makes the next word its value, and "path" has that value completed as a file
      // name.
      option_words.emplace_back(script_word(option));
      option_words.emplace_back(option.about);
    }
    auto& positional_words = positionals.entries.emplace_back();
    for (const Positional& positional : node.positionals) {
      // The engine matches both halves of this word: the part after the slash decides whether it
      // moves on to the next positional, the part before it whether file names are offered.
      positional_words.push_back(script_word(positional));
    }
  }
  // The tables and the engine must share this one spelling, or the engine's calls would find no
  // function. The program's own name is kept for the complete command, which has to match what the
  // user types.
  const std::string function = shell_identifier(program);
  std::string out = "# fish completion for " + std::string(program) + "\n# " +
                    std::string(generated_notice) + "\n\n";
  out += "# For each command by number, 0 being " + std::string(program) +
         " itself: the words that select a command\n"
         "# and its number, the words offered for them with their descriptions, its options as\n"
         "# word, argument, value and description, and its positionals as VALUE/REPEAT.\n";
  // The same order as the header comment written above describes them in. fish looks a function up
  // when it is called, so the order does not matter to the script itself.
  for (const Field* field : {&routes, &offered, &options, &positionals}) {
    out += fish_table(function, *field);
  }
  // The engine ends with the complete command that ties its function to the program.
  out += fill(engine, {{"FN", function}, {"NAME", program}});
  return out;
}

}  // namespace kav::generate

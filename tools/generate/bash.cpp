// The bash script, for bash-completion's loader (share/bash-completion/completions/NAME).
#include <cstddef>
#include <string>

#include "generate/completion_scripts.hpp"
#include "generate/shell_text.hpp"

namespace kav::generate {
namespace {

// The walk. It follows the parser: a word of two dashes ends the options, a dash before a digit
// is a value, a command with children reads its plain words as command names, a trailing
// positional takes every word after it. Where the parser would refuse the line, nothing is
// offered.
constexpr std::string_view engine = R"(
    local node=0 slot=0 want='' rest='' ended='' word name entry argument next i j
    local -A given=()
    local -a slots route
    for ((i = 1; i < cword; i++)); do
        word=${words[i]}
        if [[ $want ]]; then
            want=''
            continue
        fi
        [[ $rest ]] && continue
        if [[ ! $ended && $word == -- ]]; then
            ended=1
            continue
        fi
        if [[ ! $ended && $word == -[!0-9]* ]]; then
            name=${word%%=*}
            [[ $word == --* ]] || name=${word:0:2}
            _@FN@_option "$name" || return
            given[$argument]=1
            [[ $entry != switch && $word == "$name" ]] && want=$entry
            continue
        fi
        if [[ ${routes[node]-} ]]; then
            [[ $ended ]] && return
            route=(${routes[node]})
            next=''
            for ((j = 0; j < ${#route[@]}; j += 2)); do
                [[ ${route[j]} == "$word" ]] && next=${route[j + 1]} && break
            done
            [[ $next ]] || return
            node=$next slot=0 given=()
            continue
        fi
        slots=(${positionals[node]-})
        ((slot < ${#slots[@]})) || return
        case ${slots[slot]} in
            */rest) rest=1 ;;
            */many) ;;
            *) ((slot++)) ;;
        esac
    done

    [[ $rest ]] && return
    if [[ $want ]]; then
        [[ $want == path ]] && _filedir
        return
    fi
    if [[ $split == true ]]; then
        _@FN@_option "$prev" && [[ $entry == path ]] && _filedir
        return
    fi
    if [[ ! $ended && $cur == -* && $cur != -[0-9]* ]]; then
        _@FN@_unused_options
        return
    fi
    if [[ ${routes[node]-} ]]; then
        [[ $ended ]] || COMPREPLY=($(compgen -W "${offered[node]-}" -- "$cur"))
        return
    fi
    slots=(${positionals[node]-})
    if ((slot < ${#slots[@]})); then
        [[ ${slots[slot]} == path/* ]] && _filedir
        return
    fi
    [[ $ended ]] || _@FN@_unused_options
} &&
    complete -F _@FN@ @NAME@

# Sets argument and entry (switch, word or path) for an option of the current command.
_@FN@_option()
{
    local option
    for option in ${options[node]-}; do
        if [[ ${option%%:*} == "$1" ]]; then
            option=${option#*:}
            argument=${option%%:*}
            entry=${option#*:}
            return 0
        fi
    done
    return 1
}

# The options of the current command that the line has not given yet: each is taken once.
_@FN@_unused_options()
{
    local option argument candidates=()
    for option in ${options[node]-}; do
        argument=${option#*:}
        argument=${argument%%:*}
        [[ ${given[$argument]-} ]] || candidates+=("${option%%:*}")
    done
    COMPREPLY=($(compgen -W "${candidates[*]}" -- "$cur"))
}

# ex: filetype=sh
)";

// Writes one bash array, indexed by node number. Empty entries are left out, so each index is
// written explicitly: "a", "", "b" become [0] and [2], and node 2 keeps its number. The walk reads
// entries as ${routes[node]-}, which makes a missing one read as empty.
std::string bash_array(std::string_view name, std::span<const std::string> entries) {
  std::string out = "    local -a " + std::string(name) + "=(\n";
  for (std::size_t index = 0; index < entries.size(); ++index) {
    if (!entries[index].empty()) {
      out += "        [" + std::to_string(index) + "]=" + posix_quoted(entries[index]) + '\n';
    }
  }
  return out + "    )\n";
}

}  // namespace

// The four vectors run in parallel: every node adds one entry to each, even an empty one, so that
// a position equals the node's index in the tree. The routes refer to nodes by that index, and the
// walk starts at 0, so the root must come first.
std::string bash_completion(std::span<const Node> tree, std::string_view program) {
  std::vector<std::string> routes;
  std::vector<std::string> offered;
  std::vector<std::string> options;
  std::vector<std::string> positionals;
  for (const Node& node : tree) {
    // Word and number alternate in one flat list, such as "send 3 live 4", which the walk splits
    // at blanks and reads two at a time. A word must therefore hold no blank.
    routes.push_back(joined(node.routes, " ", [](const Route& route) {
      return std::string(route.word) + ' ' + std::to_string(route.node);
    }));
    // Kept apart from the routes so that a hidden spelling still leads the walk on without being
    // suggested.
    offered.push_back(
        joined(node.offered, " ", [](const Choice& choice) { return std::string(choice.name); }));
    // The script cuts an entry at its first two colons: "-m:message:word" gives the argument
    // "message" and the entry "word". Neither the option word nor the argument may hold a colon.
    // Spellings of one option share the argument, so giving either of them removes both from the
    // offers.
    options.push_back(joined(node.options, " ", [](const OptionSpelling& option) {
      return option.word + ':' + option.argument + ':' + std::string(script_word(option));
    }));
    // The walk matches the part after the slash to decide whether to move to the next slot, and
    // the part before it to decide whether to offer files. It never moves past a "many" slot.
    positionals.push_back(joined(node.positionals, " ", [](const Positional& positional) {
      return script_word(positional);
    }));
  }
  const std::string function = shell_identifier(program);
  std::string out = "# bash completion for " + std::string(program) + "\n# " +
                    std::string(generated_notice) + "\n\n";
  // The brace opened here is closed inside engine, which carries on as the body of the same
  // function.
  out += "_" + function + "()\n{\n";
  out += "    local cur prev words cword split\n";
  // With -s, bash-completion splits "--name=value": split becomes true, prev holds the option and
  // cur the part after the equals sign. The walk relies on this to complete a path joined to its
  // option.
  out += "    _init_completion -s || return\n\n";
  out += "    # For each command by number, 0 being " + std::string(program) +
         " itself: the words that select a\n"
         "    # command and its number, the words offered for them, its options as\n"
         "    # WORD:ARGUMENT:VALUE and its positionals as VALUE/REPEAT.\n";
  // These names are the ones the walk uses. The arrays are local to the main function, yet its
  // helpers can read them because bash scopes locals dynamically.
  out += bash_array("routes", routes);
  out += bash_array("offered", offered);
  out += bash_array("options", options);
  out += bash_array("positionals", positionals);
  // The functions are named with the identifier form, while complete is given the program's name
  // as it is typed.
  out += fill(engine, {{"FN", function}, {"NAME", program}});
  return out;
}

}  // namespace kav::generate

// The zsh script, an autoloaded completion function (share/zsh/site-functions/_NAME).
#include <cstddef>
#include <string>

#include "generate/completion_scripts.hpp"
#include "generate/shell_text.hpp"

namespace kav::generate {
namespace {

// The same walk as bash's (see there), over $words up to $CURRENT.
constexpr std::string_view engine = R"(
local node=0 slot=1 want= rest= ended= word name next i j
local -A given
local -a slots route found kav_commands

# Sets found to the fields of an option of the current command: word, argument, value, about.
_@FN@_option() {
  local record
  for record in ${(f)cmd_options[node+1]}; do
    found=("${(@ps:\t:)record}")
    [[ $found[1] == $1 ]] && return 0
  done
  found=()
  return 1
}

# Offers the options of the current command that the line has not given yet.
_@FN@_unused_options() {
  local record
  local -a fields kav_options
  for record in ${(f)cmd_options[node+1]}; do
    fields=("${(@ps:\t:)record}")
    (( ${+given[$fields[2]]} )) || kav_options+=("${fields[1]//:/\\:}${fields[4]:+:$fields[4]}")
  done
  (( $#kav_options )) && _describe -t options option kav_options
}

for (( i = 2; i < CURRENT; i++ )); do
  word=${words[i]}
  if [[ -n $want ]]; then
    want=
    continue
  fi
  [[ -n $rest ]] && continue
  if [[ -z $ended && $word == -- ]]; then
    ended=1
    continue
  fi
  if [[ -z $ended && $word == -[^0-9]* ]]; then
    name=${word%%=*}
    [[ $word == --* ]] || name=${word[1,2]}
    _@FN@_option $name || return 1
    given[$found[2]]=1
    [[ $found[3] != switch && $word == $name ]] && want=$found[3]
    continue
  fi
  if [[ -n ${cmd_routes[node+1]} ]]; then
    [[ -n $ended ]] && return 1
    route=(${=cmd_routes[node+1]})
    next=
    for (( j = 1; j < $#route; j += 2 )); do
      if [[ $route[j] == $word ]]; then
        next=$route[j+1]
        break
      fi
    done
    [[ -n $next ]] || return 1
    node=$next slot=1
    given=()
    continue
  fi
  slots=(${=cmd_positionals[node+1]})
  (( slot <= $#slots )) || return 1
  case $slots[slot] in
    */rest) rest=1 ;;
    */many) ;;
    *) (( slot++ )) ;;
  esac
done

[[ -n $rest ]] && return 1
if [[ -n $want ]]; then
  [[ $want == path ]] && _files
  return
fi
if [[ -z $ended && $PREFIX == --*=* ]]; then
  if _@FN@_option ${PREFIX%%=*} && [[ $found[3] == path ]]; then
    compset -P '*='
    _files
  fi
  return
fi
if [[ -z $ended && $PREFIX == -* && $PREFIX != -[0-9]* ]]; then
  _@FN@_unused_options
  return
fi
if [[ -n ${cmd_routes[node+1]} ]]; then
  [[ -n $ended ]] && return 1
  kav_commands=(${(f)cmd_offered[node+1]})
  _describe -t commands command kav_commands
  return
fi
slots=(${=cmd_positionals[node+1]})
if (( slot <= $#slots )); then
  [[ $slots[slot] == path/* ]] && _files
  return
fi
[[ -z $ended ]] && _@FN@_unused_options
)";

// Declares the table local, since the script runs as a function body, and writes one element per
// line. An empty entry still becomes a quoted empty word, so later elements keep their positions.
std::string zsh_array(std::string_view name, const std::vector<std::string>& entries) {
  std::string out = "local -a " + std::string(name) + "\n" + std::string(name) + "=(\n";
  for (std::size_t index = 0; index < entries.size(); ++index) {
    // The trailing number counts from 0, as command numbers do, while zsh arrays count from 1. The
    // engine therefore reads command 3 as element 4, through node+1.
    out += "  " + ansi_c_quoted(entries[index]) + "  # " + std::to_string(index) + '\n';
  }
  return out + ")\n";
}

// A name for _describe, whose colon separates the description.
std::string described(std::string_view name, std::string_view about) {
  std::string out;
  for (const char c : name) {
    // Only a colon in the name is escaped, because _describe splits at the first bare one: "a:b"
    // about "x" becomes "a\:b:x".
    out += c == ':' ? std::string_view{"\\:"} : std::string_view{&c, 1};
  }
  // Without a description the separator is left out too, as the engine does for options.
  if (!about.empty()) {
    out += ':';
    out += about;
  }
  return out;
}

}  // namespace

std::string zsh_completion(std::span<const Node> tree, std::string_view program) {
  // Four parallel tables, each given one entry per node in the order of the tree. A node's index
  // is its command number, so skipping a node in one table would shift every later lookup in it.
  std::vector<std::string> routes;
  std::vector<std::string> offered;
  std::vector<std::string> options;
  std::vector<std::string> positionals;
  for (const Node& node : tree) {
    // Words and numbers alternate in one flat list, "stop 3 send 4", which the engine splits at
    // blanks and steps through in twos. A node without routes gives an empty entry, which sends
    // the engine on to the positionals.
    routes.push_back(joined(node.routes, " ", [](const Route& route) {
      return std::string(route.word) + ' ' + std::to_string(route.node);
    }));
    // Entries end at newlines, so descriptions may hold spaces. This table only feeds the menu;
    // the walk over earlier words follows routes.
    offered.push_back(joined(node.offered, "\n", [](const Choice& choice) {
      return described(choice.name, choice.about);
    }));
    // The engine reads these fields by position. The second is the key under which an option
    // counts as given, so spellings that share it are withdrawn together. The third, unless it is
    // "switch", makes the next word the option's value.
    options.push_back(joined(node.options, "\n", [](const OptionSpelling& option) {
      return option.word + '\t' + option.argument + '\t' + std::string(script_word(option)) + '\t' +
             std::string(option.about);
    }));
    positionals.push_back(joined(node.positionals, " ", [](const Positional& positional) {
      return script_word(positional);
    }));
  }
  // compinit looks for the #compdef tag on the first line, so nothing may be written before it.
  std::string out = "#compdef " + std::string(program) + "\n# zsh completion for " +
                    std::string(program) + "\n# " + std::string(generated_notice) + "\n\n";
  out += "# For each command by number (the element number less one), 0 being " +
         std::string(program) +
         "\n# itself: the words that select a command and its number, the words offered for\n"
         "# them with their descriptions, its options as WORD, ARGUMENT, VALUE and description,\n"
         "# and its positionals as VALUE/REPEAT.\n";
  // The engine refers to these four names literally and runs as soon as it is reached, so the
  // tables must precede it.
  out += zsh_array("cmd_routes", routes);
  out += zsh_array("cmd_offered", offered);
  out += zsh_array("cmd_options", options);
  out += zsh_array("cmd_positionals", positionals);
  // Only the engine goes through fill, so declaration text in the tables is never substituted. The
  // program's name goes into the helper functions because zsh functions are global even when
  // defined inside another.
  out += fill(engine, {{"FN", shell_identifier(program)}});
  return out;
}

}  // namespace kav::generate

/*
 * Builds a CLI11 parser from the kav declarations and turns what it reads into the kav model. The
 * constructor walks the commands once and binds each argument to a field of that command's slot in
 * `values_`, while callbacks note the index of the command and of the `live` child that CLI11
 * enters. Each parse first resets the slots that the previous line selected, then hands the words
 * to CLI11 and maps its exceptions to a Verdict. to_cli later picks the slot at the noted index
 * and copies it into a variant, so it is meant for accepted lines and must run before the next
 * parse.
 */
#include "cli11_kav.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "cli/grammar.hpp"
#include "cmdline/builtins.hpp"
#include "cmdline/spec.hpp"
#include "cmdline/syntax.hpp"

namespace kav::bench {
namespace {

// The position of T among the variants, found at compile time: B in variant<A, B, C> gives {false,
// true, false} and so 1. The type_identity argument only carries the types, so no variant is
// constructed. A type that is not among them gives the number of variants, which is no valid
// index.
template <class T, class... Variants>
consteval std::size_t index_in(std::type_identity<std::variant<Variants...>> /*enumeration*/) {
  constexpr std::array matches{std::is_same_v<T, Variants>...};
  return static_cast<std::size_t>(std::ranges::find(matches, true) - matches.begin());
}

template <class Slots, std::size_t... I>
void reset_at(Slots& slots, std::size_t index, std::index_sequence<I...> /*indices*/) {
  ((I == index ? (std::get<I>(slots) = std::tuple_element_t<I, Slots>{}, 0) : 0), ...);
}

template <class Slots>
void reset_at(Slots& slots, std::size_t index) {
  reset_at(slots, index, std::make_index_sequence<std::tuple_size_v<Slots>>{});
}

// The reverse lookup of index_in: copies the slot at `index` into the alternative with the same
// index. This relies on the tuple and the variant listing their types in the same order, which
// slots_of ensures.
template <class Enumeration, class Slots, std::size_t... I>
Enumeration variant_at(const Slots& slots,
                       std::size_t index,
                       std::index_sequence<I...> /*indices*/) {
  // Stays empty until an index matches, so value() below throws std::bad_optional_access for an
  // index past the end.
  std::optional<Enumeration> chosen;
  ((I == index ? (chosen.emplace(std::in_place_index<I>, std::get<I>(slots)), 0) : 0), ...);
  return chosen.value();
}

template <class Enumeration, class Slots>
Enumeration variant_at(const Slots& slots, std::size_t index) {
  return variant_at<Enumeration>(
      slots, index, std::make_index_sequence<std::tuple_size_v<Slots>>{});
}

constexpr const cmdline::CommandSpec& root = cli::command_spec<cli::Cli>;

// CLI11's spelling of an option's names: "--timeout", "-m,--message".
std::string option_names(char short_name, std::string_view long_name) {
  std::string names = cmdline::long_option(long_name);
  // A null character stands for no short name. With 'm' and "message", "-m," goes in front of
  // "--message".
  if (short_name != '\0') {
    names.insert(0, cmdline::short_option(short_name) + ',');
  }
  return names;
}

// An empty group hides a command from help.
void hide(CLI::App& command) {
  command.group("");
}

// One command per line: without a maximum CLI11 would chain a second one after the first.
void take_one_command(CLI::App& app, const cmdline::CommandSpec& spec) {
  // The minimum and maximum number of subcommands: exactly one when the declaration requires a
  // child, otherwise none or one.
  app.require_subcommand(spec.child_required ? 1 : 0, 1);
}

// Adds the command itself but not its children, which the caller declares on the returned app. The
// parent owns that app, so the reference is good for as long as the parent lives.
CLI::App& add_declared(CLI::App& parent, const cmdline::CommandSpec& spec) {
  CLI::App& added = *parent.add_subcommand(std::string(spec.name), std::string(spec.about));
  // Aliases are added without regard to whether the grammar hides them; CLI11 hides whole
  // commands, by their group.
  for (const cmdline::AliasSpec& alias : spec.aliases) {
    added.alias(std::string(alias.name));
  }
  if (spec.hidden) {
    hide(added);
  }
  if (!spec.children.empty()) {
    take_one_command(added, spec);
  }
  return added;
}

enum class Form : std::uint8_t { positional, option, switch_ };

// The switch test comes first, so that a switch is not taken for an option that needs a value.
constexpr Form form_of(const cmdline::ArgSpec& arg) {
  if (arg.is_switch()) {
    return Form::switch_;
  }
  return arg.positional ? Form::positional : Form::option;
}

constexpr std::string_view name_of(Form form) {
  switch (form) {
    case Form::positional: return "a positional";
    case Form::option: return "an option";
    case Form::switch_: return "a switch";
  }
  return "an argument";
}

}  // namespace

// Pairs a CLI11 command with its declaration and owns neither. Copies act on the same app, and the
// methods can be const because they change only what the pointer refers to. Each field passed in
// must outlive the app, since CLI11 writes to it during later parses.
class DeclaredCommand {
 public:
  DeclaredCommand(CLI::App& app, const cmdline::CommandSpec& spec) : app_(&app), spec_(&spec) {}

  [[nodiscard]] CLI::App& app() const noexcept { return *app_; }

  // A name without dashes is what makes CLI11 treat the argument as positional. CLI11 fills
  // positionals in the order they were added, so the order of these calls is part of the grammar.
  template <class T>
  void positional(std::string_view id, T& field) const {
    const cmdline::ArgSpec& arg = declared(id, Form::positional);
    as_declared(arg, app_->add_option(std::string(arg.id), field, std::string(arg.help)));
  }

  template <class T>
  void option(std::string_view id, T& field) const {
    const cmdline::ArgSpec& arg = declared(id, Form::option);
    as_declared(arg,
                app_->add_option(
                    option_names(arg.short_name, arg.long_name), field, std::string(arg.help)));
  }

  // A switch takes no value and comes once at most: by default CLI11 lets --switch=false turn it
  // off and takes it twice.
  void switch_(std::string_view id, bool& field) const {
    // as_declared is not applied to a switch, so no value name, required mark or default is
    // carried over.
    const cmdline::ArgSpec& arg = declared(id, Form::switch_);
    app_->add_flag(option_names(arg.short_name, arg.long_name), field, std::string(arg.help))
        ->disable_flag_override()
        ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
  }

 private:
  // The declared argument `id`, which must be of `form`: an id or a form that the declarations
  // do not hold is a mistake of this file, refused before any line is parsed.
  [[nodiscard]] const cmdline::ArgSpec& declared(std::string_view id, Form form) const {
    // A linear search, paid for while the app is being built and not when a line is parsed.
    const auto found = std::ranges::find(spec_->args, id, &cmdline::ArgSpec::id);
    if (found == spec_->args.end()) {
      throw std::logic_error("`" + std::string(spec_->name) + "` declares no argument `" +
                             std::string(id) + "`");
    }
    // For example, option("live", ...) on `poll` throws "`poll` declares `live` as a switch, not
    // as an option".
    if (form_of(*found) != form) {
      throw std::logic_error("`" + std::string(spec_->name) + "` declares `" + std::string(id) +
                             "` as " + std::string(name_of(form_of(*found))) + ", not as " +
                             std::string(name_of(form)));
    }
    return *found;
  }

  // Carries over the parts that positionals and options share. A required argument that is absent
  // makes CLI11 throw, which parse reports as refused.
  static void as_declared(const cmdline::ArgSpec& arg, CLI::Option* added) {
    added->type_name(std::string(arg.value_name));
    if (arg.required) {
      added->required();
    }
    // CLI11 writes a default into the variable only when it is declared; forcing the callback
    // writes it again on every parse that leaves the argument out.
    if (arg.default_value) {
      // forget_last_line puts a newly constructed value in the slot, so the default written at
      // declaration cannot be relied on for the next line.
      added->default_val(std::string(*arg.default_value))->force_callback();
    }
  }

  CLI::App* app_;
  const cmdline::CommandSpec* spec_;
};

// CLI11 takes the description before the name. `values_` is declared ahead of `app_` in the class,
// so the variables exist before their addresses are bound and outlive the app that holds them.
Cli11Kav::Cli11Kav() : app_(std::string(root.about), std::string(root.name)) {
  app_.set_version_flag(
      option_names(cmdline::version_switch.short_name, cmdline::version_switch.long_name),
      std::string(root.version));
  take_one_command(app_, root);
  declare_messaging();
  declare_sessions();
}

// Registers a command and arranges for its selection to be recorded. The callback captures `this`,
// which stays valid because Cli11Kav can be neither copied nor moved.
template <class Command>
DeclaredCommand Cli11Kav::command() {
  CLI::App& added = add_declared(app_, cli::command_spec<Command>);
  // CLI11 calls this on entering the command, before it reads the command's arguments. The index
  // is therefore set even when the line is refused later, and forget_last_line can find a slot
  // that was filled only in part.
  added.preparse_callback([this](std::size_t /*words*/) {
    values_.command = index_in<Command>(std::type_identity<cli::Commands::variant>{});
  });
  return {added, cli::command_spec<Command>};
}

// As command, but for a child of `live`, with an index into LiveCommands kept apart from the
// first. On `kav live stop x` both callbacks run: `command` holds the index of Live and
// `live_command` that of the child Stop.
template <class Command>
DeclaredCommand Cli11Kav::live_command(CLI::App& live) {
  CLI::App& added = add_declared(live, cli::command_spec<Command>);
  added.preparse_callback([this](std::size_t /*words*/) {
    values_.live_command = index_in<Command>(std::type_identity<cli::LiveCommands::variant>{});
  });
  return {added, cli::command_spec<Command>};
}

// The order of the positional calls decides which word fills which field: `kav setup a b` puts a
// in `id` and b in `mode`. Switches and options are found by name, so their place among the calls
// does not matter.
void Cli11Kav::declare_messaging() {
  using namespace cli;  // NOLINT(google-build-using-namespace): the model's names, as declared

  const auto setup = command<Setup>();
  setup.positional("id", slot<Setup>().id);
  setup.positional("mode", slot<Setup>().mode);

  const auto poll = command<Poll>();
  auto& polled = slot<Poll>();
  poll.positional("id", polled.id);
  poll.positional("mode", polled.mode);
  poll.switch_("setup", polled.setup);
  poll.switch_("live", polled.live);
  poll.switch_("psyche", polled.psyche);
  poll.option("timeout", polled.timeout);
  poll.option("session_id", polled.session_id);
  poll.option("pulse_interval", polled.pulse_interval);

  const auto send = command<Send>();
  auto& sent = slot<Send>();
  send.positional("target", sent.target);
  send.positional("from", sent.from);
  send.option("reply_to", sent.reply_to);
  send.switch_("deferred", sent.deferred);

  const auto ring = command<Ring>();
  ring.positional("target", slot<Ring>().target);
  ring.positional("from", slot<Ring>().from);

  command<List>().switch_("online", slot<List>().online);

  // A command without arguments must still be registered, or CLI11 would not recognise its name
  // and no index would be recorded.
  command<Whoami>();

  const auto stop = command<Stop>();
  stop.positional("id", slot<Stop>().id);
  stop.switch_("all", slot<Stop>().all);

  command<CleanupSession>().positional("session_id", slot<CleanupSession>().session_id);

  command<GsdSetup>();

  command<Reboot>().positional("id", slot<Reboot>().id);

  const auto signoff = command<Signoff>();
  signoff.positional("id", slot<Signoff>().id);
  signoff.positional("has_psyche", slot<Signoff>().has_psyche);

  const auto stash = command<Stash>();
  stash.positional("id", slot<Stash>().id);
  stash.positional("has_psyche", slot<Stash>().has_psyche);

  const auto reply = command<Reply>();
  reply.positional("sender", slot<Reply>().sender);
  reply.positional("my_id", slot<Reply>().my_id);

  command<SessionResume>();
}

void Cli11Kav::declare_sessions() {
  using namespace cli;  // NOLINT(google-build-using-namespace): the model's names, as declared

  command<PluginSessionStart>();

  // Live has to be registered first, because its app is the parent of the commands that
  // declare_live adds. Their values go to the slots in `values_.live`, not into the Live slot;
  // to_cli joins the two.
  declare_live(command<Live>().app());

  const auto alarm = command<NewAlarm>();
  auto& alarmed = slot<NewAlarm>();
  alarm.positional("self_id", alarmed.self_id);
  alarm.positional("time_spec", alarmed.time_spec);
  alarm.option("message_file", alarmed.message_file);
  // Without positionals_at_end, `--message-file` is still read as an option when it follows the
  // words of the message.
  alarm.positional("message", alarmed.message);

  command<HookSubagentStart>();
  command<HookSubagentStop>();

  command<ListWorking>().positional("self_id", slot<ListWorking>().self_id);

  const auto psyche = command<PsycheWrapper>();
  auto& wrapped = slot<PsycheWrapper>();
  psyche.positional("self_id", wrapped.self_id);
  psyche.positional("period", wrapped.period);
  psyche.positional("gen", wrapped.gen);
  psyche.positional("session_name", wrapped.session_name);

  const auto spine = command<SpineWrapper>();
  spine.positional("spine_id", slot<SpineWrapper>().spine_id);
  spine.positional("touch_id", slot<SpineWrapper>().touch_id);

  const auto touch = command<TouchWrapper>();
  touch.positional("spine_id", slot<TouchWrapper>().spine_id);
  touch.positional("touch_id", slot<TouchWrapper>().touch_id);

  command<HookCheck>();
  command<HookIdle>();
  command<HookPrompt>();

  command<Doctor>().switch_("fix", slot<Doctor>().fix);

  const auto echo = command<EchoCommune>();
  echo.positional("session_uuid", slot<EchoCommune>().session_uuid);
  echo.positional("self_id", slot<EchoCommune>().self_id);
  echo.positional("psyche_id", slot<EchoCommune>().psyche_id);
}

// Several names here, such as Stop, List and Signoff, also exist as top-level commands. They are
// different types, and live_slot looks them up among the `live` children only.
void Cli11Kav::declare_live(CLI::App& live) {
  using namespace cli::live;  // NOLINT(google-build-using-namespace): the model's names

  const auto start = live_command<Start>(live);
  start.positional("id", live_slot<Start>().id);
  start.option("period", live_slot<Start>().period);

  const auto stop = live_command<Stop>(live);
  stop.positional("id", live_slot<Stop>().id);
  stop.switch_("all", live_slot<Stop>().all);

  live_command<List>(live);

  live_command<Commune>(live).positional("self_id", live_slot<Commune>().self_id);

  live_command<PulseWait>(live).positional("seconds", live_slot<PulseWait>().seconds);

  live_command<ListPsyches>(live);

  // The nearest CLI11 has to a trailing list: every word after the first positional is one.
  const auto save = live_command<ContextSave>(live);
  // Words that begin with a dash are included: `context-save me --help` adds `--help` to the
  // summary and shows no help.
  save.app().positionals_at_end();
  save.positional("self_id", live_slot<ContextSave>().self_id);
  save.positional("summary", live_slot<ContextSave>().summary);

  live_command<PsycheDownload>(live).positional("self_id", live_slot<PsycheDownload>().self_id);

  live_command<ClearPsyche>(live).positional("self_id", live_slot<ClearPsyche>().self_id);

  const auto revive = live_command<Revive>(live);
  revive.positional("id", live_slot<Revive>().id);
  revive.option("period", live_slot<Revive>().period);

  live_command<BootSpine>(live).positional("id", live_slot<BootSpine>().id);

  const auto signoff = live_command<Signoff>(live);
  auto& signed_off = live_slot<Signoff>();
  signoff.positional("id", signed_off.id);
  signoff.positional("has_psyche", signed_off.has_psyche);
  signoff.option("message", signed_off.message);

  const auto amend = live_command<AmendSignoff>(live);
  // `amend-signoff doyle extra work done` gives doyle to `self_id` and the other three words to
  // `message`.
  amend.app().positionals_at_end();
  amend.positional("self_id", live_slot<AmendSignoff>().self_id);
  amend.positional("message", live_slot<AmendSignoff>().message);

  const auto fork = live_command<Fork>(live);
  fork.positional("src", live_slot<Fork>().src);
  fork.positional("new_id", live_slot<Fork>().new_id);
  fork.option("period", live_slot<Fork>().period);

  live_command<PickSpec>(live).option("resolve", live_slot<PickSpec>().resolve);
}

// Lets one app serve many lines: an argument that the next line leaves out must not keep its old
// value. Resetting the selected slots is enough, since CLI11 writes only to the arguments of the
// commands it entered. The two indices are checked separately because a line can select `live` and
// be refused before any child.
void Cli11Kav::forget_last_line() {
  if (values_.command) {
    reset_at(values_.commands, *values_.command);
  }
  if (values_.live_command) {
    reset_at(values_.live, *values_.live_command);
  }
  // Cleared only after the resets that read them. A line that names no command would otherwise
  // seem to select the previous one.
  values_.command.reset();
  values_.live_command.reset();
}

Verdict Cli11Kav::parse(std::span<const std::string_view> argv) {
  forget_last_line();
  // CLI11 takes the words after the program name, last word first.
  const auto words = argv.empty() ? argv : argv.subspan(1);
  // {"kav", "poll", "myid"} becomes {"myid", "poll"}. The span is read-only and CLI11 consumes its
  // vector, so the words are copied, and that copy is part of the measured parse.
  std::vector<std::string> reversed(words.rbegin(), words.rend());
  try {
    app_.parse(reversed);
    return Verdict::accepted;
  } catch (const CLI::CallForHelp&) {
    return Verdict::display;
  } catch (const CLI::CallForVersion&) {
    return Verdict::display;
  } catch (const CLI::Error&) {
    return Verdict::refused;
  }
}

// Makes the model from copies of the slots, leaving `values` unchanged. Without a selected command
// the result is an empty Cli.
cli::Cli to_cli(const Cli11Values& values) {
  if (!values.command) {
    return {};
  }
  auto command = variant_at<cli::Commands>(values.commands, *values.command);
  // The Live slot does not hold its child, so the child is built from the second index. value()
  // throws if no child was recorded, which is why a refused `live` line must not be converted.
  if (auto* live = std::get_if<cli::Live>(&command)) {
    live->command = variant_at<cli::LiveCommands>(values.live, values.live_command.value());
  }
  return {std::move(command)};
}

}  // namespace kav::bench

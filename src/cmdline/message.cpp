#include "cmdline/message.hpp"

#include <span>
#include <variant>

#include "cmdline/builtins.hpp"
#include "cmdline/help.hpp"
#include "cmdline/syntax.hpp"

namespace kav::cmdline {
namespace {

constexpr std::string_view no_subcommand = "a subcommand is required but one was not provided";

// A binding's message, bare.
std::string unbound(ErrorKind kind, const facts::Unbound& facts) {
  switch (kind) {
    case ErrorKind::unrecognized_subcommand:
      return "the subcommand '" + std::string(facts.name) + "' wasn't recognized";
    case ErrorKind::missing_required_argument:
      return "the following required argument was not provided: " + std::string(facts.name);
    default: return std::string(no_subcommand);
  }
}

// The version is asked of the command that has one, neither of a subcommand nor as a command:
// "kav --version", the line that shows it; empty when no command on the path has a version.
std::string version_line(const CommandPath& at) {
  for (std::size_t count = at.commands.size(); count > 0; --count) {
    if (!at.commands[count - 1]->version.empty()) {
      std::string line(at.program);
      for (const CommandSpec* command : at.commands.subspan(1, count - 1)) {
        line.append(" ").append(command->name);
      }
      return line.append(" ").append(switch_option<version_switch>);
    }
  }
  return {};
}

void suggest(ErrorText& text,
             std::string_view noun,
             std::string_view prefix,
             std::span<const std::string_view> names) {
  if (names.size() == 1) {
    text.tip("a similar ").say(noun).say(" exists: ").quote(names.front(), prefix);
  } else if (names.size() > 1) {
    text.tip("some similar ").say(noun).say("s exist: ");
    for (std::size_t index = 0; index < names.size(); ++index) {
      text.say(index == 0 ? "" : ", ").quote(names[index], prefix);
    }
  }
}

// Each kind of facts, worded; `kind` tells apart the kinds that share their facts.
class Wording {
 public:
  Wording(ErrorKind kind, const CommandPath& path, TextLayout layout)
      : kind_(kind), path_(path), layout_(layout) {}

  std::string operator()(const facts::Request& /*request*/) const {
    return kind_ == ErrorKind::display_version ? version_text(path_) : help_text(path_, layout_);
  }

  std::string operator()(const facts::MissingArguments& missing) const {
    return error([&](ErrorText& text) {
      text.say("the following required arguments were not provided:");
      const auto args = path_.back().args;
      for (std::size_t position = 0; position < args.size(); ++position) {
        if ((missing.positions & facts::MissingArguments::bit(position)) != 0) {
          text.item(args[position]);
        }
      }
    });
  }

  std::string operator()(const facts::MissingSubcommand& /*missing*/) const {
    return error([](ErrorText& text) { text.say(no_subcommand); });
  }

  std::string operator()(const facts::UnknownName& unknown) const {
    const bool option = kind_ == ErrorKind::unknown_argument;
    return error([&](ErrorText& text) {
      if (option) {
        text.say("unexpected argument ").echo(unknown.word).say(" found");
      } else {
        text.say("unrecognized subcommand ").echo(unknown.word);
      }
      if (unknown.asks_version) {
        text.tip("to print the version, use ").quote(version_line(path_));
      }
      suggest(text,
              option ? "argument" : "subcommand",
              option ? word_syntax.long_prefix : "",
              unknown.suggestions);
      if (unknown.may_be_a_value) {
        text.tip("to pass ").echo(unknown.word).say(" as a value, use ");
        text.echo(unknown.word, std::string(word_syntax.end_of_options) + ' ');
      }
    });
  }

  std::string operator()(const facts::UnexpectedWord& unexpected) const {
    return error([&](ErrorText& text) {
      text.say("unexpected argument ").echo(unexpected.word).say(" found");
    });
  }

  std::string operator()(const facts::InvalidValue& invalid) const {
    return error([&](ErrorText& text) {
      text.say("invalid value ").echo(invalid.word).say(" for ").quote(*invalid.arg);
      text.say(": ").say_lines(invalid.refusal);
    });
  }

  std::string operator()(const facts::MissingValue& missing) const {
    return error([&](ErrorText& text) {
      text.say("a value is required for ").quote(*missing.arg).say(" but none was supplied");
      if (missing.dash_word) {
        text.tip("to pass ").echo(*missing.dash_word).say(" as the value, use ");
        std::string option(missing.option);
        option += word_syntax.value_separator;
        text.echo(*missing.dash_word, option);
      }
    });
  }

  std::string operator()(const facts::SwitchWithValue& misused) const {
    return error([&](ErrorText& text) {
      text.say("unexpected value ").echo(misused.value).say(" for ").quote(misused.option);
      text.say(" found; no more were expected");
    });
  }

  std::string operator()(const facts::Repeated& repeated) const {
    return error([&](ErrorText& text) {
      text.say("the argument ").quote(*repeated.arg).say(" cannot be used multiple times");
    });
  }

  std::string operator()(const facts::NoRoom& /*no_room*/) const {
    return error([](ErrorText& text) { text.say("the result has no room for this command"); });
  }

  std::string operator()(const facts::Unbound& facts) const {
    return error([&](ErrorText& text) { text.say(unbound(kind_, facts)); });
  }

 private:
  template <class Compose>
  [[nodiscard]] std::string error(const Compose& compose) const {
    return compose_error(path_, layout_, compose);
  }

  ErrorKind kind_;
  CommandPath path_;
  TextLayout layout_;
};

}  // namespace

std::string message(const Rejection& rejection, TextLayout layout) {
  const CommandPath path{rejection.program, rejection.trail.commands()};
  return std::visit(Wording(rejection.kind, path, layout), rejection.facts);
}

ParseError to_parse_error(const Rejection& rejection, TextLayout layout) {
  return {rejection.kind, message(rejection, layout)};
}

ParseError to_parse_error(const BindingFailure& failure) {
  return {failure.kind, unbound(failure.kind, failure.facts)};
}

}  // namespace kav::cmdline

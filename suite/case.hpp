// The shape of a parse case: an argument vector, what it must become, and the checks that follow,
// written as constant data. `failure_of` says why a case fails, or nothing when it passes; the
// harness only reports that text.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "cli/grammar.hpp"
#include "cli/parse_cli.hpp"
#include "cli/render.hpp"

namespace kav::suite {

using cli::Cli;
using cmdline::Result;
using Failure = std::optional<std::string>;

// --- Argument vectors

template <std::size_t N>
struct Argv {
  std::array<std::string_view, N> words;
};

template <class... Words>
consteval Argv<sizeof...(Words)> line(Words... words) {
  return {{std::string_view(words)...}};
}

// --- Where the expected value sits in a Cli: among the commands of a group, or in the group that
// one of them holds (a command under `live`, inside Live). Which commands to look into is known
// when the case is compiled; at run time it is a look at the command chosen at each level.

template <class T, class... Variants>
const T* find_among(const std::variant<Variants...>& chosen) noexcept;

template <class T, class Group>
const T* find_command(const Group& group) noexcept {
  const cmdline::variant_of_t<Group>& chosen = group;
  return find_among<T>(chosen);
}

// T within the group of commands that `command` holds, if it holds one.
template <class T, class Command>
const T* find_in_fields(const Command& command) noexcept {
  const T* found = nullptr;
  cmdline::for_each_field<Command>([&](auto declared) {
    using F = typename decltype(declared)::field;
    if constexpr (cmdline::CommandGroupType<typename F::type>) {
      found = find_command<T>(command.*F::member);
    }
  });
  return found;
}

// T below Variant, when Variant is the command chosen and holds commands of its own: whether
// `found` was set.
template <class T, class Variant, class... Variants>
bool find_below(const std::variant<Variants...>& chosen, const T*& found) noexcept {
  if constexpr (cmdline::holds_commands<Variant>) {
    if (const Variant* command = std::get_if<Variant>(&chosen)) {
      found = find_in_fields<T>(*command);
    }
  }
  return found != nullptr;
}

template <class T, class... Variants>
const T* find_among(const std::variant<Variants...>& chosen) noexcept {
  if constexpr ((std::is_same_v<T, Variants> || ...)) {
    return std::get_if<T>(&chosen);
  } else {
    const T* found = nullptr;
    static_cast<void>((find_below<T, Variants>(chosen, found) || ...));
    return found;
  }
}

// The id under which the declaration of T names the field `Member`.
template <class T, auto Member>
consteval std::string_view field_name() {
  std::string_view name;
  cmdline::for_each_field<T>([&](auto declared) {
    using F = typename decltype(declared)::field;
    if constexpr (std::is_same_v<std::remove_const_t<decltype(F::member)>, decltype(Member)>) {
      if (F::member == Member) {
        name = F::id;
      }
    }
  });
  return name;
}

template <auto Member>
struct FieldOf;
template <class Owner, class T, T Owner::*Member>
struct FieldOf<Member> {
  using owner = Owner;
  using type = T;
  static constexpr std::string_view name = field_name<Owner, Member>();
  static_assert(!name.empty(), "a check names a declared field");
};

// --- Checks on the fields of the expected command, each reporting its own failure.

// A field that differs: the obtained value first, the expected one second.
[[gnu::noinline]] inline std::string difference_report(std::string_view field,
                                                       std::string_view obtained,
                                                       std::string_view expected) {
  std::string report = "field `";
  report += field;
  report += "` differs\n  obtained: ";
  report += obtained;
  report += "\n  expected: ";
  report += expected;
  return report;
}

// The comparisons behind the checks: each gives the report of its failure, or nothing. They are
// compiled once for each type of field, not inlined into every check of every case: a case runs
// once, so its code only costs compile time.

template <class Obtained, class Expected>
std::string equality_report(std::string_view field,
                            const Obtained& obtained,
                            const Expected& expected) {
  return difference_report(field, cli::value_text(obtained), cli::value_text(expected));
}

// The field equals `expected`; a report shows both values as the field's type shows them.
template <class T, class Expected>
[[gnu::noinline]] Failure unless_equal(std::string_view field,
                                       const T& obtained,
                                       const Expected& expected) {
  if (obtained == expected) {
    return std::nullopt;
  }
  return equality_report(field, obtained, T(expected));
}

// The optional field holds `expected`.
template <class T, class Expected>
[[gnu::noinline]] Failure unless_holds(std::string_view field,
                                       const std::optional<T>& obtained,
                                       const Expected& expected) {
  if (obtained.has_value() && *obtained == expected) {
    return std::nullopt;
  }
  return equality_report(field, obtained, std::optional<T>(T(expected)));
}

// The optional field holds nothing.
template <class T>
[[gnu::noinline]] Failure unless_empty(std::string_view field, const std::optional<T>& obtained) {
  if (!obtained.has_value()) {
    return std::nullopt;
  }
  return equality_report(field, obtained, std::optional<T>());
}

// The list holds `expected`, item by item.
template <class T>
[[gnu::noinline]] Failure unless_same_items(std::string_view field,
                                            const std::vector<T>& obtained,
                                            std::span<const std::string_view> expected) {
  if (std::ranges::equal(obtained, expected)) {
    return std::nullopt;
  }
  return equality_report(field, obtained, std::vector<T>(expected.begin(), expected.end()));
}

// The switch is on or off as expected; the report names it and the expected truth value.
[[gnu::noinline]] inline Failure unless_switch_is(std::string_view field,
                                                  bool obtained,
                                                  bool expected) {
  if (obtained == expected) {
    return std::nullopt;
  }
  std::string report = "expected `";
  report += field;
  report += "` to be ";
  report += expected ? "true" : "false";
  return report;
}

template <auto Member>
struct Equals {
  using Field = FieldOf<Member>;
  using Value = std::conditional_t<std::is_same_v<typename Field::type, std::string>,
                                   std::string_view,
                                   typename Field::type>;
  Value expected;

  Failure operator()(const typename Field::owner& command) const {
    return unless_equal(Field::name, command.*Member, expected);
  }
};

template <auto Member>
struct Present {
  using Field = FieldOf<Member>;
  using Inner = typename Field::type::value_type;
  using Value = std::conditional_t<std::is_same_v<Inner, std::string>, std::string_view, Inner>;
  Value expected;

  Failure operator()(const typename Field::owner& command) const {
    return unless_holds(Field::name, command.*Member, expected);
  }
};

template <auto Member>
struct Absent {
  using Field = FieldOf<Member>;

  Failure operator()(const typename Field::owner& command) const {
    return unless_empty(Field::name, command.*Member);
  }
};

template <auto Member, std::size_t N>
struct ListEquals {
  using Field = FieldOf<Member>;
  std::array<std::string_view, N> expected;

  Failure operator()(const typename Field::owner& command) const {
    return unless_same_items(Field::name, command.*Member, expected);
  }
};

// Truth: names the field and the truth value it was expected to have; renders nothing.
template <auto Member>
struct SwitchIs {
  using Field = FieldOf<Member>;
  static_assert(std::is_same_v<typename Field::type, bool>, "a switch check is for a bool field");
  bool expected;

  Failure operator()(const typename Field::owner& command) const {
    return unless_switch_is(Field::name, command.*Member, expected);
  }
};

template <auto Member, class T>
consteval Equals<Member> equals(T expected) {
  return {typename Equals<Member>::Value(expected)};
}
template <auto Member, class T>
consteval Present<Member> present(T expected) {
  return {typename Present<Member>::Value(expected)};
}
template <auto Member>
consteval Absent<Member> absent() {
  return {};
}
template <auto Member, class... Texts>
consteval ListEquals<Member, sizeof...(Texts)> list(Texts... expected) {
  return {{std::string_view(expected)...}};
}
template <auto Member>
consteval SwitchIs<Member> switch_on() {
  return {true};
}
template <auto Member>
consteval SwitchIs<Member> switch_off() {
  return {false};
}

// --- What a case expects of the parse

// One command variant, then its checks in order; another variant fails with `prefix` followed by
// the rendering of the whole command obtained.
template <class T>
struct Expect {
  std::string_view prefix;
};

template <class T>
consteval Expect<T> expect(std::string_view prefix) {
  return {prefix};
}

// One truth check on the whole command: it must equal `pattern`.
template <class T>
struct Holds {
  T pattern;
};

template <class T>
consteval Holds<T> holds(T pattern) {
  return {pattern};
}

// The line must be refused; any error will do.
struct Rejected {
  std::string_view message;
};

consteval Rejected rejected(std::string_view message) {
  return {message};
}

// --- A case

// The checks of a case, run in order until one fails. A closure over them costs the compiler far
// less, in each of the cases, than a std::tuple and std::apply.
template <class... Checks>
consteval auto in_order(Checks... checks) {
  return [checks...](const auto& command) {
    Failure failure;
    static_cast<void>(((failure = checks(command)) || ...));
    return failure;
  };
}

// What a case that checks no field holds: holds() and rejected() take no checks.
using NoChecks = decltype(in_order());

template <std::size_t N, class Expectation, class Checks>
struct Case;

// Where a case is declared: its name, and the line and column at which the name begins.
// Calling a site with the rest of the case makes the case.
struct CaseSite {
  std::string_view name;
  unsigned line = 0;
  unsigned column = 0;

  template <std::size_t N, class Expectation, class... Checks>
  consteval auto operator()(Argv<N> argv, Expectation expectation, Checks... checks) const {
    return Case<N, Expectation, decltype(in_order(checks...))>{
        *this, argv, expectation, in_order(checks...)};
  }
};

template <std::size_t N, class Expectation, class Checks>
struct Case {
  CaseSite site;
  Argv<N> argv;
  Expectation expectation;
  Checks checks;
};

// Why a parse gave no command to check, or nothing when it gave one.
[[gnu::noinline]] inline Failure parse_failure(const Result<Cli>& parsed) {
  if (!parsed) {
    return "parse_cli returned an error:\n" + parsed.error().message;
  }
  if (!parsed->command) {
    return std::string("expected a command, but the parsed line holds none");
  }
  return std::nullopt;
}

template <class T, class Checks>
Failure failure_of(const Expect<T>& expectation, const Checks& checks, const Result<Cli>& parsed) {
  if (Failure failure = parse_failure(parsed)) {
    return failure;
  }
  const T* command = find_command<T>(*parsed->command);
  if (command == nullptr) {
    return std::string(expectation.prefix) + cli::to_string(*parsed->command);
  }
  return checks(*command);
}

template <class T>
Failure failure_of(const Holds<T>& expectation,
                   const NoChecks& /*checks*/,
                   const Result<Cli>& parsed) {
  if (Failure failure = parse_failure(parsed)) {
    return failure;
  }
  // The command's own equality: the whole variant is compared only as the command it holds.
  if (const T* command = find_command<T>(*parsed->command);
      command != nullptr && *command == expectation.pattern) {
    return std::nullopt;
  }
  return "expected the command to be " + cli::to_string(cli::Commands(expectation.pattern));
}

inline Failure failure_of(const Rejected& expectation,
                          const NoChecks& /*checks*/,
                          const Result<Cli>& parsed) {
  if (!parsed) {
    return std::nullopt;
  }
  return std::string(expectation.message);
}

// Why `kase` fails on the result of a parse, or nothing when it passes there.
template <class C>
Failure failure_of(const C& kase, const Result<Cli>& parsed) {
  return failure_of(kase.expectation, kase.checks, parsed);
}

// The result of parsing a case's line. Its destructor holds the code of every command of the
// model; kept out of line, it is compiled once rather than into each case.
class ParsedLine {
 public:
  explicit ParsedLine(std::span<const std::string_view> words) : result_(cli::parse_cli(words)) {}
  ParsedLine(const ParsedLine&) = delete;
  ParsedLine& operator=(const ParsedLine&) = delete;
  [[gnu::noinline]] ~ParsedLine() = default;

  [[nodiscard]] const Result<Cli>& result() const noexcept { return result_; }

 private:
  Result<Cli> result_;
};

// Runs a case: parses its own argument vector and checks the result.
template <class C>
Failure failure_of(const C& kase) {
  const ParsedLine parsed(kase.argv.words);
  return failure_of(kase, parsed.result());
}

}  // namespace kav::suite

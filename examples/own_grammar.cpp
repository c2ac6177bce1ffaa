// A command line of its own, declared and parsed with the engine alone, nothing of kav:
//   greet NAME [--times TIMES] [--loud]
#include <cstdint>
#include <iostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cmdline/message.hpp"
#include "cmdline/output.hpp"
#include "cmdline/parser.hpp"
#include "cmdline/validate.hpp"
#include "cmdline/value.hpp"

// How this program takes the values it reads: as the kinds read them.
template <>
struct kav::cmdline::ValueTraits<std::string_view> {
  // The kind named here is the same one the name argument declares below, so the parser and the
  // reader of the value agree on its type.
  static constexpr const ValueKind* kind = &text_kind;
  using Held = std::string_view;
  // Only the view is copied: the name still points into the words of argv, which live as long as
  // main.
  static void make(std::string_view word, std::string_view& text) { text = word; }
};
template <>
struct kav::cmdline::ValueTraits<std::uint32_t> {
  static constexpr const ValueKind* kind = &decimal_kind<std::uint32_t>;
  using Held = std::uint64_t;
  static void make(std::uint64_t number, std::uint32_t& times) {
    // The number is held in 64 bits and narrowed here without a check, so 4294967296 would become
    // 0; the range has to be kept by the kind, which is the one for std::uint32_t.
    times = static_cast<std::uint32_t>(number);
  }
};

namespace {

using namespace kav::cmdline;

constexpr ArgSpec greet_args[] = {
    {.id = "name",
     .value_name = "NAME",
     .help = "Whom to greet",
     .kind = &text_kind,
     .positional = true,
     .required = true},
    {.id = "times",
     .long_name = "times",
     .value_name = "TIMES",
     .help = "How many times",
     .default_value = "1",
     .kind = &decimal_kind<std::uint32_t>},
    {.id = "loud", .long_name = "loud", .help = "Shout it", .action = Action::set_true},
};
constexpr CommandSpec greet{.name = "greet", .about = "Greet someone", .args = greet_args};
// A badly formed declaration stops the build instead of failing at run time.
static_assert(well_formed(greet));

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> words(argv, argv + argc);
  // The storage is sized at compile time from the declaration, and stands before the matches that
  // use it so that it outlives them.
  MatchStorage<depth_of(greet), slots_of(greet)> storage;
  auto parsed = parse(ParseMatches(greet, storage), words);
  if (!parsed) {
    std::cerr << message(parsed.error()) << '\n';
    // A request for help also arrives as an error, but ends with status 0.
    return parsed.error().kind == ErrorKind::display_help ? 0 : 2;
  }
  // The ids must match those in greet_args. The name is dereferenced below without a test, which
  // rests on its being declared required.
  const auto name = parsed->take_one<std::string_view>("name");
  const auto times = parsed->take_one<std::uint32_t>("times");
  const bool loud = parsed->take_one<bool>("loud").value_or(false);
  for (std::uint32_t count = 0; count < times.value_or(1); ++count) {
    std::cout << (loud ? "HELLO, " : "Hello, ") << *name << (loud ? "!" : ".") << '\n';
  }
  return finish_output(greet.name, 0);
}

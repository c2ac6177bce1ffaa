/*
 * Takes a generator from its command line to its exit status: the words choose the manual page or
 * a completion script, and the text is built whole before it goes to standard output. The page
 * first needs a date, from the environment or the clock; a refused one travels back as a value,
 * which run_generator turns into a message and a status before making any page.
 */
#include "cmdline/generate/generator.hpp"

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <span>
#include <string_view>
#include <vector>

#include "cmdline/output.hpp"
#include "cmdline/parser.hpp"
#include "cmdline/shell_text.hpp"

namespace cmdline::generate {
namespace {

constexpr char epoch_variable[] = "SOURCE_DATE_EPOCH";
// 9999-12-31T23:59:59Z: the last second whose date has four digits of year.
constexpr long long last_epoch = 253402300799;

// SOURCE_DATE_EPOCH's seconds, or now's.
Result<std::chrono::sys_seconds, UnreadableEpoch> page_time() {
  using namespace std::chrono;
  const char* epoch = std::getenv(epoch_variable);  // NOLINT(concurrency-mt-unsafe): read once
  if (epoch == nullptr) {
    return floor<seconds>(system_clock::now());
  }
  const std::string_view text(epoch);
  long long seconds_since = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds_since);
  // from_chars succeeds on a leading number and stops there: "86400x" gives 86400 with `end` at
  // the x, so `end` must also be the text's end. A minus is tested apart because a signed type
  // accepts it, and empty() comes first because front() needs a character.
  if (text.empty() || text.front() == '-' || error != std::errc{} ||
      end != text.data() + text.size() || seconds_since > last_epoch) {
    return UnreadableEpoch{.value = std::string(text)};
  }
  return sys_seconds{seconds{seconds_since}};
}

// The status of a generator whose text was to go to standard output.
int written(std::string_view program, const std::string& text) {
  return status_after_output(program, write_standard_output(text), generated_status);
}

}  // namespace

std::string message(const UnreadableEpoch& refused) {
  return std::string(epoch_variable) + " is '" + refused.value +
         "', not a number of seconds since 1970-01-01";
}

Result<std::string, UnreadableEpoch> page_date() {
  using namespace std::chrono;
  auto when = page_time();
  if (!when) {
    return std::move(when).error();
  }
  // Rounds down to the UTC day: 86399 is still 1970-01-01, 86400 is 1970-01-02.
  const year_month_day day{floor<days>(*when)};
  // Holds for 0 to 99: 7 gives "07", 31 gives "31".
  const auto two_digits = [](unsigned value) {
    return std::string{static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
  };
  return std::to_string(static_cast<int>(day.year())) + '-' +
         two_digits(static_cast<unsigned>(day.month())) + '-' +
         two_digits(static_cast<unsigned>(day.day()));
}

int run_generator(const CommandSpec& root, int argc, char** argv) {
  const std::span<char*> arguments(argv, static_cast<std::size_t>(argc));
  const std::vector<std::string_view> line(arguments.begin(), arguments.end());
  // "greet-generate" of "/usr/lib/greet/greet-generate", as a program's usage names it.
  const std::string_view program = program_name(line, root);
  // With argc 0 there is no program name to skip, and subspan(1) of an empty span would be
  // undefined.
  const std::span<const std::string_view> words = std::span(line).subspan(line.empty() ? 0 : 1);
  if (words.size() == 1 && words[0] == "man") {
    const auto date = page_date();
    if (!date) {
      std::cerr << program << ": " << message(date.error()) << '\n';
      return no_date_status;
    }
    return written(program, man_page(root, {.date = *date}));
  }
  if (words.size() == 2 && words[0] == "completion") {
    if (const std::optional<Shell> shell = shell_named(words[1])) {
      return written(program, completion_script(*shell, root));
    }
  }
  // Also reached by "completion" with an unknown shell, for which shell_named gives nothing.
  const std::string shells =
      joined(all_shells, "|", [](Shell shell) { return std::string(shell_name(shell)); });
  std::cerr << "usage: " << program << " completion " << shells << "\n       " << program
            << " man\n";
  return usage_status;
}

}  // namespace cmdline::generate

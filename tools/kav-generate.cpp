// Writes what is generated from the kav command declarations to standard output:
//   kav-generate completion bash|zsh|fish   the completion script for that shell
//   kav-generate man                        kav's manual page, dated SOURCE_DATE_EPOCH or today
//   kav-generate man kav-parse              kav-parse's manual page, dated the same way
// Exit status: 0 when written, 64 for any other command line, 1 when the text could not be made
// (SOURCE_DATE_EPOCH set to anything but a whole number of seconds is one such case), 74 when
// standard output could not be written.
#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "cli/grammar.hpp"
#include "cli/parse_cli.hpp"
#include "cli/render.hpp"
#include "cmdline/output.hpp"
#include "front_end.hpp"
#include "generate/completion_scripts.hpp"
#include "generate/completion_tree.hpp"
#include "generate/man_page.hpp"

namespace {

constexpr std::string_view program = "kav-generate";

constexpr std::string_view usage =
    "usage: kav-generate completion bash|zsh|fish\n"
    "       kav-generate man [kav-parse]\n";

// The front end, which shows what a line becomes (tools/kav-parse.cpp).
constexpr std::string_view front_end_name = kav::front_end::program;

// The lines the pages show, each as the words after the program's name. The front end's page
// shows one with what the front end writes for it; kav's shows a few with what each becomes: a
// switch, an option's value under a command of a command, a short option, and the words of a
// list. Each fits a line of 40 columns.
constexpr std::string_view front_end_example = "stop --all";
constexpr std::array<std::string_view, 4> kav_examples{"send ops --deferred",
                                                       "live start me --period 600",
                                                       "live signoff me -m done",
                                                       "new-alarm me 5m wake up"};

// What the line of `words` becomes, as the front end writes it: no page shows a line that is not
// accepted.
std::string shown_for(std::string_view words) {
  std::vector<std::string_view> line{kav::cli::grammar().name};
  for (std::string_view rest = words; !rest.empty();) {
    const std::size_t space = std::min(rest.find(' '), rest.size());
    line.push_back(rest.substr(0, space));
    rest.remove_prefix(std::min(space + 1, rest.size()));
  }
  const auto parsed = kav::cli::parse_cli(line);
  if (!parsed || !parsed->command) {
    throw std::logic_error("the example line '" + std::string(words) + "' is not accepted");
  }
  return kav::cli::to_string(*parsed->command);
}

// Why a command line makes no text: the message for standard error, and the exit status.
struct Refusal {
  std::string message;
  int status;
};

constexpr char epoch_variable[] = "SOURCE_DATE_EPOCH";
// 9999-12-31T23:59:59Z: the last second whose date has four digits of year.
constexpr long long last_epoch = 253402300799;

// SOURCE_DATE_EPOCH's seconds, or today's. A value that is not all digits (86400x, -1, 1e5, or
// nothing) is refused, not read in part: a reproducible build must not get another date silently.
std::variant<std::chrono::sys_seconds, Refusal> page_time() {
  using namespace std::chrono;
  const char* epoch = std::getenv(epoch_variable);  // NOLINT(concurrency-mt-unsafe): one thread
  if (epoch == nullptr) {
    return floor<seconds>(system_clock::now());
  }
  const std::string_view text(epoch);
  long long seconds_since = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds_since);
  if (text.empty() || text.front() == '-' || error != std::errc{} ||
      end != text.data() + text.size() || seconds_since > last_epoch) {
    return Refusal{.message = std::string(program) + ": " + epoch_variable + " is '" +
                              std::string(text) + "', not a number of seconds since 1970-01-01\n",
                   .status = 1};
  }
  return sys_seconds{seconds{seconds_since}};
}

// "2025-01-31": the page's date, or why there is none.
std::variant<std::string, Refusal> page_date() {
  using namespace std::chrono;
  auto when = page_time();
  if (auto* refused = std::get_if<Refusal>(&when)) {
    return std::move(*refused);
  }
  const year_month_day day{floor<days>(std::get<sys_seconds>(when))};
  const auto two_digits = [](unsigned value) {
    return std::string{static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
  };
  return std::to_string(static_cast<int>(day.year())) + '-' +
         two_digits(static_cast<unsigned>(day.month())) + '-' +
         two_digits(static_cast<unsigned>(day.day()));
}

// The page of kav, or of the front end.
std::string page(const cmdline::CommandSpec& root, bool front_end, const std::string& date) {
  if (front_end) {
    const std::string shown = shown_for(front_end_example);
    return kav::generate::front_end_page(
        root,
        {.name = front_end_name, .example = {.words = front_end_example, .shown = shown}},
        date);
  }
  std::vector<std::string> shown;
  std::vector<kav::generate::ExampleLine> lines;
  shown.reserve(kav_examples.size());
  lines.reserve(kav_examples.size());
  for (const std::string_view words : kav_examples) {
    shown.push_back(shown_for(words));
  }
  for (std::size_t index = 0; index < kav_examples.size(); ++index) {
    lines.push_back({.words = kav_examples.at(index), .shown = shown.at(index)});
  }
  constexpr std::array see_also{kav::generate::PageReference{.name = front_end_name}};
  return kav::generate::man_page(root, date, see_also, {.shown_by = see_also[0], .lines = lines});
}

std::optional<std::string> completion(std::string_view shell) {
  const cmdline::CommandSpec& root = kav::cli::grammar();
  const auto tree = kav::generate::completion_tree(root);
  // The front end takes kav's words, and is completed as kav is.
  const std::array<std::string_view, 2> programs{root.name, front_end_name};
  if (shell == "bash") {
    return kav::generate::bash_completion(tree, programs);
  }
  if (shell == "zsh") {
    return kav::generate::zsh_completion(tree, programs);
  }
  if (shell == "fish") {
    return kav::generate::fish_completion(tree, programs);
  }
  return std::nullopt;
}

// The text that `words` ask for, or why there is none.
std::variant<std::string, Refusal> generated(const std::vector<std::string_view>& words) {
  const Refusal refused_line{.message = std::string(usage), .status = 64};
  if (!words.empty() && words[0] == "man") {
    const bool front_end = words.size() == 2 && words[1] == front_end_name;
    if (words.size() != 1 && !front_end) {
      return refused_line;
    }
    auto date = page_date();
    if (auto* refused = std::get_if<Refusal>(&date)) {
      return std::move(*refused);
    }
    return page(kav::cli::grammar(), front_end, std::get<std::string>(date));
  }
  if (words.size() == 2 && words[0] == "completion") {
    if (auto text = completion(words[1])) {
      return std::move(*text);
    }
  }
  return refused_line;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> words(argv + 1, argv + argc);
  std::variant<std::string, Refusal> text;
  try {
    text = generated(words);
  } catch (const std::exception& error) {
    std::cerr << program << ": " << error.what() << '\n';
    return 1;
  }
  if (const auto* refused = std::get_if<Refusal>(&text)) {
    std::cerr << refused->message;
    return refused->status;
  }
  return cmdline::status_after_output(
      program, cmdline::write_standard_output(std::get<std::string>(text)), 0);
}

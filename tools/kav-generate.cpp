// Writes what is generated from the kav command declarations to standard output:
//   kav-generate completion bash|zsh|fish   the completion script for that shell
//   kav-generate man                        kav's manual page, dated SOURCE_DATE_EPOCH or today
//   kav-generate man kav-parse              kav-parse's manual page, dated the same way
// Exit status: 0 when written, 64 for any other command line, 1 when the text could not be made
// or the output failed.
#include <array>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cli/grammar.hpp"
#include "cli/parse_cli.hpp"
#include "cli/render.hpp"
#include "generate/completion_scripts.hpp"
#include "generate/completion_tree.hpp"
#include "generate/man_page.hpp"
#include "generate/shell_text.hpp"

namespace {

constexpr std::string_view usage =
    "usage: kav-generate completion bash|zsh|fish\n"
    "       kav-generate man [kav-parse]\n";

// The front end, which shows what a line becomes (tools/kav-parse.cpp), and the line its page
// shows it with: the program's name, then the words.
constexpr std::string_view front_end_name = "kav-parse";
constexpr std::array<std::string_view, 3> front_end_example{"kav", "stop", "--all"};

// The example's words after the program's name, joined, and what the front end writes for them:
// the rendering of the accepted line.
struct Example {
  std::string words;
  std::string shown;
};

Example front_end_example_line() {
  Example example;
  example.words = kav::generate::joined(std::span(front_end_example).subspan(1),
                                        " ",
                                        [](std::string_view word) { return std::string(word); });
  const auto parsed = kav::cli::parse_cli(front_end_example);
  if (!parsed || !parsed->command) {
    throw std::logic_error("the example line of " + std::string(front_end_name) +
                           " is not accepted");
  }
  example.shown = kav::cli::to_string(*parsed->command);
  return example;
}

// The page's date: SOURCE_DATE_EPOCH when set, so that a rebuild gives the same bytes.
std::string page_date() {
  using namespace std::chrono;
  sys_seconds when = floor<seconds>(system_clock::now());
  const char* epoch =
      std::getenv("SOURCE_DATE_EPOCH");  // NOLINT(concurrency-mt-unsafe): one thread
  if (epoch != nullptr) {
    const std::string_view text(epoch);
    long long seconds_since = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), seconds_since);
    if (error == std::errc{} && end == text.data() + text.size()) {
      when = sys_seconds{seconds{seconds_since}};
    }
  }
  const year_month_day day{floor<days>(when)};
  const auto two_digits = [](unsigned value) {
    return std::string{static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
  };
  return std::to_string(static_cast<int>(day.year())) + '-' +
         two_digits(static_cast<unsigned>(day.month())) + '-' +
         two_digits(static_cast<unsigned>(day.day()));
}

std::optional<std::string> generated(const std::vector<std::string_view>& words) {
  const kav::cmdline::CommandSpec& root = kav::cli::grammar();
  if (!words.empty() && words[0] == "man") {
    if (words.size() == 1) {
      constexpr std::array see_also{kav::generate::PageReference{.name = front_end_name}};
      return kav::generate::man_page(root, page_date(), see_also);
    }
    if (words.size() == 2 && words[1] == front_end_name) {
      const Example example = front_end_example_line();
      return kav::generate::front_end_page(
          root,
          {.name = front_end_name, .example_words = example.words, .example_shown = example.shown},
          page_date());
    }
    return std::nullopt;
  }
  if (words.size() != 2 || words[0] != "completion") {
    return std::nullopt;
  }
  const auto tree = kav::generate::completion_tree(root);
  // The front end takes kav's words, and is completed as kav is.
  const std::array<std::string_view, 2> programs{root.name, front_end_name};
  if (words[1] == "bash") {
    return kav::generate::bash_completion(tree, programs);
  }
  if (words[1] == "zsh") {
    return kav::generate::zsh_completion(tree, programs);
  }
  if (words[1] == "fish") {
    return kav::generate::fish_completion(tree, programs);
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> words(argv + 1, argv + argc);
  std::optional<std::string> text;
  try {
    text = generated(words);
  } catch (const std::exception& error) {
    std::cerr << "kav-generate: " << error.what() << '\n';
    return 1;
  }
  if (!text) {
    std::cerr << usage;
    return 64;
  }
  std::cout << *text << std::flush;
  return std::cout ? 0 : 1;
}

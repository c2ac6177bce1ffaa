// Writes what is generated from the kav command declarations to standard output:
//   kav-generate completion bash|zsh|fish   the completion script for that shell
//   kav-generate man                        the manual page, dated SOURCE_DATE_EPOCH or today
// Exit status: 0 when written, 64 for any other command line, 1 when the output failed.
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/grammar.hpp"
#include "generate/completion_scripts.hpp"
#include "generate/completion_tree.hpp"
#include "generate/man_page.hpp"

namespace {

constexpr std::string_view usage =
    "usage: kav-generate completion bash|zsh|fish\n"
    "       kav-generate man\n";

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
  if (words.size() == 1 && words[0] == "man") {
    return kav::generate::man_page(root, page_date());
  }
  if (words.size() != 2 || words[0] != "completion") {
    return std::nullopt;
  }
  const auto tree = kav::generate::completion_tree(root);
  if (words[1] == "bash") {
    return kav::generate::bash_completion(tree, root.name);
  }
  if (words[1] == "zsh") {
    return kav::generate::zsh_completion(tree, root.name);
  }
  if (words[1] == "fish") {
    return kav::generate::fish_completion(tree, root.name);
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> words(argv + 1, argv + argc);
  const std::optional<std::string> text = generated(words);
  if (!text) {
    std::cerr << usage;
    return 64;
  }
  std::cout << *text << std::flush;
  return std::cout ? 0 : 1;
}

// Writes what is generated from the kav command declarations to standard output:
//   kav-generate completion bash|zsh|fish   the completion script for that shell
//   kav-generate man                        kav's manual page, dated SOURCE_DATE_EPOCH or today
//   kav-generate man kav-parse              kav-parse's manual page, dated the same way
// Exit status: 0 when written, 64 for any other command line, 1 when the text could not be made
// (SOURCE_DATE_EPOCH set to anything but a whole number of seconds is one such case), 74 when
// standard output could not be written.
#include <algorithm>
#include <array>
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
#include "cmdline/generate/generator.hpp"
#include "cmdline/output.hpp"
#include "front_end.hpp"
#include "generate/front_end_page.hpp"

namespace {

namespace generate = cmdline::generate;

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

// The page of kav, or of the front end.
std::string page(const cmdline::CommandSpec& root, bool front_end, const std::string& date) {
  if (front_end) {
    const std::string shown = shown_for(front_end_example);
    return kav::generate::front_end_page(
        root,
        {.name = front_end_name, .example = {.words = front_end_example, .shown = shown}},
        date,
        program);
  }
  std::vector<std::string> shown;
  std::vector<generate::ExampleLine> lines;
  shown.reserve(kav_examples.size());
  lines.reserve(kav_examples.size());
  for (const std::string_view words : kav_examples) {
    shown.push_back(shown_for(words));
  }
  for (std::size_t index = 0; index < kav_examples.size(); ++index) {
    lines.push_back({.words = kav_examples.at(index), .shown = shown.at(index)});
  }
  constexpr std::array see_also{generate::PageReference{.name = front_end_name}};
  return generate::man_page(
      root,
      {.date = date,
       .exit_statuses = kav::generate::exit_statuses(kav::generate::Statuses::of_line),
       .see_also = see_also,
       .examples = {.shown_by = see_also[0], .lines = lines},
       .generator = program});
}

std::optional<std::string> completion(std::string_view shell) {
  const std::optional<generate::Shell> known = generate::shell_named(shell);
  if (!known) {
    return std::nullopt;
  }
  const cmdline::CommandSpec& root = kav::cli::grammar();
  // The front end takes kav's words, and is completed as kav is.
  const std::array<std::string_view, 2> programs{root.name, front_end_name};
  return generate::completion_script(
      *known, root, {.programs = programs, .asks = front_end_name, .generator = program});
}

// The text that `words` ask for, or why there is none.
std::variant<std::string, Refusal> generated(const std::vector<std::string_view>& words) {
  const Refusal refused_line{.message = std::string(usage), .status = generate::usage_status};
  if (!words.empty() && words[0] == "man") {
    const bool front_end = words.size() == 2 && words[1] == front_end_name;
    if (words.size() != 1 && !front_end) {
      return refused_line;
    }
    const auto date = generate::page_date();
    if (!date) {
      return Refusal{.message = std::string(program) + ": " + message(date.error()) + '\n',
                     .status = generate::no_date_status};
    }
    return page(kav::cli::grammar(), front_end, *date);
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
  return cmdline::status_after_output(program,
                                      cmdline::write_standard_output(std::get<std::string>(text)),
                                      generate::generated_status);
}

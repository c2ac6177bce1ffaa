/*
 * Turns two environment variables and the program's words into one of four requests, answers it
 * and gives an exit status, or gives nothing so that the run goes on. completion_request decides
 * from its arguments alone; answer_completion reads the environment, passes the values in and acts
 * on the alternative it gets back. A CompletionAsked holds views into the caller's argv, which
 * must outlive it.
 */
#include "cmdline/completion_mode.hpp"

#include <array>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "cmdline/answer.hpp"
#include "cmdline/complete.hpp"
#include "cmdline/output.hpp"
#include "cmdline/parser.hpp"

namespace cmdline {

namespace {

std::optional<std::string_view> variable(const char* name) noexcept {
  const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe): read before any thread
  return value == nullptr ? std::nullopt : std::optional<std::string_view>(value);
}

// Takes decimal digits and nothing else: "3x" stops short of the end, "-1" does not parse, and a
// number too large for size_t reports an error, so each gives nothing.
std::optional<std::size_t> index_in(std::string_view text) noexcept {
  std::size_t index = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) {
    return std::nullopt;
  }
  return index;
}

}  // namespace

CompletionRequest completion_request(std::optional<std::string_view> shell,
                                     std::optional<std::string_view> index,
                                     std::span<const std::string_view> argv) noexcept {
  if (!shell) {
    return NotAsked{};
  }
  const std::optional<Shell> named = shell_named(*shell);
  if (!named) {
    return NotAsked{};
  }
  // Also covers an empty argv, so that argv[1] below is there to read.
  if (argv.size() <= 1) {
    return RegistrationAsked{*named};
  }
  if (argv[1] != "--") {
    return NotAsked{};
  }
  const std::span<const std::string_view> words = argv.subspan(2);
  // With at least one word, the subtraction below cannot wrap around.
  if (words.empty()) {
    return MalformedRequest{};
  }
  std::size_t at = words.size() - 1;
  if (index) {
    const std::optional<std::size_t> given = index_in(*index);
    if (!given || *given >= words.size()) {
      return MalformedRequest{};
    }
    at = *given;
  }
  // Words after the cursor are dropped: for "a b c" with index 1, `before` is {"a"} and `current`
  // is "b".
  return CompletionAsked{.before = words.first(at), .current = words[at]};
}

std::string running_program(std::string_view argv0) {
  std::error_code failed;
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", failed);
  if (!failed && path.is_absolute()) {
    return path.string();
  }
  // A bare name stays as it is, since making it absolute would wrongly place it in the current
  // directory.
  if (argv0.find('/') == std::string_view::npos) {
    return std::string(argv0);  // found on PATH
  }
  // Resolved against the current directory, then tidied as text alone: "bin/../prog" run in /w
  // becomes "/w/prog".
  path = std::filesystem::absolute(std::filesystem::path(argv0), failed);
  return failed ? std::string(argv0) : path.lexically_normal().string();
}

std::optional<int> answer_completion(const CommandSpec& root,
                                     std::span<const std::string_view> argv,
                                     const CompletionMode& mode) {
  const std::optional<std::string_view> shell = variable(complete_variable);
  if (!shell) {
    return std::nullopt;
  }
  // Built before the variables are unset, because `shell` views the environment's own text.
  const CompletionRequest request =
      completion_request(shell, variable(complete_index_variable), argv);
  if (std::holds_alternative<NotAsked>(request)) {
    return std::nullopt;
  }
  ::unsetenv(complete_variable);        // NOLINT(concurrency-mt-unsafe): before any thread
  ::unsetenv(complete_index_variable);  // NOLINT(concurrency-mt-unsafe)
  std::string text;
  if (const auto* asked = std::get_if<RegistrationAsked>(&request)) {
    // Named locals, since the script's options only view them during the call.
    const std::array root_alone{root.name};
    const std::string program = mode.program.empty()
                                    ? running_program(argv.empty() ? root.name : argv.front())
                                    : std::string(mode.program);
    text = registration_script(
        asked->shell,
        {.commands =
             mode.commands.empty() ? std::span<const std::string_view>(root_alone) : mode.commands,
         .program = program});
  } else if (const auto* line = std::get_if<CompletionAsked>(&request)) {
    text = answer_text(complete(root, line->before, line->current));
  } else {
    // Only MalformedRequest is left here.
    return malformed_request_status;
  }
  return status_after_output(program_name(argv, root), write_standard_output(text), success_status);
}

std::optional<int> answer_completion(const CommandSpec& root,
                                     int argc,
                                     char** argv,
                                     const CompletionMode& mode) {
  // Tests presence alone; a value that names no shell is turned away by the other overload.
  if (!variable(complete_variable)) {
    return std::nullopt;
  }
  const std::vector<std::string_view> words(argv, argv + argc);
  return answer_completion(root, words, mode);
}

}  // namespace cmdline

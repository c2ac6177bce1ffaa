// Shared by the tests that look from outside: running programs through a shell, and the prefix
// that the package was installed into.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kav::test {

// The prefix that the package.install test installed into; CTest names it.
inline std::filesystem::path installed_prefix() {
  const char* prefix = std::getenv("KAV_TEST_PREFIX");
  if (prefix == nullptr) {
    ADD_FAILURE() << "KAV_TEST_PREFIX is not set: run this through ctest, which installs first";
    return {};
  }
  return prefix;
}

// A word for sh, quoted.
inline std::string sh_quoted(std::string_view text) {
  std::string out = "'";
  for (const char c : text) {
    out += c == '\'' ? std::string_view{R"('\'')"} : std::string_view{&c, 1};
  }
  return out + "'";
}

struct Ran {
  int status = -1;
  std::string output;  // standard output
};

// Runs `command` with sh, its standard input from `input`.
inline Ran run(const std::string& command, std::string_view input = {}) {
  const std::filesystem::path input_file =
      std::filesystem::temp_directory_path() / ("kav-input-" + std::to_string(::getpid()));
  std::ofstream(input_file) << input;
  Ran result;
  FILE* pipe = ::popen((command + " < " + sh_quoted(input_file.string())).c_str(), "r");
  if (pipe == nullptr) {
    ADD_FAILURE() << "cannot run " << command;
    return result;
  }
  char buffer[4096];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
    result.output.append(buffer, got);
  }
  const int status = ::pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::filesystem::remove(input_file);
  return result;
}

inline std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  }
  return lines;
}

}  // namespace kav::test

// bash, zsh and fish completing kav lines as a person's Tab would, through the drivers in
// tests/shells/: a home for them, and what each offers for a list of lines.
#pragma once

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "outside.hpp"

namespace kav::test {

// One word a shell offers, and the description it shows with it (none in bash).
struct Offer {
  std::string word;
  std::string shown;
};
using Offers = std::vector<Offer>;

inline std::set<std::string> words_of(const Offers& offers) {
  std::set<std::string> words;
  for (const Offer& offer : offers) {
    words.insert(offer.word);
  }
  return words;
}

// A home for the shells, with `kav` and `kav-parse` on its PATH (fish completes only commands that
// exist) and any other program added, a directory with files (body.txt, notes/ and -notes) and one
// without any.
class Home {
 public:
  Home()
      : root_(std::filesystem::temp_directory_path() /
              ("kav-shells-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "bin");
    std::filesystem::create_directories(files() / "notes");
    std::filesystem::create_directories(empty());
    std::ofstream(files() / "body.txt") << "wake up\n";
    std::ofstream(files() / "two words.txt") << "typed quoted or escaped\n";
    std::ofstream(files() / "-notes") << "read as an option\n";
    std::filesystem::create_symlink(installed_prefix() / "bin" / "kav-parse",
                                    root_ / "bin" / "kav");
    std::filesystem::create_symlink(installed_prefix() / "bin" / "kav-parse",
                                    root_ / "bin" / "kav-parse");
  }
  Home(const Home&) = delete;
  Home& operator=(const Home&) = delete;
  ~Home() { std::filesystem::remove_all(root_); }

  // Puts `program` on the home's PATH as `name`.
  void add_program(std::string_view name, const std::filesystem::path& program) {
    std::filesystem::create_symlink(program, root_ / "bin" / name);
  }

  [[nodiscard]] std::filesystem::path root() const { return root_; }
  [[nodiscard]] std::filesystem::path files() const { return root_ / "files"; }
  [[nodiscard]] std::filesystem::path empty() const { return root_ / "empty"; }

  // `env` settings that make a shell look for completions in `share` before anywhere else.
  [[nodiscard]] std::string environment(const std::filesystem::path& share) const {
    return "env HOME=" + sh_quoted(root_.string()) +
           " XDG_CONFIG_HOME=" + sh_quoted((root_ / "config").string()) +
           " XDG_DATA_HOME=" + sh_quoted((root_ / "data").string()) +
           " XDG_DATA_DIRS=" + sh_quoted(share.string() + ":/usr/share") +
           " PATH=" + sh_quoted((root_ / "bin").string()) + ":\"$PATH\"";
  }

 private:
  std::filesystem::path root_;
};

// Where the package test installed the completions.
inline std::filesystem::path installed_share() {
  return installed_prefix() / "share";
}

struct Shell {
  std::string name;
  bool describes = true;  // shows a description next to each word offered

  // The driver, reading lines on standard input, with the completions of `share`.
  [[nodiscard]] std::string command(const std::filesystem::path& share) const {
    const std::string driver = sh_quoted(std::string(KAV_SHELL_DRIVERS) + "/complete." + name);
    if (name == "zsh") {
      return "zsh " + driver + ' ' + sh_quoted((share / "zsh" / "site-functions").string());
    }
    return name + ' ' + driver;
  }

  friend void PrintTo(const Shell& shell, std::ostream* out) { *out << shell.name; }
};

inline std::vector<Shell> shells() {
  return {{.name = "bash", .describes = false}, {.name = "zsh"}, {.name = "fish"}};
}

inline std::string name_of(const testing::TestParamInfo<Shell>& info) {
  return info.param.name;
}

struct Completing {
  const Shell& shell;
  const Home& home;
  std::filesystem::path directory;                  // the working directory
  std::filesystem::path share = installed_share();  // where the shell finds the completions
  int seconds = 300;                                // the most the shell may take
  std::string settings{};                           // more `env` settings: NAME=VALUE words
  bool errors_too = false;  // what the shell writes to standard error is among its output
};

// What the shell offers for each line, Tab being pressed at its end.
inline std::vector<Offers> complete(const Completing& how, const std::vector<std::string>& lines) {
  std::string input;
  for (const std::string& line : lines) {
    input += line + '\n';
  }
  const Ran ran =
      run("cd " + sh_quoted(how.directory.string()) + " && " + how.home.environment(how.share) +
              ' ' + how.settings + " timeout " + std::to_string(how.seconds) + ' ' +
              how.shell.command(how.share) + (how.errors_too ? " 2>&1" : ""),
          input);
  EXPECT_EQ(ran.status, 0) << how.shell.name << " failed:\n" << ran.output;
  std::vector<Offers> offers(1);
  for (const std::string& line : lines_of(ran.output)) {
    if (line.empty()) {
      offers.emplace_back();
      continue;
    }
    const std::size_t tab = line.find('\t');
    offers.back().push_back(
        {line.substr(0, tab), tab == std::string::npos ? "" : line.substr(tab + 1)});
  }
  offers.pop_back();  // after the last line's empty line
  EXPECT_EQ(offers.size(), lines.size()) << how.shell.name << " printed:\n" << ran.output;
  offers.resize(lines.size());
  return offers;
}

}  // namespace kav::test

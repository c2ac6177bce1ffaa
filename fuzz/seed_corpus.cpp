// Writes the seed inputs of the fuzz targets, and the dictionary of the parse target, from the
// cases of cli_parse and the grammar itself:
//   fuzz_seed_corpus PARSE_CORPUS_DIR RENDER_CORPUS_DIR LAYOUT_CORPUS_DIR DICTIONARY_FILE
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "cli/grammar.hpp"
#include "registry.hpp"

namespace {

// Lines beyond the cases' own: the edges that the parser's rules turn on. Words are separated by
// '|' here (a NUL before a digit would read as an octal escape).
constexpr std::string_view extra_lines[] = {
    "kav",
    "kav|--help",
    "kav|-V",
    "kav|live",
    "kav|help|live|start",
    "kav|--",
    "kav|poll|myid|--timeout=0|--pulse-interval|18446744073709551615",
    "kav|poll|myid|--timeout|18446744073709551616",
    "kav|_psyche-wrapper|me|600|4294967295|main",
    "kav|new-alarm|me|5m|--message-file|body.txt|hello|--|-x",
    "kav|live|signoff|myid|has_psyche|-m=done",
    "kav|live|signoff|-mdone|x",
    "kav|send|--reply-to=a=b|target|--|--from",
    "kav|poll|myid|--live|--live",
    "kav|send|target|--deferred=yes",
    "kav|setup|caf\xc3",
    "/usr/bin/kav|setup|-5",
    "kav|live|context-save|me|\xe2\x80\x94|\x1b[31m",
};

// These range from the empty text to bytes such as \xff, which occur nowhere in valid UTF-8. A
// view made from a literal ends at its first NUL, so a seed holding one would be cut short there.
constexpr std::string_view render_seeds[] = {"",
                                             "plain",
                                             R"(say "hi" \ back)",
                                             "it's\ta\nline\r",
                                             "e\xcc\x81",
                                             "\x1b[31m\x7f",
                                             "\xe2\x80\x8b\xe2\x80\xa8\xc2\xa0",
                                             "\xff\xfe\xc3",
                                             "\xed\xa0\x80",
                                             "\xf0\x9f\x98\x80"};

void write(const std::filesystem::path& file, std::string_view bytes) {
  // Binary mode keeps line feeds as they are on every platform. The stream is a temporary, so the
  // file is closed when the statement ends, and a file of the same name is replaced.
  std::ofstream(file, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Builds the form that the parse target splits again: {"kav", "poll"} becomes kav, a NUL, poll.
// There must be at least one word, since the last byte is removed unconditionally.
std::string joined_at_nul(std::span<const std::string_view> argv) {
  std::string input;
  for (const std::string_view word : argv) {
    input += word;
    input += '\0';
  }
  // A NUL left at the end would be split into one more, empty argument.
  input.pop_back();
  return input;
}

// Every word the grammar knows, for libFuzzer's dictionary.
void collect_words(const cmdline::CommandSpec& command, std::set<std::string>& words) {
  // The set drops repeats, so an option that several commands share gives one entry.
  words.insert(std::string(command.name));
  for (const cmdline::AliasSpec& alias : command.aliases) {
    words.insert(std::string(alias.name));
  }
  for (const cmdline::ArgSpec& arg : command.args) {
    if (!arg.long_name.empty()) {
      words.insert("--" + std::string(arg.long_name));
    }
    // A NUL stands for an option without a short name.
    if (arg.short_name != '\0') {
      words.insert(std::string{'-', arg.short_name});
    }
  }
  for (const cmdline::CommandSpec* child : command.children) {
    collect_words(*child, words);
  }
}

// Quotes, backslashes and control characters are written as \x and two digits, so a NUL becomes
// "\x00" and cannot end the entry or its line early. Where char is signed, bytes from 0x80 up
// compare below a space and are escaped too.
std::string dictionary_entry(std::string_view word) {
  std::string entry = "\"";
  for (const char c : word) {
    if (c == '"' || c == '\\' || c < ' ') {
      // Without the cast a negative char would give a negative index into the digits.
      const auto byte = static_cast<unsigned char>(c);
      entry += "\\x";
      entry += "0123456789abcdef"[byte / 16];
      entry += "0123456789abcdef"[byte % 16];
    } else {
      entry += c;
    }
  }
  return entry + "\"";
}

// An input of the layout target: the width, a byte of settings, then NUL-separated texts.
std::string layout_seed(std::size_t width,
                        std::uint8_t settings,
                        std::initializer_list<std::string_view> texts) {
  // The target takes the number modulo 400 and adds 1, so the width is stored less one, high byte
  // first: 400 gives 399, the bytes 0x01 and 0x8f. Widths outside 1 to 400 would wrap to another
  // width.
  std::string input{static_cast<char>((width - 1) >> 8U),
                    static_cast<char>((width - 1) & 0xffU),
                    static_cast<char>(settings)};
  for (const std::string_view text : texts) {
    // Each text ends with its own NUL, so an empty text still takes its place and those after it
    // do not shift.
    input += text;
    input += '\0';
  }
  return input;
}

// The longest texts of the grammar, at the widths where layout changes, and a few edges.
void write_layout_seeds(const std::filesystem::path& dir) {
  using kav::cli::command_spec;
  namespace live = kav::cli::live;
  const cmdline::CommandSpec& fork = command_spec<live::Fork>;
  const cmdline::CommandSpec& pick = command_spec<live::PickSpec>;
  const cmdline::CommandSpec& alarm = command_spec<kav::cli::NewAlarm>;
  // Gives the name, value name and help in the order in which the target reads an option. An
  // unknown name gives three empty texts, so renaming an option of Poll weakens the seeds without
  // an error.
  const auto option = [](std::string_view long_name) {
    for (const cmdline::ArgSpec& arg : command_spec<kav::cli::Poll>.args) {
      if (arg.long_name == long_name) {
        return std::array{arg.long_name, arg.value_name, arg.help};
      }
    }
    return std::array<std::string_view, 3>{};
  };
  const auto timeout = option("timeout");
  const auto session = option("session-id");
  const auto pulse = option("pulse-interval");
  int seed = 0;
  // Each width writes two files from one running number, grammar-1 to grammar-20.
  for (const std::size_t width : {1U, 12U, 40U, 59U, 60U, 61U, 80U, 100U, 183U, 400U}) {
    // 0xff asks for three children, three options, short names and a version. Its positional bit
    // has no effect, as the target adds one only when there are no children. The texts follow in
    // reading order: the about, three pairs, three triples and the four parts of an error.
    write(dir / ("grammar-" + std::to_string(++seed)),
          layout_seed(width,
                      0xffU,
                      {kav::cli::grammar().about,
                       alarm.name,
                       alarm.about,
                       fork.name,
                       fork.about,
                       pick.name,
                       pick.about,
                       timeout[0],
                       timeout[1],
                       timeout[2],
                       session[0],
                       session[1],
                       session[2],
                       pulse[0],
                       pulse[1],
                       pulse[2],
                       "unrecognized subcommand ",
                       "it's \x1b[1m",
                       "a similar one exists: ",
                       "--timeout <TIMEOUT>"}));
    // 0x28 asks for no children, two options and a positional, which takes the last two texts. The
    // error's texts are left out and read as empty. Fork must have at least one argument for
    // args[0] to exist.
    write(dir / ("grammar-" + std::to_string(++seed)),
          layout_seed(width,
                      0x28U,
                      {fork.about,
                       pulse[0],
                       pulse[1],
                       pulse[2],
                       session[0],
                       session[1],
                       session[2],
                       fork.args[0].value_name,
                       fork.args[0].help}));
  }
  // Each of the first two words is four characters of two columns, so with the space between them
  // they take 8 + 1 + 8 = 17 columns, exactly the width.
  write(dir / "wide",
        layout_seed(17, 0x01U, {"\u6f22\u5b57\u6f22\u5b57 \u6f22\u5b57\u6f22\u5b57 e\u0301"}));
  // The long word has 21 letters against a width of 10, so it cannot fit on any line; the double
  // and final spaces try how gaps are treated. 0x05 asks for one child and one option, whose texts
  // are all empty.
  write(dir / "overlong", layout_seed(10, 0x05U, {"short averyveryverylongword  two  spaces "}));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: fuzz_seed_corpus PARSE_CORPUS_DIR RENDER_CORPUS_DIR LAYOUT_CORPUS_DIR "
                 "DICTIONARY_FILE\n";
    return 64;
  }
  const std::filesystem::path parse_dir = argv[1];
  const std::filesystem::path render_dir = argv[2];
  const std::filesystem::path layout_dir = argv[3];
  // Opening a file for writing does not create its directory, so these come first; directories
  // that already exist are left as they are. The dictionary's directory must exist beforehand.
  std::filesystem::create_directories(parse_dir);
  std::filesystem::create_directories(render_dir);
  std::filesystem::create_directories(layout_dir);
  write_layout_seeds(layout_dir);
  // The case's name becomes a file name, so two cases of one name would leave only the later file.
  for (const kav::suite::CaseDescriptor& descriptor : kav::suite::CASE_REGISTRY) {
    write(parse_dir / ("case-" + std::string(descriptor.name)), joined_at_nul(descriptor.argv));
  }
  int line = 0;
  for (const std::string_view input : extra_lines) {
    std::string words(input);
    // Every bar becomes a separator, so no word of these lines can contain one. No NUL is added at
    // the end, so "kav|--" stays two words.
    std::ranges::replace(words, '|', '\0');
    write(parse_dir / ("line-" + std::to_string(++line)), words);
  }
  int seed = 0;
  for (const std::string_view input : render_seeds) {
    write(render_dir / ("text-" + std::to_string(++seed)), input);
  }

  std::set<std::string> words{"--help",
                              "-h",
                              "--version",
                              "-V",
                              "help",
                              "--",
                              "=",
                              "-",
                              "+",
                              "18446744073709551615",
                              "4294967295"};
  // The literal "\0" would convert to an empty string, so the length is given. This entry lets
  // libFuzzer insert a boundary between arguments.
  words.insert(std::string(1, '\0'));
  collect_words(kav::cli::grammar(), words);
  std::ofstream dictionary(argv[4]);
  dictionary << "# Every word of the kav grammar, and the separators and limits of the parser.\n";
  // The set is sorted, so the same grammar writes the same dictionary each time.
  for (const std::string& word : words) {
    dictionary << dictionary_entry(word) << '\n';
  }
  return 0;
}

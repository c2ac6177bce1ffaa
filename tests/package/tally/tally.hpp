// tally, a program of another project declared with the engine: `tally add ITEM [--by N]` and
// `tally drop ITEM`. Its main and its generator's both include this.
#pragma once

#include <cmdline/program.hpp>

struct Add {
  std::string item;
  std::uint32_t by{};
  void operator()(std::ostream& out) const { out << item << " +" << by << '\n'; }
};
struct Drop {
  std::string item;
  void operator()(std::ostream& out) const { out << item << " dropped\n"; }
};
CMDLINE_COMMAND(Add,
                {.name = "add", .about = "Count an item"},
                positional(CMDLINE_FIELD(item)),
                option(CMDLINE_FIELD(by), short_name('b'), default_value("1")))
CMDLINE_COMMAND(Drop, {.name = "drop", .about = "Forget an item"}, positional(CMDLINE_FIELD(item)))
constexpr cmdline::CommandInfo tally{.name = "tally", .about = "Keep counts", .version = "0.3"};

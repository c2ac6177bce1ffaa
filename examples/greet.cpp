// greet, the engine's whole hello world: `greet hello NAME [--times TIMES] [--loud]` and
// `greet wave NAME`, each command a struct that its declaration fills and that then runs. A shell
// completes NAME with greet's friends once `source <(CMDLINE_COMPLETE=bash greet)` has registered
// greet's completion.
#include "cmdline/program.hpp"

// The names that a shell offers for NAME, each shown with its friend's whole name.
void friends(std::string_view /*typed*/, cmdline::Offers& offers) {
  offers.add("Ada", "Ada Lovelace");
  offers.add("Alan", "Alan Turing");
  offers.add("Grace", "Grace Hopper");
}

struct Hello {
  std::string name;
  std::uint32_t times{};
  bool loud{};
  void operator()(std::ostream& out) const {
    for (std::uint32_t time = 0; time < times; ++time) {
      out << (loud ? "HELLO, " + name + "!\n" : "Hello, " + name + ".\n");
    }
  }
};
struct Wave {
  std::string name;
  void operator()(std::ostream& out) const { out << "*waves at " << name << "*\n"; }
};
CMDLINE_COMMAND(Hello,
                {.name = "hello", .about = "Say hello"},
                positional(CMDLINE_FIELD(name), offers(friends)),
                option(CMDLINE_FIELD(times), default_value("1")),
                switch_(CMDLINE_FIELD(loud)))
CMDLINE_COMMAND(Wave,
                {.name = "wave", .about = "Wave at someone"},
                positional(CMDLINE_FIELD(name), offers(friends)))
constexpr cmdline::CommandInfo greet{.name = "greet", .about = "Greet someone", .version = "1.0"};

int main(int argc, char** argv) {
  return cmdline::run<greet, Hello, Wave>(argc, argv);
}

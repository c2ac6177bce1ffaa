// greet with CLI11: the program of greet.cpp, written as CLI11 has it written, for comparison.
#include <CLI/CLI.hpp>
#include <cstdint>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  CLI::App app{"Greet someone", "greet"};
  app.set_version_flag("-V,--version", "1.0");
  app.require_subcommand(1);
  std::string name;
  std::uint32_t times = 1;
  bool loud = false;
  CLI::App* hello = app.add_subcommand("hello", "Say hello");
  hello->add_option("name", name)->required();
  hello->add_option("--times", times)->capture_default_str();
  hello->add_flag("--loud", loud);
  CLI::App* wave = app.add_subcommand("wave", "Wave at someone");
  wave->add_option("name", name)->required();
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? 0 : 2;  // CLI11's own statuses are 100 and more
  }
  for (std::uint32_t time = 0; *hello && time < times; ++time) {
    std::cout << (loud ? "HELLO, " + name + "!\n" : "Hello, " + name + ".\n");
  }
  if (*wave) {
    std::cout << "*waves at " << name << "*\n";
  }
}

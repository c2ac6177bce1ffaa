// cli_parse: the 43 parse cases of the kav command line, run by the harness with the process's
// own arguments: case names or parts of them (--exact, --list), and GoogleTest's options
// (--gtest_filter, --gtest_list_tests, --gtest_repeat, --gtest_shuffle, ...).
#include "registry.hpp"

int main(int argc, char** argv) {
  return kav::suite::run_cases(kav::suite::CASE_REGISTRY, argc, argv);
}

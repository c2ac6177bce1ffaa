// cli_parse: the 43 parse cases of the kav command line, run by the harness with the process's
// own arguments (--gtest_filter, --gtest_list_tests, --gtest_repeat, --gtest_shuffle, ...).
#include <gtest/gtest.h>

#include "registry.hpp"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  kav::suite::register_cases(kav::suite::CASE_REGISTRY);
  return RUN_ALL_TESTS();
}

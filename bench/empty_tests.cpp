// The floor under cli_parse: the harness running as many tests as cli_parse has cases, each
// registered under a suite of its own as cli_parse registers them, and each doing nothing; its
// output checked at the end, as cli_parse's is.
#include <string>

#include <gtest/gtest.h>

#include "cmdline/output.hpp"

namespace {

constexpr int test_count = 43;

class EmptyTest : public testing::Test {
 public:
  void TestBody() override {}
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  for (int index = 0; index < test_count; ++index) {
    // The harness owns the factory and the tests it makes.
    testing::RegisterTest(("empty_" + std::to_string(index)).c_str(),
                          "case",
                          nullptr,
                          nullptr,
                          __FILE__,
                          __LINE__,
                          []() -> testing::Test* { return new EmptyTest; });
  }
  return cmdline::finish_output("empty_tests", RUN_ALL_TESTS());
}

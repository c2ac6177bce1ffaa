#include "registry.hpp"

#include <gtest/gtest.h>

namespace kav::suite {
namespace {

class RegisteredCase : public testing::Test {
 public:
  explicit RegisteredCase(Runner runner) : runner_(runner) {}
  void TestBody() override { runner_(); }

 private:
  Runner runner_;
};

}  // namespace

void register_cases(std::span<const CaseDescriptor> registry) {
  for (const CaseDescriptor& descriptor : registry) {
    const Runner runner = descriptor.runner;
    // The harness owns the factory and the tests it makes.
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
    testing::RegisterTest(std::string(descriptor.name).c_str(),
                          "case",
                          nullptr,
                          nullptr,
                          std::string(descriptor.source_file).c_str(),
                          static_cast<int>(descriptor.start_line),
                          [runner]() -> testing::Test* { return new RegisteredCase(runner); });
  }
}

}  // namespace kav::suite

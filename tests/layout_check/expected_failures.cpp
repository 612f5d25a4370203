#include "tests/layout_check/expected_failures.h"

namespace layout {

namespace {

// clang-format off
const std::vector<ExpectedFailure> kExpectedFailures = {
};
// clang-format on

}  // namespace

const std::vector<ExpectedFailure>& expectedFailures() { return kExpectedFailures; }

std::vector<const ExpectedFailure*> expectedFailuresOf(const std::string& testCase) {
  std::vector<const ExpectedFailure*> out;
  for (const ExpectedFailure& e : kExpectedFailures)
    if (testCase == e.testCase) out.push_back(&e);
  return out;
}

}  // namespace layout

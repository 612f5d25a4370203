/*
 * Sorts a case's faults into listed and new: expectOnlyListed takes the case's entries from
 * expectedFailuresOf and matches each fault against their globs. While the list is empty, every
 * fault found fails the test.
 */
#include "tests/layout_check/expected_failures.h"

#include <gtest/gtest.h>

#include <iostream>

#include "tests/layout_check/layout_rules.h"

namespace layout {

namespace {

// clang-format off
const std::vector<ExpectedFailure> kExpectedFailures = {
};
// clang-format on

}  // namespace

const std::vector<ExpectedFailure>& expectedFailures() { return kExpectedFailures; }

// The pointers lead into the constant list itself, so they stay valid after the return.
std::vector<const ExpectedFailure*> expectedFailuresOf(const std::string& testCase) {
  std::vector<const ExpectedFailure*> out;
  for (const ExpectedFailure& e : kExpectedFailures)
    if (testCase == e.testCase) out.push_back(&e);
  return out;
}

void expectOnlyListed(const std::string& testCase, const std::vector<std::string>& found) {
  const auto expected = expectedFailuresOf(testCase);
  std::vector<bool> seen(expected.size(), false);
  for (const std::string& f : found) {
    bool known = false;
    // No early exit: one fault marks every entry it fits, or the last loop would report the others
    // as gone.
    for (size_t k = 0; k < expected.size(); ++k)
      if (globFits(expected[k]->fault, f)) known = seen[k] = true;
    if (known) std::cout << "expected failure: " << f << "\n";
    else ADD_FAILURE() << f;
  }
  for (size_t k = 0; k < expected.size(); ++k)
    EXPECT_TRUE(seen[k]) << testCase << " no longer shows \"" << expected[k]->fault << "\" (" << expected[k]->why
                         << "): take it off kExpectedFailures";
}

}  // namespace layout

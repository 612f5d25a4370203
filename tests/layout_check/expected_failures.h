#pragma once
// The layout check's expected failures: faults of today's screens that are
// being mended, each named by its case and the fault it shows. Such a case
// still runs and prints the fault; it fails on any other fault, and once
// the listed fault has gone, so the entry leaves with the mend.
#include <string>
#include <vector>

namespace layout {

struct ExpectedFailure {
  const char* testCase;  // ScreenCase::name()
  const char* fault;     // glob over the fault line
  const char* why;
};

const std::vector<ExpectedFailure>& expectedFailures();
std::vector<const ExpectedFailure*> expectedFailuresOf(const std::string& testCase);

// Fails the running test on every fault found that is not listed for the
// case, and on every listed fault that no longer shows; prints the listed
// ones it found.
void expectOnlyListed(const std::string& testCase, const std::vector<std::string>& found);

}  // namespace layout

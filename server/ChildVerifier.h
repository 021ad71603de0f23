#pragma once
// Rides a submitted run again in a child process of its own (this executable started again with
// --verify-child), under CPU-time and memory limits and a wall-clock deadline, so that a run
// crafted to make the game spin, allocate or crash costs one child and never the server.
#include <cstddef>
#include <iosfwd>
#include <string>

#include "server/Store.h"

namespace server {

struct VerifierLimits {
  int cpuSeconds = 10;
  size_t memoryBytes = size_t{1} << 30;  // address space
  int wallSeconds = 30;
};

struct ChildVerdict {
  // False when the child could not be started or gave no answer for reasons of the machine
  // (fork or exec failed): the run should be verified again later, not refused.
  bool judged = false;
  Measurement measurement;
  std::string problem;  // when not judged
};

ChildVerdict verifyInChild(const std::string& executable, const std::string& runText,
                           const VerifierLimits& limits);

// The child's side: reads a run file from `in`, rides it again and writes one JSON line with
// the verdict. Exit status 0 with a verdict, 3 when the game itself would not load.
int runVerifyChild(std::istream& in, std::ostream& out);

}  // namespace server

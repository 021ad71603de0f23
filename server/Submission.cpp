/*
 * Turns a player name and run text into a submission ready to queue, and turns the result of
 * riding a run again into a verdict. The name is checked before the run is parsed, so a bad name
 * is reported even when the run is bad too. Nothing is kept between calls.
 */
#include "server/Submission.h"

#include <openssl/evp.h>

#include <charconv>
#include <cstdio>

#include "replay/RunFormat.h"

namespace server {

std::optional<std::string> nameProblem(std::string_view name) {
  if (name.empty()) return "the player name is empty";
  if (name.size() > kMaxNameLength) return "the player name is longer than 20 characters";
  // Read as unsigned, a UTF-8 byte such as 0xC3 is 195 and fails the upper bound.
  for (unsigned char c : name) {
    // Printable ASCII only: no control bytes, and nothing a board could show two ways.
    if (c < 0x20 || c > 0x7e) return "the player name holds a character that is not printable";
  }
  if (name.front() == ' ' || name.back() == ' ') {
    return "the player name starts or ends with a space";
  }
  return std::nullopt;
}

std::optional<NewSubmission> checkSubmission(std::string_view name, std::string_view runText,
                                             std::string& error) {
  if (auto problem = nameProblem(name)) {
    error = *problem;
    return std::nullopt;
  }
  replay::RunRecord run;
  if (!replay::RunFormat::read(runText, run, error)) return std::nullopt;
  if (run.outcome != replay::RunOutcome::Finished) {
    error = "the run does not claim to reach the finish";
    return std::nullopt;
  }
  NewSubmission submission;
  submission.name = std::string(name);
  submission.level = run.level;
  submission.rider = run.rider;
  submission.run = replay::RunFormat::write(run);
  // Hashes the rewritten text, so `run` must be set first.
  submission.digest = sha256Hex(submission.run);
  return submission;
}

std::string sha256Hex(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
  std::string hex;
  hex.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    // Two digits and the terminating null: byte 10 gives "0a", and a 32-byte digest gives 64
    // characters.
    char pair[3];
    std::snprintf(pair, sizeof pair, "%02x", digest[i]);
    hex += pair;
  }
  return hex;
}

namespace {
// to_chars picks the shortest decimal that reads back as the same float, so unequal times print
// differently. It writes no terminating null, hence the end pointer.
std::string shortest(float value) {
  char text[32];
  auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}
}  // namespace

Measurement judge(const replay::RunRecord& claimed, bool finished, float time, int stars,
                  int money) {
  Measurement m;
  m.time = time;
  m.stars = stars;
  m.money = money;
  // The first mismatch decides the reason. Money is recorded but never compared.
  if (!finished) {
    m.reason = "ridden again, the run does not reach the finish";
  } else if (time != claimed.finishTime) {
    m.reason = "the run claims " + shortest(claimed.finishTime) + " s but finishes in " +
               shortest(time) + " s";
  } else if (stars != claimed.stars) {
    m.reason = "the run claims " + std::to_string(claimed.stars) + " stars but earns " +
               std::to_string(stars);
  } else {
    m.accepted = true;
  }
  return m;
}

}  // namespace server

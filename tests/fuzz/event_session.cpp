/*
 * Feeds script lines one at a time to a new driver and checks the app after each, stopping at the
 * first broken rule. The lines come either from a seeded generator, which is handed the driver to
 * choose the next one, or from a saved list. Both go through the same loop, so a replay is hashed
 * and checked just as the first run was. What the driver prints is folded into a running hash, by
 * which two runs are compared.
 */
#include "tests/fuzz/event_session.h"

#include <exception>
#include <functional>
#include <sstream>

#include "tests/fuzz/invariant_checker.h"
#include "tests/fuzz/last_words.h"
#include "tests/fuzz/session_generator.h"
#include "tools/colouring_sim/script_runner.h"

namespace event_fuzz {
namespace {

constexpr std::uint64_t kFnvOffset = 0xCBF29CE484222325ull;
constexpr std::uint64_t kFnvPrime = 0x100000001B3ull;

// This is FNV-1a: xor first, then multiply. Hashing a text in pieces gives the same value as
// hashing it whole, so the transcript can be taken line by line. The unsigned char keeps bytes
// from 0x80 up from being sign-extended.
std::uint64_t hashInto(std::uint64_t hash, const std::string& text) {
  for (unsigned char c : text) {
    hash = (hash ^ c) * kFnvPrime;
  }
  return hash;
}

// Runs lines from `source` until it gives none, checking after each one.
SessionResult runLines(
    const scene::LayoutLibrary& layouts,
    const std::function<std::optional<std::string>(colouring_sim::ScriptRunner&)>& source) {
  SessionResult result;
  result.transcriptHash = kFnvOffset;
  std::ostringstream out;
  colouring_sim::ScriptRunner runner(out, layouts);
  InvariantChecker checker(layouts);
  // Should a sanitizer stop the process inside a line, these are the events that got there.
  LastWords lastWords([&result] {
    return "the session so far, as a script:\n" + [&] {
      std::string text;
      for (const auto& line : result.lines) {
        text += line + "\n";
      }
      return text;
    }();
  });
  while (auto line = source(runner)) {
    // Kept before it runs, so that a line that throws, breaks a rule or stops the process is the
    // last one in the script.
    result.lines.push_back(*line);
    checker.beforeLine(*line);
    try {
      runner.runLine(*line, static_cast<int>(result.lines.size()));
    } catch (const std::exception& e) {
      result.failure = std::string("the line threw: ") + e.what();
      return result;
    }
    std::string output = out.str();
    // Emptied after each line, so that the checker and the hash get this line's output alone.
    out.str("");
    result.transcriptHash = hashInto(result.transcriptHash, output);
    if (auto broken = checker.afterLine(*line, output, runner)) {
      result.failure = *broken;
      return result;
    }
    if (const auto* controller = runner.controller()) {
      const auto& positions = controller->screenTable().positions();
      // The subtraction gives a row number because, while the app runs, afterLine has already
      // refused a position outside the table.
      result.rowsVisited.insert(
          static_cast<std::size_t>(controller->state().position - positions.data()));
    }
  }
  return result;
}

}  // namespace

SessionResult runSession(const scene::LayoutLibrary& layouts, std::uint64_t seed,
                         std::size_t events) {
  SessionGenerator generator(seed);
  std::size_t made = 0;
  return runLines(layouts, [&](colouring_sim::ScriptRunner& runner) -> std::optional<std::string> {
    if (made == events) {
      return std::nullopt;
    }
    ++made;
    return generator.next(runner);
  });
}

SessionResult replaySession(const scene::LayoutLibrary& layouts,
                            const std::vector<std::string>& lines) {
  std::size_t at = 0;
  return runLines(layouts, [&](colouring_sim::ScriptRunner&) -> std::optional<std::string> {
    if (at == lines.size()) {
      return std::nullopt;
    }
    return lines[at++];
  });
}

std::string replayReport(std::uint64_t seed, std::size_t events, const SessionResult& result) {
  std::ostringstream text;
  text << "session seed " << seed << " (" << events << " events) broke a rule at event "
       << result.lines.size() << ": " << result.failure.value_or("-") << "\n"
       << "regenerate: event_fuzz --seed " << seed << " --sessions 1 --session-events " << events
       << "\n"
       << "or save the script below and run: event_fuzz --replay FILE\n"
       << "(the driver itself: COLOURING_ASSETS=tests/scenarios colouring-sim FILE)\n";
  for (const auto& line : result.lines) {
    text << line << "\n";
  }
  return text.str();
}

}  // namespace event_fuzz

// event_fuzz: long fuzzing runs over the controller, and replays of a failed session.
//   event_fuzz [--events N] [--session-events M] [--seed S] [--sessions K]
//   event_fuzz --replay FILE
// --hashes 1 prints each session's seed and transcript hash, so that two builds can be shown
// to give the same transcripts for the same seeds.
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "tests/fuzz/event_session.h"
#include "tests/fuzz/fuzz_layouts.h"

namespace {

// With the defaults a run takes 10000000 / 2500 = 4000 sessions, on seeds 1 to 4000. A replay name
// that is not empty turns the run into a replay.
struct Options {
  unsigned long long events = 10000000;
  unsigned long long sessionEvents = 2500;
  unsigned long long seed = 1;
  unsigned long long sessions = 0;  // 0: as many as the events take
  bool hashes = false;
  std::string replay;
};

// Returns the exit code for a run that could not be done: 2, as for an unreadable file or an
// exception. A broken rule or two differing transcripts end with 1, a good run with 0.
int usage() {
  std::cerr << "usage: event_fuzz [--events N] [--session-events M] [--seed S] [--sessions K]"
               " [--hashes 1]\n"
               "       event_fuzz --replay FILE\n";
  return 2;
}

int replay(const scene::LayoutLibrary& layouts, const std::string& file) {
  std::ifstream in(file);
  if (!in) {
    std::cerr << "event_fuzz: cannot read " << file << "\n";
    return 2;
  }
  std::vector<std::string> lines;
  // Blank lines are kept too, so that the number reported below is the line's number in the file.
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  auto result = event_fuzz::replaySession(layouts, lines);
  if (result.failure) {
    std::cout << "line " << result.lines.size() << " broke a rule: " << *result.failure << "\n";
    return 1;
  }
  std::cout << "every rule held over " << result.lines.size() << " lines\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Each option takes a value, --hashes included, so an option standing last on its own is a
    // usage error.
    if (i + 1 >= argc) {
      return usage();
    }
    std::string value = argv[++i];
    if (arg == "--replay") {
      options.replay = value;
      // The file name must not reach the number parsing below.
      continue;
    }
    char* end = nullptr;
    unsigned long long number = std::strtoull(value.c_str(), &end, 10);
    // The first test refuses text that holds no number, the second refuses anything left after the
    // digits: "12x" stops at the x.
    if (end == value.c_str() || *end != '\0') {
      return usage();
    }
    if (arg == "--events") {
      options.events = number;
    } else if (arg == "--session-events") {
      options.sessionEvents = number;
    } else if (arg == "--seed") {
      options.seed = number;
    } else if (arg == "--sessions") {
      options.sessions = number;
    } else if (arg == "--hashes") {
      options.hashes = number != 0;
    } else {
      return usage();
    }
  }
  try {
    auto layouts = event_fuzz::fixtureLayouts();
    if (!options.replay.empty()) {
      return replay(layouts, options.replay);
    }
    // This must come before the division below, which a zero would break. A replay has no use for
    // the number and has already returned.
    if (options.sessionEvents == 0) {
      return usage();
    }
    // Rounded up: 2501 events at 2500 a session take (2501 + 2499) / 2500 = 2 sessions. Each
    // session asks for its full length, so more events may run than were asked for.
    unsigned long long sessions =
        options.sessions != 0
            ? options.sessions
            : (options.events + options.sessionEvents - 1) / options.sessionEvents;
    auto started = std::chrono::steady_clock::now();
    unsigned long long fuzzed = 0;
    std::set<std::size_t> visited;
    for (unsigned long long s = 0; s < sessions; ++s) {
      // Consecutive seeds let one session be run again by itself: with --seed 1, the session where
      // s is 7 has seed 8.
      std::uint64_t seed = options.seed + s;
      auto result = event_fuzz::runSession(layouts, seed, options.sessionEvents);
      fuzzed += result.lines.size();
      if (options.hashes) {
        std::cout << "seed " << seed << " transcript " << std::hex << result.transcriptHash
                  << std::dec << "\n";
      }
      if (result.failure) {
        std::cout << event_fuzz::replayReport(seed, options.sessionEvents, result);
        return 1;
      }
      // Every tenth session runs twice: the same seed must give the same transcript.
      if (s % 10 == 0 &&
          event_fuzz::runSession(layouts, seed, options.sessionEvents).transcriptHash !=
              result.transcriptHash) {
        std::cout << "session seed " << seed << " gave two different transcripts\n";
        return 1;
      }
      visited.insert(result.rowsVisited.begin(), result.rowsVisited.end());
    }
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "events fuzzed: " << fuzzed << " in " << sessions << " sessions (seeds "
              << options.seed << " to " << options.seed + sessions - 1 << "), " << visited.size()
              << " of 135 positions reached, every rule held, " << static_cast<long long>(seconds)
              << " s\n";
    return 0;
  } catch (const std::exception& e) {
    // An exception from running a script line does not get here: the session reports it as a
    // failure, which exits with 1.
    std::cerr << "event_fuzz: " << e.what() << "\n";
    return 2;
  }
}

// One fuzzing session: a seeded stream of events run through the headless driver, with the
// invariants checked after each one.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "scene/layout_library.h"

namespace event_fuzz {

struct SessionResult {
  std::vector<std::string> lines;  // the events as script lines: together they replay
  std::uint64_t transcriptHash = 0;
  std::optional<std::string> failure;  // the broken rule, after the last line
  std::set<std::size_t> rowsVisited;   // screen table rows that were current at some point
};

// A fresh driver (empty store, default settings) fed `events` events generated from `seed`.
SessionResult runSession(const scene::LayoutLibrary& layouts, std::uint64_t seed,
                         std::size_t events);
// The same checks over a script's lines.
SessionResult replaySession(const scene::LayoutLibrary& layouts,
                            const std::vector<std::string>& lines);

// How to replay a failed session, for a person to paste.
std::string replayReport(std::uint64_t seed, std::size_t events, const SessionResult& result);

}  // namespace event_fuzz

// When a loop wants its next step: what its host waits for between two steps.
#pragma once

namespace loop {

struct NextStep {
  int inMs = -1;       // -1: not before an event
  bool frame = false;  // what falls due then is a frame
};

}  // namespace loop

// Builds without the SDL backend have no renderer: `shot` then reports an error.
#include "tools/colouring_sim/shooter.h"

namespace colouring_sim {

Shooter makeShooter(const std::filesystem::path&) {
  return {};
}

}  // namespace colouring_sim

// The screenshot of the `shot` command, drawn by the real renderer when the build has it.
#pragma once

#include <filesystem>

#include "tools/colouring_sim/script_runner.h"

namespace colouring_sim {

Shooter makeShooter(const std::filesystem::path& assetsDir);

}  // namespace colouring_sim

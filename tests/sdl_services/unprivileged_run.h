// Runs a check as an ordinary user. Permission faults (an unwritable folder, an unreadable
// file) do not stop the superuser, so when the tests run as root the check runs in a child
// process that has given root up.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace sdl_services_test {

// The check's result as text; a result starting "error:" when the child could not run it.
// owned: a folder that the ordinary user must be able to write (handed over when root).
std::string runUnprivileged(const std::filesystem::path& owned,
                            const std::function<std::string()>& check);

}  // namespace sdl_services_test

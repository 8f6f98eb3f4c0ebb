/*
 * Runs a check directly or, when the effective user is root, in a forked child that gives root up
 * first. The child's text comes back through a pipe, and the parent accepts it only if the child
 * exits with status 0. Anything else the check changes in memory stays in the child.
 */
#include "tests/sdl_services/unprivileged_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <exception>

namespace sdl_services_test {
namespace {

constexpr uid_t kNobody = 65534;

bool writeAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) {
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::string runUnprivileged(const std::filesystem::path& owned,
                            const std::function<std::string()>& check) {
  if (::geteuid() != 0) {
    return check();
  }
  if (::chown(owned.c_str(), kNobody, kNobody) != 0) {
    return "error: cannot hand the folder over";
  }
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) {
    return "error: no pipe";
  }
  pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeFds[0]);
    // The group goes first: once setuid has given root up, setgid would be refused.
    if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
      writeAll(pipeFds[1], "error: cannot give root up");
      ::_exit(1);
    }
    // Nothing may leave the child but its exit: an exception that escaped would go on to
    // run the rest of the test program a second time, in the child.
    std::string result;
    try {
      result = check();
    } catch (const std::exception& e) {
      writeAll(pipeFds[1], std::string("error: the check threw: ") + e.what());
      ::_exit(1);
    } catch (...) {
      writeAll(pipeFds[1], "error: the check threw");
      ::_exit(1);
    }
    ::_exit(writeAll(pipeFds[1], result) ? 0 : 1);
  }
  ::close(pipeFds[1]);
  std::string result;
  char buffer[256];
  ssize_t n;
  // Reading to the end comes before waitpid: a child whose result overfills the pipe would block
  // in write and never exit.
  while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0) {
    result.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child killed by a signal also lands here, with whatever text it sent in the brackets.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return "error: the check did not finish (" + result + ")";
  }
  return result;
}

}  // namespace sdl_services_test

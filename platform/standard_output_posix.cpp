/*
 * Writes to standard output through POSIX calls, looping over partial writes and sorting failures
 * by `errno`.
 */
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "standard_output.hpp"

namespace lettercase {
namespace {

/// Waits until a non-blocking output takes bytes again. If it cannot, it leaves `errno` saying why.
bool AwaitRoom() {
  pollfd output{.fd = STDOUT_FILENO, .events = POLLOUT, .revents = 0};
  // The -1 sets no time limit, so a full pipe is waited for without spinning.
  return poll(&output, 1, -1) >= 0;
}

}  // namespace

WriteResult WriteStandardOutput(std::string_view bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t count = write(STDOUT_FILENO, bytes.data() + written, bytes.size() - written);
    if (count >= 0) {
      written += static_cast<std::size_t>(count);
    } else if (errno == EAGAIN && AwaitRoom()) {
      continue;
    } else if (errno != EINTR) {
      // Also reached when the wait fails, with the `errno` that `poll` left. EINTR from either
      // call goes round the loop again.
      return {written, {errno, std::system_category()}};
    }
  }
  return {written, {}};
}

bool NobodyListens(std::error_code error) {
  return error == std::errc::bad_file_descriptor || error == std::errc::broken_pipe;
}

void SurviveBrokenPipes() { std::signal(SIGPIPE, SIG_IGN); }

}  // namespace lettercase

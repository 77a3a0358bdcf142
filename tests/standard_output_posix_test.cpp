/*
 * Checks `Print` against real descriptors: pipes, a file with a size limit and a pipe without a
 * reader. `PrintOn` puts the descriptor in the place of standard output for one call and then
 * restores it. Tests that change process limits or expect death by a signal do their work in a
 * child, through `EXPECT_EXIT`.
 */
#include <fcntl.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "support.hpp"

namespace lettercase {
namespace {

// Leaves `descriptor` open for the caller to close. Standard output belongs to the whole process,
// so anything else printed during the call would land in `descriptor` too.
WriteResult PrintOn(int descriptor, const auto&... operands) {
  const int real_output = dup(STDOUT_FILENO);
  dup2(descriptor, STDOUT_FILENO);
  const WriteResult result = Print(operands...);
  dup2(real_output, STDOUT_FILENO);
  close(real_output);
  return result;
}

/// Prints `text` into a pipe with the given flags. Its reader is slow, and interrupts the writer
/// twice before each read: once to cut a write short, and once before the next has taken anything.
void ExpectAllToArrive(const Text& text, int pipe_flags) {
  // The zeroed flags lack SA_RESTART, so a signal makes a blocked write return early, with EINTR
  // or a partial count, rather than resume unseen.
  struct sigaction interrupt {};
  interrupt.sa_handler = [](int /*signal*/) {};
  ASSERT_EQ(sigaction(SIGUSR1, &interrupt, nullptr), 0);
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  // With O_NONBLOCK a full pipe makes a write fail with EAGAIN instead of waiting, so `Print` has
  // to cope with that as well.
  ASSERT_EQ(fcntl(ends[1], F_SETFL, pipe_flags), 0);

  std::string received;
  // The capture is evaluated here, on the thread that will print; inside the body `pthread_self`
  // would name the reader.
  std::thread reader([&, writer = pthread_self()] {
    char buffer[1 << 15];
    for (ssize_t count = 1; count > 0;) {
      for (int times = 0; times < 2; ++times) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        pthread_kill(writer, SIGUSR1);
      }
      count = read(ends[0], buffer, sizeof buffer);
      if (count > 0) received.append(buffer, static_cast<std::size_t>(count));
    }
  });

  const WriteResult result = PrintOn(ends[1], text);
  // Must come before the join: the reader stops when `read` returns 0, which needs every write end
  // closed.
  close(ends[1]);
  reader.join();
  close(ends[0]);

  EXPECT_EQ(result.error, std::error_code());
  EXPECT_EQ(result.written, text.Bytes().size());
  EXPECT_TRUE(received == text.Bytes());
}

TEST(StandardOutput, GetsAllOperandsInOneWrite) {
  int ends[2];
  ASSERT_EQ(pipe2(ends, O_DIRECT | O_NONBLOCK), 0);  // O_DIRECT: a read gives one write.
  const ПараСтрок пара{"a", "b"};
  // Two pairs of 7 bytes, the space between them, 2 bytes for "я" and 1 for "!" make 18.
  EXPECT_EQ(PrintOn(ends[1], пара, пара, "я", std::string("!")).written, 18U);
  char buffer[100]{};
  EXPECT_EQ(read(ends[0], buffer, sizeof buffer), 18);
  EXPECT_STREQ(buffer, R"("a"+"b" "a"+"b"я!)");
  close(ends[0]);
  close(ends[1]);
}

TEST(StandardOutput, TellsHowMuchWasWrittenAheadOfAFailure) {
  const auto print_beyond_the_limit = [] {
    const rlimit five_bytes{5, 5};
    setrlimit(RLIMIT_FSIZE, &five_bytes);
    // Otherwise the signal would kill the child at the limit; ignored, it lets the write fail with
    // EFBIG.
    std::signal(SIGXFSZ, SIG_IGN);
    const auto [written, error] = PrintOn(memfd_create("output", 0), "Ловрек");
    // The exit status carries the count out of the child. "Ловрек" has 12 bytes, of which 5 fit;
    // any other error gives 0 and fails the test.
    _exit(error == std::errc::file_too_large ? static_cast<int>(written) : 0);
  };
  EXPECT_EXIT(print_beyond_the_limit(), testing::ExitedWithCode(5), "");
}

TEST(StandardOutput, GoesOnAfterInterruptedAndPartialWrites) {
  // 24 bytes repeated 20,001 times are 480,024, so the reader needs at least 15 reads of up to
  // 32,768 bytes.
  const Text text(Repeat("программы на ", 20'001));
  ExpectAllToArrive(text, 0);
  ExpectAllToArrive(text, O_NONBLOCK);
}

// The child has to die of the signal. Were SIGPIPE ignored or blocked during the write, the child
// would live on and the test would fail.
TEST(StandardOutput, LeavesSigpipeToTheProgram) {
  const auto print_to_gone_reader = [] {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]);
    PrintOn(ends[1], "x");
  };
  EXPECT_EXIT(print_to_gone_reader(), testing::KilledBySignal(SIGPIPE), "");
}

}  // namespace
}  // namespace lettercase

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "support.hpp"

namespace lettercase {
namespace {

/// Prints `text` into a pipe with the given flags. Its reader is slow, and interrupts the writer
/// twice before each read: once to cut a write short, and once before the next has taken anything.
void ExpectAllToArrive(const Text& text, int pipe_flags) {
  struct sigaction interrupt {};
  interrupt.sa_handler = [](int /*signal*/) {};
  ASSERT_EQ(sigaction(SIGUSR1, &interrupt, nullptr), 0);
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  ASSERT_EQ(fcntl(ends[1], F_SETFL, pipe_flags), 0);

  std::string received;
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

  const int real_output = dup(STDOUT_FILENO);
  dup2(ends[1], STDOUT_FILENO);
  const WriteResult result = Print(text);
  dup2(real_output, STDOUT_FILENO);
  close(real_output);
  close(ends[1]);
  reader.join();
  close(ends[0]);

  EXPECT_EQ(result.error, std::error_code());
  EXPECT_EQ(result.written, text.Bytes().size());
  EXPECT_TRUE(received == text.Bytes());
}

TEST(StandardOutput, GoesOnAfterInterruptedAndPartialWrites) {
  const Text text(Repeat("программы на ", 20'001));
  ExpectAllToArrive(text, 0);
  ExpectAllToArrive(text, O_NONBLOCK);
}

TEST(StandardOutput, LeavesSigpipeToTheProgram) {
  const auto print_to_gone_reader = [] {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]);
    dup2(ends[1], STDOUT_FILENO);
    Print("x");
  };
  EXPECT_EXIT(print_to_gone_reader(), testing::KilledBySignal(SIGPIPE), "");
}

}  // namespace
}  // namespace lettercase

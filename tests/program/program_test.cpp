// Runs the real program with each kind of standard output.
// Usage: program_test [EMULATOR...] PROGRAM

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <numeric>
#include <regex>
#include <string>
#include <vector>

namespace {

constexpr const char* kLine = "Ловрек программы на Go Qt";
constexpr int kClosed = -1;

std::vector<const char*> command;

/// What each read gave, up to the end. Closes `descriptor`.
std::vector<std::string> ReadPieces(int descriptor) {
  std::vector<std::string> pieces;
  char buffer[4096];
  for (ssize_t count = 0; (count = read(descriptor, buffer, sizeof buffer)) > 0;) {
    pieces.emplace_back(buffer, buffer + count);
  }
  close(descriptor);
  return pieces;
}

std::string ReadAll(int descriptor) {
  lseek(descriptor, 0, SEEK_SET);
  const std::vector<std::string> pieces = ReadPieces(descriptor);
  return std::accumulate(pieces.begin(), pieces.end(), std::string());
}

/// `stream` without the escape sequences that Wine's console puts among the text: it hides and
/// shows the cursor, and draws a trailing space by erasing and stepping right.
std::string Shown(const std::string& stream) {
  static const std::regex step_right(R"(\x1B\[K\x1B\[1C)");
  static const std::regex cursor(R"(\x1B\[\?25[hl])");
  return std::regex_replace(std::regex_replace(stream, step_right, " "), cursor, "");
}

/// Runs the program on `output`, which it then closes, and checks the exit status and that all of
/// standard error matches the pattern `complaint`.
void ExpectRun(int output, int status = 0, const char* complaint = "") {
  const int errors = memfd_create("errors", 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGPIPE, SIG_DFL);
    dup2(errors, STDERR_FILENO);
    output == kClosed ? close(STDOUT_FILENO) : dup2(output, STDOUT_FILENO);
    command.insert(command.end(), {"--help", "ignored", nullptr});
    execvp(command[0], const_cast<char**>(command.data()));
    _exit(127);
  }
  close(output);
  int ending = 0;
  ASSERT_EQ(waitpid(child, &ending, 0), child);
  EXPECT_PRED1(testing::ExitedWithCode(status), ending);
  const std::string said = ReadAll(errors);
  EXPECT_TRUE(std::regex_match(said, std::regex(complaint))) << said;
}

TEST(Program, WritesTheLineToAFile) {
  const int file = memfd_create("output", 0);
  ExpectRun(dup(file));
  EXPECT_EQ(ReadAll(file), kLine);
}

TEST(Program, MakesThreeWritesToAPipe) {
  int ends[2];
  ASSERT_EQ(pipe2(ends, O_CLOEXEC | O_DIRECT), 0);  // O_DIRECT: a read gives one write.
  ExpectRun(ends[1]);
  EXPECT_EQ(ReadPieces(ends[0]), (std::vector<std::string>{"Ловрек", " программы на ", "Go Qt"}));
}

TEST(Program, ShowsTheLineOnAConsole) {
  int screen = 0;
  int console = 0;
  ASSERT_EQ(openpty(&screen, &console, nullptr, nullptr, nullptr), 0);
  ExpectRun(console);
  EXPECT_EQ(Shown(ReadAll(screen)), kLine);
}

TEST(Program, ReportsAFullDevice) {
  ExpectRun(
      open("/dev/full", O_WRONLY), 1,
      "lettercase: cannot write to standard output: (No space left on device|Disk full)\r?\n");
}

TEST(Program, IsSilentOnTheNullDevice) { ExpectRun(open("/dev/null", O_WRONLY)); }

TEST(Program, IsSilentWhenOutputIsClosed) { ExpectRun(kClosed); }

TEST(Program, IsSilentWhenTheReaderHasGone) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  close(ends[0]);
  ExpectRun(ends[1]);
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  command.assign(argv + 1, argv + argc);
  return RUN_ALL_TESTS();
}

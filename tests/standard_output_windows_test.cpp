// Must be started on a console. A program of its own, since the library looks at standard output
// only once.

#include <windows.h>

#include "support.hpp"

namespace lettercase {
namespace {

TEST(StandardOutput, SendsAConsoleWholeCharacters) {
  auto* const console = CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                                  CONSOLE_TEXTMODE_BUFFER, nullptr);
  ASSERT_TRUE(SetStdHandle(STD_OUTPUT_HANDLE, console));
  const UINT code_page = GetConsoleOutputCP();

  // Long enough to go in pieces, whose ends fall inside characters; and it ends inside one too.
  const Text text = Format("\xFF%s\xF0\x9F", Repeat("я", 10'000));
  const WriteResult result = Print(text);
  EXPECT_EQ(result.error, std::error_code());
  EXPECT_EQ(result.written, text.Bytes().size());
  Print("\x98\x80.");

  const std::wstring expected = std::wstring(L"\uFFFD").append(10'000, L'я') + L"\U0001F600. ";
  std::wstring shown(expected.size(), L'?');
  DWORD count = 0;
  ASSERT_TRUE(ReadConsoleOutputCharacterW(console, shown.data(), static_cast<DWORD>(shown.size()),
                                          {0, 0}, &count));
  EXPECT_TRUE(shown == expected);
  EXPECT_EQ(GetConsoleOutputCP(), code_page);
}

}  // namespace
}  // namespace lettercase

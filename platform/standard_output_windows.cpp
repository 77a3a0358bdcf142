#include <windows.h>

#include <string>

#include "standard_output.hpp"
#include "utf16.hpp"

namespace lettercase {
namespace {

// The most bytes for one call: older consoles refuse long writes, and a count must fit a DWORD.
constexpr std::size_t kConsolePiece = 1 << 13;
constexpr std::size_t kFilePiece = 1 << 30;

std::error_code SystemError(DWORD code) { return {static_cast<int>(code), std::system_category()}; }

/// Not by the file type, which is the same for a console and for NUL.
bool IsConsole(HANDLE output) {
  DWORD mode = 0;
  return GetConsoleMode(output, &mode) != FALSE;
}

WriteResult WriteToFile(HANDLE file, std::string_view bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const std::string_view piece = bytes.substr(written, kFilePiece);
    DWORD count = 0;
    if (WriteFile(file, piece.data(), static_cast<DWORD>(piece.size()), &count, nullptr) == FALSE) {
      return {written + count, SystemError(GetLastError())};
    }
    written += count;
  }
  return {written, {}};
}

/// Bytes that are held back count as written; those of a piece that fails do not.
WriteResult WriteToConsole(HANDLE console, std::string_view bytes) {
  static Utf16Stream stream;
  std::size_t written = 0;
  while (written < bytes.size()) {
    const std::string_view piece = bytes.substr(written, kConsolePiece);
    std::u16string units = stream.Convert(piece);
    for (DWORD count = 0; !units.empty(); units.erase(0, count)) {
      const auto size = static_cast<DWORD>(units.size());
      if (WriteConsoleW(console, units.data(), size, &count, nullptr) == FALSE) {
        return {written, SystemError(GetLastError())};
      }
    }
    written += piece.size();
  }
  return {written, {}};
}

}  // namespace

WriteResult WriteStandardOutput(std::string_view bytes) {
  static auto* const output = GetStdHandle(STD_OUTPUT_HANDLE);
  static const bool is_console = IsConsole(output);
  if (output == nullptr || output == INVALID_HANDLE_VALUE) {
    return {0, SystemError(ERROR_INVALID_HANDLE)};
  }
  return is_console ? WriteToConsole(output, bytes) : WriteToFile(output, bytes);
}

bool NobodyListens(std::error_code error) {
  return error == SystemError(ERROR_INVALID_HANDLE) || error == SystemError(ERROR_BROKEN_PIPE) ||
         error == SystemError(ERROR_NO_DATA) || error == SystemError(ERROR_PIPE_NOT_CONNECTED);
}

// Windows has no signal for a broken pipe.
void SurviveBrokenPipes() {}

}  // namespace lettercase

// All that lettercase asks of the operating system. The build picks the file behind it.

#pragma once

#include <cstddef>
#include <string_view>
#include <system_error>

namespace lettercase {

struct WriteResult {
  std::size_t written = 0;  ///< In bytes: all of them, unless there is an error.
  std::error_code error;
};

/// Writes `bytes` at once, and goes on after an interrupted or partial write until all are written
/// or one fails. A file or a pipe gets them unchanged; a Windows console gets their characters.
/// For one thread at a time.
WriteResult WriteStandardOutput(std::string_view bytes);

/// Whether `error` says only that standard output is missing or closed, or is a pipe whose
/// reader has gone.
bool NobodyListens(std::error_code error);

/// Makes a write to a pipe whose reader has gone return an error, where it would kill the process.
/// That concerns the whole process, so the library leaves the call to the program.
void SurviveBrokenPipes();

}  // namespace lettercase

#include "utf16.hpp"

#include "utf8.hpp"

namespace lettercase {
namespace {

/// Whether `bytes` are only the beginning of a well-formed sequence. Whatever may follow a
/// beginning includes the lowest or the highest continuation byte, so the decoder is asked about
/// those two.
bool IsIncomplete(std::string_view bytes) {
  const auto completed_by = [bytes](const char* filler) {
    return Decode(std::string(bytes) + filler).width > bytes.size();
  };
  return bytes.size() < kMaxWidth && (completed_by("\x80\x80\x80") || completed_by("\xBF\xBF\xBF"));
}

}  // namespace

std::u16string Utf16Stream::Convert(std::string_view piece) {
  pending_ += piece;
  std::string_view rest = pending_;
  std::u16string units;
  while (!rest.empty() && !IsIncomplete(rest)) {
    const auto [character, width] = Decode(rest);
    rest.remove_prefix(width);
    if (character < 0x10000) {
      units += static_cast<char16_t>(character);
    } else {
      units += static_cast<char16_t>(0xD800 | (character - 0x10000) >> 10);
      units += static_cast<char16_t>(0xDC00 | (character & 0x3FF));
    }
  }
  pending_.erase(0, pending_.size() - rest.size());
  return units;
}

}  // namespace lettercase

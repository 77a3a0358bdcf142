/*
 * Checks that `Utf16Stream` turns UTF-8 arriving in pieces into the right UTF-16, carrying an
 * unfinished character from one call of `Convert` to the next.
 */
#include "platform/utf16.hpp"

#include "support.hpp"

namespace lettercase {
namespace {

TEST(Utf16, GivesTheSameWhereverThePiecesAreCut) {
  const auto bytes = "\0я\u0800\uD7FF\uFFFF\U00010000\U0001F600\U0010FFFF\xFF\xE2\x82."sv;
  const auto units = u"\0я\u0800\uD7FF\xFFFF\U00010000\U0001F600\U0010FFFF\uFFFD\uFFFD\uFFFD."sv;
  // One stream serves all pieces of a round, as it holds the bytes left over. Size 1 cuts inside
  // every longer character; the last size passes the whole text at once.
  for (std::size_t size = 1; size <= bytes.size(); ++size) {
    Utf16Stream stream;
    std::u16string result;
    for (std::size_t at = 0; at < bytes.size(); at += size) {
      result += stream.Convert(bytes.substr(at, size));
    }
    EXPECT_EQ(result, units) << "in pieces of " << size;
  }
}

TEST(Utf16, HoldsBackOnlyWhatCanStillBeCompleted) {
  // These tails could still become a character, so just the "x" comes out.
  for (const std::string tail : {"\xD0", "\xE0", "\xED", "\xE2\x82", "\xF4", "\xF0\x9F\x98"}) {
    EXPECT_EQ(Utf16Stream().Convert("x" + tail), u"x") << testing::PrintToString(tail);
  }
  // No further byte could complete these: after 0xE0, for instance, the second byte must be at
  // least 0xA0. Each byte therefore gives U+FFFD at once.
  for (const std::string tail : {"\x80", "\xC1", "\xF5", "\xE0\x9F", "\xED\xA0", "\xF4\x90\x80"}) {
    EXPECT_EQ(Utf16Stream().Convert(tail), std::u16string(tail.size(), u'\uFFFD'))
        << testing::PrintToString(tail);
  }
}

}  // namespace
}  // namespace lettercase

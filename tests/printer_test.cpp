/*
 * Checks the text that `Format` builds for the verbs `%v`, `%s`, `%q`, `%x` and `%X`, and how
 * `detail::Join` puts operands together.
 */
#include "support.hpp"

namespace lettercase {
namespace {

TEST(Printer, FormatsATextByEachVerb) {
  // The zero byte, the ill-formed byte and the "%s" must all come through: an operand is neither
  // cut at a zero nor read as a format itself.
  const Text text("я\0\xFF%s"sv);
  EXPECT_EQ(Format("<%v|%s>", text, Text()).Bytes(), "<я\0\xFF%s|>"sv);
  EXPECT_EQ(Format("%s%q", text, text).Bytes(), "я\0\xFF%s\"я\\x00\\xff%s\""sv);
  EXPECT_EQ(Format("%x и %X", text, text).Bytes(), "d18f00ff2573 и D18F00FF2573");
  EXPECT_EQ(Format("no verb").Bytes(), "no verb");
}

TEST(Printer, FormatsAPairByItsString) {
  const ПараСтрок пара{"Go ", "Qt"};
  EXPECT_EQ(Format("%v%s", пара, пара).Bytes(), R"("Go "+"Qt""Go "+"Qt")");
  EXPECT_EQ(Format("%q", пара).Bytes(), R"("\"Go \"+\"Qt\"")");
  // The digits encode the pair's whole string, quotation marks and plus sign included: 22 is the
  // mark, 47 6F 20 is "Go ".
  EXPECT_EQ(Format("%X", пара).Bytes(), "22476F20222B22517422");
}

TEST(Printer, PutsASpaceOnlyBetweenTwoPairs) {
  const detail::Operand text(Text("t"));
  const detail::Operand empty(Text{});
  const detail::Operand pair(ПараСтрок{"a", "b"});
  EXPECT_EQ(detail::Join({}).Bytes(), "");
  EXPECT_EQ(detail::Join({text, text, pair, text}).Bytes(), R"(tt"a"+"b"t)");
  // Both direct neighbours must be pairs, so even an empty text between two pairs suppresses the
  // space.
  EXPECT_EQ(detail::Join({pair, pair, empty, pair}).Bytes(), R"("a"+"b" "a"+"b""a"+"b")");
}

}  // namespace
}  // namespace lettercase

/*
 * Compares the output of `НачатьСПрописной` byte for byte with expected texts. Three table tests
 * send rows of input and result through `ExpectRows`, covering where a word starts, which case
 * mappings apply and what becomes of ill-formed UTF-8. The last test builds its inputs in a loop,
 * so that the result grows past the size of the input at many lengths.
 */
#include "support.hpp"

namespace lettercase {
namespace {

// White space or a hyphen opens a word, and the next character uses that start up even if it has
// no case. So "(AB)" becomes "(ab)", as the bracket took the start, while "2-й" becomes "2-Й". A
// dash such as U+2013 or a zero-width character opens nothing.
TEST(Capitalise, OpensWordsAtWhiteSpaceAndHyphensOnly) {
  const std::initializer_list<Row> rows{
      {"empty", "", ""},
      {"both directions", "мИР дРУГ ёЁ", "Мир Друг Ёё"},
      {"spaces around", " ПРОГРАММЫ НА ", " Программы На "},
      {"a run of openers", "a \t-\r\nb", "A \t-\r\nB"},
      {"hyphen", "северо-запад 2-й", "Северо-Запад 2-Й"},
      {"soft hyphen", "при\u00ADмер", "При\u00ADМер"},
      {"wide openers", "x\u00A0x\u2011x\u3000x\u30FBx", "X\u00A0X\u2011X\u3000X\u30FBX"},
      {"dashes", "x\u2013X\u2014X\u2212X", "X\u2013x\u2014x\u2212x"},
      {"zero-width characters", "x\u200BX\u180EX\uFEFFX", "X\u200Bx\u180Ex\uFEFFx"},
      {"a word start used up", "(AB) «Слово» 1Й o'Neil", "(ab) «слово» 1й O'neil"},
      {"zero byte", "a\0B"sv, "A\0b"sv},
  };
  ExpectRows(НачатьСПрописной, rows);
}

// A simple mapping gives one character for one, so U+00DF stays as it is, though the encoded width
// may change: U+212A takes three bytes and its lower case "k" one.
TEST(Capitalise, UsesTheSimpleMappingsOfUnicode8) {
  const std::initializer_list<Row> rows{
      {"upper case, not title case", "\u01C5\u01C5 \u01C9", "\u01C4\u01C6 \u01C7"},
      {"no expansion", "\u00DF \u0149 \uFB01", "\u00DF \u0149 \uFB01"},
      {"no Turkish", "\u0131\u0130I \u0130", "Iii \u0130"},
      {"no final sigma", "ΟΔΟΣ", "Οδο\u03C3"},
      {"widths change", "\u2C65\u023A\u212A", "\u023A\u2C65k"},
      {"new in 8.0", "\uAB70\u13A1", "\u13A0\uAB71"},
      {"later than 8.0", "\u10D0 \u026A \u1C80", "\u10D0 \u026A \u1C80"},
      {"no normalising", "и\u0306", "И\u0306"},
  };
  ExpectRows(НачатьСПрописной, rows);
}

// Each bad byte becomes a U+FFFD of its own and counts as a character. In "\xD0xyz" it takes the
// word start, so "x" stays small; in "\xE2\x80 x" the space is still seen and "x" becomes "X".
TEST(Capitalise, ReplacesEachIllFormedByte) {
  const std::initializer_list<Row> rows{
      {"uses the word start up", "\xD0xyz", "\uFFFDxyz"},
      {"is no Latin-1 space", "x\xA0y\x85z", "X\uFFFDy\uFFFDz"},
      {"swallows no opener", "\xE2\x80 x", "\uFFFD\uFFFD X"},
      {"cut short at the end", "слово\xF0\x9F\x98", "Слово\uFFFD\uFFFD\uFFFD"},
      {"overlong", "\xC0\xAF", "\uFFFD\uFFFD"},
      {"surrogate", "\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
  };
  ExpectRows(НачатьСПрописной, rows);
}

TEST(Capitalise, KeepsItsPlaceWhenTheResultOutgrowsItsRoom) {
  for (int count = 0; count < 200; ++count) {
    // Each 0xFF grows from one byte to three, so a count of 1 turns 10 bytes into 12. The bad
    // bytes must come first: they use up the word start, which is why the first Deseret letter is
    // expected in lower case.
    const Text input(Repeat("\xFF", count) + Repeat("\U00010400 \U00010428", count));
    ASSERT_EQ(НачатьСПрописной(input).Bytes(),
              Repeat("\uFFFD", count) + Repeat("\U00010428 \U00010400", count));
  }
}

}  // namespace
}  // namespace lettercase

// Times lettercase beside ICU and {fmt} on Russian, English and mixed text. Every contender
// allocates its result inside the timed part.

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unicode/ucasemap.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "lettercase.hpp"

namespace lettercase {
namespace {

/// The fortune files of a folder, one after another, without their indexes and aliases.
std::string ReadFortunes(const std::filesystem::path& folder) {
  std::set<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file() && !entry.is_symlink() && entry.path().extension() != ".dat") {
      files.insert(entry.path());
    }
  }
  if (files.empty()) throw std::runtime_error("no fortunes in " + folder.string());
  std::ostringstream text;
  for (const auto& file : files) text << std::ifstream(file, std::ios::binary).rdbuf();
  return text.str();
}

/// What a peer makes. Like a `Text`, it is one allocation that is not cleared before use.
struct Buffer {
  explicit Buffer(std::string_view input)
      : capacity(static_cast<std::int32_t>(input.size() + input.size() / 2)),
        bytes(std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(capacity))) {}

  std::string_view Bytes() const { return {bytes.get(), static_cast<std::size_t>(size)}; }

  std::int32_t capacity;
  std::int32_t size = 0;
  std::unique_ptr<char[]> bytes;
};

/// Maps each character with ICU's decoder and encoder. The buffer's half as much again holds any
/// case mapping of well-formed text, so the peer is spared the bounds check.
template <typename Mapping>
Buffer IcuLoop(const Text& text, Mapping mapping) {
  const char* const in = text.Bytes().data();
  const auto in_size = static_cast<std::int32_t>(text.Bytes().size());
  Buffer result(text.Bytes());
  char* const out = result.bytes.get();
  std::int32_t out_size = 0;
  for (std::int32_t at = 0; at < in_size;) {
    UChar32 character = 0;
    U8_NEXT_OR_FFFD(in, at, in_size, character);
    character = mapping(character);
    U8_APPEND_UNSAFE(out, out_size, character);
  }
  result.size = out_size;
  return result;
}

template <auto mapping>
Buffer IcuCharacters(const Text& text) {
  return IcuLoop(text, [](UChar32 character) { return mapping(character); });
}

template <auto convert>
Buffer IcuWholeText(const Text& text) {
  UErrorCode status = U_ZERO_ERROR;
  static const icu::LocalUCaseMapPointer root_locale(ucasemap_open("", 0, &status));
  Buffer result(text.Bytes());
  result.size =
      convert(root_locale.getAlias(), result.bytes.get(), result.capacity, text.Bytes().data(),
              static_cast<std::int32_t>(text.Bytes().size()), &status);
  if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
  return result;
}

Buffer IcuCapitalise(const Text& text) {
  return IcuLoop(text, [upper = true](UChar32 character) mutable {
    character = upper ? u_toupper(character) : u_tolower(character);
    upper = u_isUWhiteSpace(character) || u_hasBinaryProperty(character, UCHAR_HYPHEN);
    return character;
  });
}

std::string FmtQuote(const Text& text) {
  return fmt::format("{:?}+{:?}", text.Bytes(), std::string_view());
}

template <auto method>
Text Convert(const Text& text) {
  Part part{.Id = 0, .Name = text};
  (part.*method)();
  return part.Name;
}

Text Quote(const Text& text) { return ПараСтрок{text, Text()}.String(); }

/// Russian text with each word respelt in one of six scripts, drawn at random. The word lengths and
/// the punctuation stay real, and no branch predictor can learn which script comes next.
Text MixScripts(const Text& russian) {
  struct Script {
    UChar32 small, capital;
    int letters;
  };
  static constexpr std::array<Script, 6> kScripts{{
      {'a', 'A', 26},           // Latin
      {0x0430, 0x0410, 32},     // Cyrillic
      {0x03B1, 0x0391, 17},     // Greek
      {0x0627, 0x0627, 20},     // Arabic
      {0x0915, 0x0915, 37},     // Devanagari
      {0x4E00, 0x4E00, 20000},  // Chinese
  }};
  std::mt19937 random;
  Script script = kScripts[0];
  const Buffer mixed = IcuLoop(russian, [&](UChar32 character) {
    if (character == ' ') script = kScripts[random() % kScripts.size()];
    if (character < 0x0410 || character > 0x044F) return character;
    const auto letter = static_cast<UChar32>(random() % static_cast<unsigned>(script.letters));
    return (character < 0x0430 ? script.capital : script.small) + letter;
  });
  return mixed.Bytes();
}

template <typename Contender>
void Register(const std::string& name, const Text& text, Contender contender) {
  benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(contender(text));
    state.SetBytesProcessed(state.iterations() * std::ssize(text.Bytes()));
  })->Unit(benchmark::kMicrosecond);
}

void RegisterAll(const std::string& language, const Text& text) {
  Register(language + "/lower/lettercase", text, Convert<&Part::НижнийРегистр>);
  Register(language + "/lower/icu_text", text, IcuWholeText<ucasemap_utf8ToLower>);
  Register(language + "/lower/icu_loop", text, IcuCharacters<u_tolower>);
  Register(language + "/upper/lettercase", text, Convert<&Part::ВерхнийРегистр>);
  Register(language + "/upper/icu_text", text, IcuWholeText<ucasemap_utf8ToUpper>);
  Register(language + "/upper/icu_loop", text, IcuCharacters<u_toupper>);
  Register(language + "/capitalise/lettercase", text, НачатьСПрописной);
  Register(language + "/capitalise/icu_loop", text, IcuCapitalise);
  Register(language + "/quote/lettercase", text, Quote);
  Register(language + "/quote/fmt", text, FmtQuote);
}

}  // namespace
}  // namespace lettercase

int main(int argc, char** argv) {
  using namespace lettercase;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  const Text russian(ReadFortunes("/usr/share/games/fortunes/ru"));
  RegisterAll("russian", russian);
  RegisterAll("english", Text(ReadFortunes("/usr/share/games/fortunes")));
  RegisterAll("mixed", MixScripts(russian));

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}

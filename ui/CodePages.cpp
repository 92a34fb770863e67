// Code-page decoding through Qt's string decoders.
#include "ui/CodePages.h"

#include <QLocale>
#include <QStringDecoder>
#include <array>
#include <map>

namespace {

// The Windows ANSI code page of a locale language ("de", "cs", ...), as Windows picks it.
const char* CodePageOfLanguage(const QString& language) {
  // Only languages whose page differs from windows-1252 need an entry; the lookup below gives that
  // page to the rest.
  static const std::map<QString, const char*> pages = {
      {"cs", "windows-1250"}, {"hr", "windows-1250"}, {"hu", "windows-1250"},
      {"pl", "windows-1250"}, {"ro", "windows-1250"}, {"sk", "windows-1250"},
      {"sl", "windows-1250"}, {"sq", "windows-1250"}, {"be", "windows-1251"},
      {"bg", "windows-1251"}, {"mk", "windows-1251"}, {"ru", "windows-1251"},
      {"sr", "windows-1251"}, {"uk", "windows-1251"}, {"el", "windows-1253"},
      {"az", "windows-1254"}, {"tr", "windows-1254"}, {"he", "windows-1255"},
      {"ar", "windows-1256"}, {"fa", "windows-1256"}, {"ur", "windows-1256"},
      {"et", "windows-1257"}, {"lt", "windows-1257"}, {"lv", "windows-1257"},
      {"vi", "windows-1258"}, {"th", "windows-874"},
  };
  const auto found = pages.find(language);
  return found == pages.end() ? "windows-1252" : found->second;
}

QString Decode(const char* page, const char* bytes, qsizetype size) {
  // Which named code pages Qt can decode depends on how it was built. An unknown name gives an
  // invalid decoder, and Latin-1, which is built in, takes its place, so ASCII text still comes
  // out right.
  QStringDecoder decoder(page);
  if (!decoder.isValid()) decoder = QStringDecoder(QStringDecoder::Latin1);
  return decoder.decode(QByteArrayView(bytes, size));
}

QString FromCharsetByte(std::uint8_t charset, std::uint8_t byte) {
  const char c = static_cast<char>(byte);
  return Decode(CodePageOfCharset(charset), &c, 1);
}

}  // namespace

const char* SystemCodePage() {
  // The locale name has the form "de_DE", and the part before the underscore is the key of the
  // language table. The page is worked out once, so a later change of locale has no effect on a
  // running program.
  static const char* const page = CodePageOfLanguage(QLocale::system().name().section('_', 0, 0));
  return page;
}

const char* CodePageOfCharset(std::uint8_t charset) {
  // Character set 1 is the default one and has no fixed page: it follows the user's locale.
  if (charset == 1) return SystemCodePage();
  for (const CharsetCodePage& entry : CharsetCodePages)
    if (entry.Charset == charset) return entry.CodePage;
  // A character set without a row in the table gets the page of the first row, so the result is
  // never null.
  return CharsetCodePages[0].CodePage;
}

QString FromSystemBytes(const std::string& bytes) {
  return Decode(SystemCodePage(), bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QString FromCharsetBytes(std::uint8_t charset, const std::string& bytes) {
  // Painting draws rulers and letters hundreds of times a second: no decoder per text.
  static std::map<std::uint8_t, std::array<QChar, 256>> tables;
  auto found = tables.find(charset);
  // The first text in a character set pays for 256 single-byte decodings; later ones cost one
  // lookup per byte.
  if (found == tables.end()) {
    std::array<QChar, 256> table{};
    for (int b = 0; b < 256; ++b) {
      const QString one = FromCharsetByte(charset, static_cast<std::uint8_t>(b));
      // Exactly one QChar per byte keeps the text as long as the byte string, which the loop below
      // relies on.
      table[b] = one.size() == 1 ? one[0] : QChar(QChar::ReplacementCharacter);
    }
    found = tables.emplace(charset, table).first;
  }
  QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  // The cast to an unsigned byte matters where char is signed: byte 0xE4 would be -28 there and
  // index outside the table, while the cast makes it 228.
  for (std::size_t i = 0; i < bytes.size(); ++i)
    text[static_cast<qsizetype>(i)] = found->second[static_cast<std::uint8_t>(bytes[i])];
  return text;
}

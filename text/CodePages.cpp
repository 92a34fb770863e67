// Code-page decoding through Qt's string decoders.
#include "text/CodePages.h"

#include <QLocale>
#include <QStringDecoder>
#include <array>
#include <map>
#include <string>
#include <string_view>

namespace {

// The Windows ANSI code page of a locale language ("de", "cs", ...), as Windows picks it.
const char* CodePageOfLanguage(const QString& language) {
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

QString DecodeByte(const char* page, char byte) {
  QStringDecoder decoder(page);
  if (!decoder.isValid()) decoder = QStringDecoder(QStringDecoder::Latin1);
  return decoder.decode(QByteArrayView(&byte, 1));
}

// The characters of the 256 bytes of a code page, made once per page: a decoder is made from the
// page's name through ICU, which costs more than decoding a whole clue, and the clue list and the
// grid's letters decode texts hundreds of times a second.
const std::array<QChar, 256>& CharactersOf(const char* page) {
  // Looked up by the name as it is, without a string made for every text.
  static std::map<std::string, std::array<QChar, 256>, std::less<>> tables;
  auto found = tables.find(std::string_view(page));
  if (found == tables.end()) {
    std::array<QChar, 256> table{};
    for (int b = 0; b < 256; ++b) {
      const QString one = DecodeByte(page, static_cast<char>(b));
      table[b] = one.size() == 1 ? one[0] : QChar(QChar::ReplacementCharacter);
    }
    found = tables.emplace(page, table).first;
  }
  return found->second;
}

QString DecodeByTable(const char* page, const std::string& bytes) {
  const std::array<QChar, 256>& characters = CharactersOf(page);
  QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  for (std::size_t i = 0; i < bytes.size(); ++i)
    text[static_cast<qsizetype>(i)] = characters[static_cast<std::uint8_t>(bytes[i])];
  return text;
}

}  // namespace

const char* SystemCodePage() {
  static const char* const page = CodePageOfLanguage(QLocale::system().name().section('_', 0, 0));
  return page;
}

const char* CodePageOfCharset(std::uint8_t charset) {
  if (charset == 1) return SystemCodePage();
  for (const CharsetCodePage& entry : CharsetCodePages)
    if (entry.Charset == charset) return entry.CodePage;
  return CharsetCodePages[0].CodePage;
}

QString FromSystemBytes(const std::string& bytes) { return DecodeByTable(SystemCodePage(), bytes); }

const char* ClueCodePageOf(std::optional<std::uint8_t> clueCharset) {
  return clueCharset ? CodePageOfCharset(*clueCharset) : SystemCodePage();
}

namespace {
const char*& CluePage() {
  static const char* page = nullptr;
  return page;
}
}  // namespace

void UseClueCodePage(const char* codePage) { CluePage() = codePage; }

const char* ClueCodePage() { return CluePage() ? CluePage() : SystemCodePage(); }

QString FromClueBytes(const std::string& bytes) { return FromCodePageBytes(ClueCodePage(), bytes); }

QString FromCodePageBytes(const char* codePage, const std::string& bytes) {
  return DecodeByTable(codePage, bytes);
}

QString FromCharsetBytes(std::uint8_t charset, const std::string& bytes) {
  return DecodeByTable(CodePageOfCharset(charset), bytes);
}

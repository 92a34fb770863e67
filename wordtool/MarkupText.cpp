// Tags out, character references decoded.
#include "wordtool/MarkupText.h"

#include <array>

namespace {

// PlainText walks the text once from left to right, dropping tags and replacing references, and
// copies whatever the helpers don't recognise. Each helper looks at the original text from a given
// position, so decoded characters are never read again as markup.
struct NamedReference {
  const char16_t* Name;
  char16_t Character;
};

// The references that flash-card and spreadsheet exports write for the characters HTML reserves
// or hides.
constexpr std::array<NamedReference, 8> NamedReferences = {{
    {u"amp", u'&'},
    {u"lt", u'<'},
    {u"gt", u'>'},
    {u"quot", u'"'},
    {u"apos", u'\''},
    {u"nbsp", 0x00A0},
    {u"ndash", 0x2013},
    {u"mdash", 0x2014},
}};

// Keeps a bare "<" as text: "a < b" and "<3" open no tag.
bool StartsTag(const QString& text, qsizetype at) {
  if (at + 1 >= text.size()) return false;
  const QChar next = text[at + 1];
  return (next.isLetter() && next.unicode() < 128) || next == '/' || next == '!';
}

// The tags that break a line in a browser separate words.
bool BreaksWords(QStringView tag) {
  const QStringView name = tag.mid(tag.startsWith(u"</") ? 2 : 1);
  for (const char16_t* breaking : {u"br", u"p", u"div", u"li"}) {
    const QStringView b(breaking);
    // The name has to end after the match: "p class=x" and "br/" count, "pre" does not. The size
    // test comes first because it guards the index.
    if (name.startsWith(b, Qt::CaseInsensitive) &&
        (name.size() == b.size() || !name[b.size()].isLetterOrNumber()))
      return true;
  }
  return false;
}

// The character of a reference "&...;" starting at at, and its length; none when it is none.
bool DecodeReference(const QString& text, qsizetype at, QString& character, qsizetype& length) {
  const qsizetype end = text.indexOf(';', at);
  // The semicolon may stand at most 12 characters after the "&", so a lone ampersand doesn't pair
  // with one far along the sentence.
  if (end < 0 || end - at > 12) return false;
  const QStringView body = QStringView(text).mid(at + 1, end - at - 1);
  length = end - at + 1;
  if (body.startsWith(u'#')) {
    bool ok = false;
    // "#x41" is read as hexadecimal 41 and "#65" as decimal, both giving "A"; without digits ok
    // stays false.
    const uint code = body.size() > 1 && (body[1] == 'x' || body[1] == 'X')
                          ? body.mid(2).toUInt(&ok, 16)
                          : body.mid(1).toUInt(&ok, 10);
    if (!ok || code == 0 || code > 0x10FFFF) return false;
    const char32_t point = code;
    // A code point above 0xFFFF takes two QChars, which is why the result is a QString.
    character = QString::fromUcs4(&point, 1);
    return true;
  }
  for (const NamedReference& named : NamedReferences)
    if (body == QStringView(named.Name)) {
      character = QChar(named.Character);
      return true;
    }
  return false;
}

}  // namespace

QString PlainText(const QString& text) {
  if (!text.contains('<') && !text.contains('&')) return text;
  QString plain;
  for (qsizetype at = 0; at < text.size(); ++at) {
    const QChar c = text[at];
    if (c == '<' && StartsTag(text, at)) {
      const qsizetype end = text.indexOf('>', at);
      // Without a closing ">" the "<" is copied like any other character.
      if (end >= 0) {
        if (BreaksWords(QStringView(text).mid(at, end - at))) plain += ' ';
        at = end;
        continue;
      }
    }
    QString character;
    qsizetype length = 0;
    if (c == '&' && DecodeReference(text, at, character, length)) {
      plain += character;
      // The loop adds the last step: "&lt;" has length 4, so at moves 3 here. "&amp;lt;" comes out
      // as "&lt;", decoded once.
      at += length - 1;
      continue;
    }
    plain += c;
  }
  return plain;
}

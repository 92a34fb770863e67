// Reading a dictionary as the game does, and what goes wrong in its lines.
#include "wordtool/DictionaryScan.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <string_view>

#include "grid/Generator.h"
#include "grid/Grid.h"
#include "words/NationalLetters.h"

namespace {

constexpr char EndOfFileByte = 26;

// The raw lines of the bytes the game can reach (those before the first byte 26), by number.
struct RawLine {
  int Number;
  std::string_view Bytes;  // without its line feed
};

std::vector<RawLine> RawLines(std::string_view bytes) {
  std::vector<RawLine> lines;
  int number = 1;
  while (!bytes.empty()) {
    const auto feed = bytes.find('\n');
    lines.push_back({number++, bytes.substr(0, feed)});
    if (feed == std::string_view::npos) break;
    bytes.remove_prefix(feed + 1);
  }
  return lines;
}

// The tail of a message: what the game made of one line, with the count given only when the line
// yielded several pairs. A line without any piece still gets a text, so callers can append the
// result unconditionally.
std::string PairsOfLine(const std::vector<const ReadPiece*>& pieces) {
  if (pieces.empty()) return "the game never reads it";
  std::string text = pieces.size() == 1
                         ? "the game reads "
                         : "the game reads " + std::to_string(pieces.size()) + " pairs: ";
  for (std::size_t i = 0; i < pieces.size(); ++i)
    text += (i ? ", " : "") + ShownPair(pieces[i]->Pair);
  return text;
}

// Bytes below 32 other than the line end, a tab, a carriage return, a zero byte and byte 26.
bool IsOtherControl(unsigned char byte) {
  // The parameter is unsigned so that bytes from 128 up do not turn negative and pass the test for
  // below 32. Byte 127 counts as a control byte too.
  return (byte < 32 && byte != '\n' && byte != '\t' && byte != '\r' && byte != 0 &&
          byte != EndOfFileByte) ||
         byte == 127;
}

// Reports at most one finding of each kind for a line, at the first place it occurs, with byte
// positions counted from 1. piecesText is appended to each message.
void ByteFindings(const RawLine& line, const std::string& piecesText, const std::string& file,
                  bool stopsHere, Findings& found) {
  const std::string_view bytes = line.Bytes;
  // The texts come as views, so that each stays one whole string in the program.
  auto note = [&](FindingKind kind, std::size_t at, std::string_view what, std::string_view why) {
    found.push_back({kind, file, line.Number,
                     std::string(what) + " at byte " + std::to_string(at + 1) + std::string(why) +
                         ": " + piecesText});
  };
  if (const auto at = bytes.find('\t'); at != std::string_view::npos)
    note(FindingKind::Tab, at, "a tab", ", which is no separator and stays in the word");
  // A carriage return before the line feed is a DOS line end; any other is dropped from the word.
  const auto lineEnd =
      bytes.find_last_not_of('\r') == std::string_view::npos ? 0 : bytes.find_last_not_of('\r') + 1;
  // The search stops before the run of carriage returns at the end: "ab\r\r" has lineEnd 2 and
  // gives nothing, while "a\rb\r" has lineEnd 3 and is reported at byte 2. A line of carriage
  // returns alone has lineEnd 0.
  if (const auto at = bytes.substr(0, lineEnd).find('\r'); at != std::string_view::npos)
    note(FindingKind::CarriageReturn, at, "a carriage return",
         " inside the line, which the game drops");
  // When the reading stops in this line, LineFindings adds its own zero byte finding, so a second
  // one is held back here.
  if (const auto at = bytes.find('\0'); at != std::string_view::npos && !stopsHere)
    note(FindingKind::ZeroByte, at, "a zero byte", ", which ends the line's text for the game");
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    const auto byte = static_cast<unsigned char>(bytes[at]);
    if (IsOtherControl(byte)) {
      note(FindingKind::ControlByte, at, "control byte " + std::to_string(byte), "");
      break;
    }
  }
}

// Each check reports once per answer, however many letters are affected. An empty answer is left
// to PairFindings, which reports it as a blank line or a missing answer.
void AnswerFindings(const ReadPiece& piece, const std::string& file, Findings& found) {
  const std::string& answer = piece.Pair.Answer;
  if (answer.empty()) return;
  for (const char c : answer) {
    const auto code = static_cast<std::uint8_t>(c);
    if (code >= 'A' && code <= 'Z' && DisplayLetter(code) == 0) {
      found.push_back({FindingKind::UndefinedLetter, file, piece.Line,
                       "the answer " + Quoted(answer) + " holds " + std::string(1, c) +
                           ", which charset.nor does not define: its cell stays empty"});
      break;
    }
  }
  for (const char c : answer) {
    const auto code = static_cast<std::uint8_t>(c);
    if (code >= 128) {
      found.push_back({FindingKind::HighByte, file, piece.Line,
                       "the answer " + Quoted(answer) + " holds byte " + std::to_string(code) +
                           ": national letters are written as uppercase letters that charset.nor "
                           "defines"});
      break;
    }
  }
  // All grid sizes the answer cannot fit are gathered into one list, so the answer gets one
  // finding and not one per size.
  std::string sizes;
  for (const std::int32_t n : GridSizes)
    if (!CanEverFit(answer, n))
      sizes += (sizes.empty() ? "" : ", ") + std::to_string(n) + " x " + std::to_string(n);
  if (!sizes.empty())
    found.push_back({FindingKind::NeverFits, file, piece.Line,
                     "the answer " + Quoted(answer) + " has " + std::to_string(answer.size()) +
                         " letters and never fits " + sizes});
}

void PairFindings(const ReadPiece& piece, const std::string& file, Findings& found) {
  // A continued piece is the rest of a line already reported as too long. An empty clue or answer
  // there comes from where the line was cut, so only the first piece of a line is tested for them.
  if (!piece.Continued) {
    if (piece.Pair.Clue.empty())
      found.push_back({FindingKind::BlankLine, file, piece.Line,
                       "a blank line, which the game reads as an empty pair"});
    else if (piece.Pair.Answer.empty())
      found.push_back({FindingKind::MissingAnswer, file, piece.Line,
                       "one word only: the clue " + Quoted(piece.Pair.Clue) + " has no answer"});
  }
  if (!piece.Ignored.empty())
    found.push_back({FindingKind::ExtraWords, file, piece.Line,
                     "more than two words: the game ignores " + Quoted(piece.Ignored)});
  AnswerFindings(piece, file, found);
}

// True when the tail, which starts at byte 26, holds nothing but line ends and more such bytes, so
// that nothing is lost by not reading it. A space counts as content.
bool IsBlankTail(std::string_view bytes) {
  return bytes.find_first_not_of(std::string_view("\r\n\x1a", 3)) == std::string_view::npos;
}

// A name as the shell reads it back: quoted unless it is plain.
std::string ShellWord(const std::string& word) {
  if (!word.empty() &&
      word.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                             "0123456789._/-+") == std::string::npos &&
      word[0] != '-')
    return word;
  std::string quoted = "'";
  // Nothing can be escaped inside single quotes, so a quote in the name closes the string, adds an
  // escaped quote and opens it again: it's becomes 'it'\''s'.
  for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// The import writes through a temporary file and leaves the file alone when it refuses.
std::string ConvertInPlaceCommand(const std::string& file) {
  return "verbamesh-words import --force " + ShellWord(file) + " " + ShellWord(file);
}

// Pure ASCII reads the same either way and gives nothing, and one invalid sequence is enough to
// rule UTF-8 out. The single finding stands for the whole file, at the line of the first byte from
// 128 up.
void Utf8Findings(std::string_view bytes, const std::string& file, Findings& found) {
  const auto high = std::find_if(bytes.begin(), bytes.end(),
                                 [](char c) { return static_cast<unsigned char>(c) >= 128; });
  if (high == bytes.end()) return;
  QStringDecoder decoder(QStringDecoder::Utf8);
  const QString text =
      decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  if (decoder.hasError()) return;
  const int line = 1 + static_cast<int>(std::count(bytes.begin(), high, '\n'));
  found.push_back({FindingKind::Utf8Text, file, line,
                   "the file looks like UTF-8, which the game shows as two odd characters for "
                   "each letter beyond a to z; convert it in place with: " +
                       ConvertInPlaceCommand(file)});
}

}  // namespace

std::string ShownPair(const Words& pair) { return Quoted(pair.Clue) + " / " + Quoted(pair.Answer); }

// Goes through the file twice: first with LineReader for the pieces as the game takes them, then
// for the raw bytes, which LineFindings compares with the pieces. If the file does not open, only
// Name and Open are set.
ScannedDictionary ScanDictionary(const std::string& name) {
  ScannedDictionary file;
  file.Name = name;
  LineReader reader;
  file.Open = reader.Open(name);
  if (file.Open != LineReader::OpenResult::Opened) return file;
  int previousLine = 0;
  for (;;) {
    std::string_view line = reader.ReadLine();
    if (line.empty()) break;
    ReadPiece piece;
    piece.Line = reader.LineNumber();
    // A line too long for the reader's buffer comes in several pieces with the same line number,
    // which marks every piece after the first.
    piece.Continued = piece.Line == previousLine;
    previousLine = piece.Line;
    piece.Pair = SplitPair(line);
    // NextToken takes a word off the front of line at each call, so this collects what is left
    // after the pair, joined by single spaces.
    for (std::string_view word = NextToken(line); !word.empty(); word = NextToken(line))
      piece.Ignored += (piece.Ignored.empty() ? "" : " ") + std::string(word);
    file.Pieces.push_back(std::move(piece));
  }
  // An empty piece ends the loop both at the end of the file and at a zero byte that starts a
  // piece; Ended tells the two apart.
  if (!reader.Ended()) file.StoppedAtLine = reader.LineNumber();
  // Binary mode keeps carriage returns and byte 26, which text mode on Windows would convert or
  // take as the end.
  std::ifstream in(name, std::ios::binary);
  file.Bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return file;
}

// Joins the raw lines and the pieces by line number, so RawLines and LineReader must count alike.
// A file that did not open yields no findings; the caller has to look at Open.
Findings LineFindings(const ScannedDictionary& file, const std::string& shownName) {
  Findings found;
  const std::string_view all = file.Bytes;
  const auto endByte = all.find(EndOfFileByte);
  const std::string_view readable = all.substr(0, endByte);
  const std::vector<RawLine> lines = RawLines(readable);

  std::map<int, std::vector<const ReadPiece*>> piecesOfLine;
  for (const ReadPiece& piece : file.Pieces) piecesOfLine[piece.Line].push_back(&piece);
  auto piecesText = [&](int line) {
    const auto it = piecesOfLine.find(line);
    return PairsOfLine(it == piecesOfLine.end() ? std::vector<const ReadPiece*>{} : it->second);
  };

  for (const RawLine& line : lines) {
    // The line where the reading stopped is still examined; those after it are covered by the one
    // finding below.
    if (file.StoppedAtLine && line.Number > file.StoppedAtLine) break;
    const auto it = piecesOfLine.find(line.Number);
    if (it != piecesOfLine.end() && it->second.size() > 1) {
      std::string_view text = line.Bytes;
      const auto length = std::count_if(text.begin(), text.end(), [](char c) { return c != '\r'; });
      found.push_back({FindingKind::LongLine, shownName, line.Number,
                       std::to_string(length) +
                           " bytes before the line feed, but the game takes "
                           "at most " +
                           std::to_string(LineBufferSize - 2) +
                           " and a line feed: " + piecesText(line.Number)});
    }
    ByteFindings(line, piecesText(line.Number), shownName, line.Number == file.StoppedAtLine,
                 found);
    if (it != piecesOfLine.end())
      for (const ReadPiece* piece : it->second) PairFindings(*piece, shownName, found);
  }

  if (file.StoppedAtLine)
    found.push_back({FindingKind::ZeroByte, shownName, file.StoppedAtLine,
                     "a zero byte starts a piece of this line, which ends the reading: this line's "
                     "rest and every line after it are never read"});
  if (endByte != std::string_view::npos && !IsBlankTail(all.substr(endByte))) {
    const int line = 1 + static_cast<int>(std::count(readable.begin(), readable.end(), '\n'));
    found.push_back({FindingKind::EndOfFileByte, shownName, line,
                     "byte 26 ends the file for the game: what follows it is never read (" +
                         piecesText(line) + ")"});
  }
  Utf8Findings(readable, shownName, found);
  // The findings about the whole file were appended last and move to their lines here. The stable
  // sort keeps findings of one line in the order they were made.
  std::stable_sort(found.begin(), found.end(),
                   [](const Finding& a, const Finding& b) { return a.Line < b.Line; });
  return found;
}

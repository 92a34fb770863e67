// The import in its steps: read the input, look at the folder, check and lower-case the pairs,
// plan the national letters, encode, and write the dictionary and charset.nor together.
#include "wordtool/Import.h"

#include <QLocale>
#include <QStringDecoder>
#include <filesystem>
#include <fstream>
#include <istream>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <tuple>

#include "text/CategoryListing.h"
#include "words/LineReader.h"
#include "words/NationalLetters.h"
#include "words/WordPool.h"
#include "wordtool/Articles.h"
#include "wordtool/ClueText.h"
#include "wordtool/CommandLine.h"
#include "wordtool/ImportSource.h"
#include "wordtool/KeyTable.h"
#include "wordtool/NationalLetterPlan.h"
#include "wordtool/SafeWrite.h"
#include "wordtool/ToolError.h"
#include "wordtool/WorkingFolder.h"

namespace {

// The help names the formats from their table.
const std::string ImportUsageText =
    "Usage: verbamesh-words import [OPTION...] INPUT OUTPUT.dic\n"
    "\n"
    "Turns a word list into a dictionary of the game. INPUT (- for standard input) is\n"
    "text of one pair a line, clue and answer separated by a tab, a comma or a semicolon\n"
    "(spreadsheet CSV, quoted as CSV quotes), or by a dash between spaces; or a KVTML\n"
    "document. Header lines of flash-card exports, Excel's sep= line, a header row of\n"
    "language names, HTML tags and entities are passed over.\n"
    "Answers are lower-cased; letters beyond a to z become uppercase letters that the\n"
    "charset.nor beside OUTPUT.dic defines, which is created or extended; the keys that\n"
    "type them are listed. Nothing is written when a line cannot be carried over; each\n"
    "such line is named.\n"
    "\n"
    "  --format " +
    FormatNamesJoined("|", "|") +
    "   how INPUT is written (auto: by its first line,\n"
    "                       or KVTML by its name or an XML declaration)\n"
    "  --delimiter C        the separator of the fields (a character, or tab)\n"
    "  --header yes|no      whether the first row names the columns (default: a row of\n"
    "                       language names or codes does)\n"
    "  --columns A,B        the clue's and the answer's column: numbers from 1 or names\n"
    "                       of the header row (default: the first two that hold text)\n"
    "  --encoding NAME      INPUT's encoding (default UTF-8, or UTF-16 by its mark)\n"
    "  --clues LANGUAGE     KVTML: the identifier (id or locale) of the clues (default 0)\n"
    "  --answers LANGUAGE   KVTML: the identifier of the answers (default 1); other\n"
    "                       inputs: the answers' language, whose rules lower-case them\n"
    "  --articles strip     take a leading article off each answer (der, la, the ...)\n"
    "  --multi-word join|skip   a clue or an answer of several words: join them into\n"
    "                       one, or leave the line out (without it such a line is refused)\n"
    "  --letter X=c         national letter c is written as the uppercase letter X\n"
    "  --first N            only the first N pairs\n"
    "  --skip-bad           write the pairs that can be written, naming the others\n"
    "  --dry-run            show what would be written, and write nothing\n"
    "  --force              replace OUTPUT.dic when it exists (INPUT may be OUTPUT.dic)\n"
    "  -h, --help           this text\n"
    "  --version            the version\n"
    "\n"
    "Exit code: 0 written (or shown), 1 refused, 2 a usage error or an input that cannot\n"
    "be read.\n";

}  // namespace

// Points into ImportUsageText's own buffer. That string is defined above in the same file, so it
// is built first, and it must stay unchanged for as long as the pointer is used.
const char* const ImportUsage = ImportUsageText.c_str();

namespace {

// What happens to a clue or an answer of several words. Refuse, the default, counts the line as
// bad, which stops the import unless --skip-bad is given; Skip leaves the line out without
// stopping anything; Join keeps it as one word.
enum class MultiWord { Refuse, Join, Skip };

struct ImportOptions {
  SourceOptions Source;
  MultiWord Words = MultiWord::Refuse;
  // From the national letter in lower case to the uppercase letter that is to stand for it:
  // --letter Q=é gives Wanted['é'] = 'Q'.
  std::map<QChar, char> Wanted;
  bool Force = false;
  bool StripArticles = false;
  bool SkipBad = false;
  bool DryRun = false;
  int First = 0;        // 0: every pair
  QByteArray Encoding;  // empty: UTF-8, or UTF-16 by its byte-order mark
  std::string Input;
  std::string Output;
};

// The import's options; false when --help or --version was answered. Throws ToolError 2 for
// arguments that are no import.
bool ParseOptions(const std::vector<std::string>& arguments, std::ostream& out,
                  ImportOptions& options) {
  SubcommandLine line(ImportUsage);
  line.Add({"format", "", "FORMAT"});
  line.Add({"clues", "", "LANGUAGE"});
  line.Add({"answers", "", "LANGUAGE"});
  line.Add({"multi-word", "", "HOW"});
  line.Add({"letter", "", "X=c"});
  line.Add({"force", ""});
  line.Add({"encoding", "", "NAME"});
  line.Add({"delimiter", "", "C"});
  line.Add({"skip-bad", ""});
  line.Add({"dry-run", ""});
  line.Add({"first", "", "N"});
  line.Add({"header", "", "yes|no"});
  line.Add({"columns", "", "CLUE,ANSWER"});
  line.Add({"articles", "", "strip"});
  if (!line.Parse(arguments, out)) return false;
  // FormatNamed stores the format straight into the options; without --format the field keeps its
  // default.
  if (line.IsSet("format") &&
      !FormatNamed(line.Value("format").toStdString(), options.Source.Format))
    line.Refuse("--format takes " + FormatNamesJoined(", ", " or "));
  options.Source.ClueLanguage = line.Value("clues");
  options.Source.AnswerLanguage = line.Value("answers");
  if (line.IsSet("multi-word")) {
    const QString how = line.Value("multi-word");
    if (how != "join" && how != "skip") line.Refuse("--multi-word takes join or skip");
    options.Words = how == "join" ? MultiWord::Join : MultiWord::Skip;
  }
  for (const QString& pair : line.Values("letter")) {
    // The size counts UTF-16 units, so a letter typed as a base letter and a combining accent
    // makes four and is refused, as is a letter beyond the 16-bit range.
    if (pair.size() != 3 || pair[1] != '=' || pair[0] < 'A' || pair[0] > 'Z')
      line.Refuse("--letter takes X=c: an uppercase letter, =, and the national letter");
    // Lower-cased because the answers are in lower case when their letters are looked up. If the
    // same national letter is given twice, the last one counts.
    options.Wanted[pair[2].toLower()] = static_cast<char>(pair[0].unicode());
  }
  options.Force = line.IsSet("force");
  options.SkipBad = line.IsSet("skip-bad");
  if (line.IsSet("header")) {
    const QString header = line.Value("header");
    if (header != "yes" && header != "no") line.Refuse("--header takes yes or no");
    options.Source.Header = header == "yes" ? HeaderRow::Yes : HeaderRow::No;
  }
  if (line.IsSet("columns")) {
    options.Source.Columns = line.Value("columns").split(',');
    if (options.Source.Columns.size() != 2)
      line.Refuse("--columns takes two columns, the clue's and the answer's: 1,3 or names");
  }
  if (line.IsSet("articles")) {
    if (line.Value("articles") != "strip") line.Refuse("--articles takes strip");
    options.StripArticles = true;
  }
  options.DryRun = line.IsSet("dry-run");
  if (line.IsSet("encoding")) {
    options.Encoding = line.Value("encoding").toLatin1();
    // The decoder is built here just to test the name, so a bad encoding is a usage error before
    // any input is read.
    if (!QStringDecoder(options.Encoding.constData()).isValid())
      line.Refuse("--encoding: Qt knows no encoding " + options.Encoding.toStdString());
  }
  if (line.IsSet("delimiter")) {
    const QString delimiter = line.Value("delimiter");
    // The word "tab" becomes the character first, so that the length test below holds for both
    // spellings.
    const QString named = delimiter == "tab" ? "\t" : delimiter;
    if (named.size() != 1) line.Refuse("--delimiter takes one character, or tab");
    options.Source.Delimiter = named[0];
  }
  if (line.IsSet("first")) {
    bool number = false;
    options.First = line.Value("first").toInt(&number);
    // Zero is refused because First uses 0 for "every pair".
    if (!number || options.First < 1) line.Refuse("--first takes a number of pairs from 1");
  }
  if (line.Positional().size() != 2) line.Refuse("give INPUT and OUTPUT.dic");
  options.Input = line.Positional()[0];
  options.Output = line.Positional()[1];
  if (!std::filesystem::path(options.Output).filename().string().ends_with(CategoryExtension))
    line.Refuse("OUTPUT must end in .dic, as the game lists no other name");
  return true;
}

// Step 1: the input's text, from a file or standard input (INPUT -).
std::string ReadInputBytes(const ImportOptions& options, std::istream& in) {
  if (options.Input == "-") return {std::istreambuf_iterator<char>(in), {}};
  std::ifstream file(options.Input, std::ios::binary);
  // On some systems a directory opens like a file and fails only when it is read, which would look
  // like empty input; hence the second test.
  if (!file || std::filesystem::is_directory(options.Input))
    throw ToolError(2, options.Input + " cannot be read");
  return {std::istreambuf_iterator<char>(file), {}};
}

// UTF-8 by default, UTF-16 by its byte-order mark, or the encoding named. Text that is not what
// it should be names its first bad line.
QString DecodeInput(const ImportOptions& options, const std::string& bytes) {
  // The view copies nothing, so bytes has to outlive it.
  const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
  // Stateless makes a sequence cut off at the end of the input an error, instead of keeping it for
  // a next call that does not come.
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  // An encoding named by the user wins over a byte-order mark. A UTF-8 mark changes nothing, as
  // the decoder is already the right one.
  if (!options.Encoding.isEmpty())
    decoder = QStringDecoder(options.Encoding.constData(), QStringDecoder::Flag::Stateless);
  else if (const auto bom = QStringConverter::encodingForData(view);
           bom && *bom != QStringConverter::Utf8)
    decoder = QStringDecoder(*bom, QStringDecoder::Flag::Stateless);
  // decode does its work only when its result becomes a QString, so hasError means something only
  // after this line.
  QString text = decoder.decode(view);
  if (decoder.hasError() && std::string(decoder.name()) != "UTF-8")
    throw ToolError(2, options.Input + ": not " + decoder.name() + " text");
  if (decoder.hasError()) {
    int line = 1;
    for (qsizetype start = 0; start < view.size(); ++line) {
      qsizetype end = view.indexOf('\n', start);
      if (end < 0) end = view.size();
      // A new decoder for each line, so that no state is carried over from the line before.
      QStringDecoder probe(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
      (void)QString(probe.decode(view.sliced(start, end - start)));
      if (probe.hasError()) break;
      start = end + 1;
    }
    throw ToolError(2, options.Input + ":" + std::to_string(line) +
                           ": not UTF-8 text; name its encoding, such as --encoding windows-1252");
  }
  if (text.startsWith(QChar(0xfeff))) text.remove(0, 1);  // a byte-order mark
  return text;
}

// Step 2: where the dictionary goes, and the charset.nor it finds there.
struct Destination {
  std::filesystem::path Output;
  std::filesystem::path Folder;
  ExistingCharset Charset;
  std::string CharsetBytes;  // the file as it is
};

// Checks the target before any pair is prepared and loads the letters charset.nor already defines.
// A folder without that file gives a Destination whose Charset.Exists stays false, from which
// WriteFiles knows to create the file.
Destination LookAtFolder(const ImportOptions& options) {
  Destination destination;
  destination.Output = options.Output;
  destination.Folder =
      destination.Output.has_parent_path() ? destination.Output.parent_path() : ".";
  std::error_code error;
  if (!std::filesystem::is_directory(destination.Folder, error))
    throw ToolError(2, destination.Folder.string() + " is no folder");
  // symlink_status does not follow a link, so a link that points nowhere still counts as an
  // existing file and needs --force.
  const auto type = std::filesystem::symlink_status(destination.Output, error).type();
  // A missing file may be reported as an error too, yet it is the normal case for a new
  // dictionary; other errors end the import.
  if (error && error != std::errc::no_such_file_or_directory)
    throw ToolError(2, options.Output + ": " + error.message());
  if (!options.Force && type != std::filesystem::file_type::not_found)
    throw ToolError(1, options.Output + " exists; --force replaces it");
  // charset.nor is opened by its bare name below, so the folder has to be the working directory
  // from here on.
  WorkingFolder inside(destination.Folder);
  LineReader probe;
  if (probe.Open("charset.nor") == LineReader::OpenResult::NoRegularFile) return destination;
  // ReadCharset fills FontCharset and LetterMap, which are shared by the whole program; entries of
  // an earlier reading must not mix with this one.
  ResetNationalLetterState();
  try {
    ReadCharset();  // the game's own reading
  } catch (const CharsetError& charsetError) {
    throw ToolError(2, (destination.Folder / "charset.nor").string() + ": " + charsetError.what());
  }
  destination.Charset.Exists = true;
  // Copies of the shared state, so the plan does not depend on what is read later.
  destination.Charset.Charset = FontCharset;
  destination.Charset.Codes = LetterMap;
  // The file is read a second time for its raw bytes: WriteFiles appends to them, and puts them
  // back when the dictionary cannot be placed.
  std::ifstream in("charset.nor", std::ios::binary);
  destination.CharsetBytes.assign(std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>());
  return destination;
}

bool IsPlainLetter(QChar c) { return c >= 'a' && c <= 'z'; }

// True for any Unicode space, the no-break space included, and for the plain hyphen, but not for
// an en or em dash.
bool HasSeparator(const QString& text) {
  for (const QChar c : text)
    if (c.isSpace() || c == '-') return true;
  return false;
}

bool HasControl(const QString& text) {
  for (const QChar c : text)
    if (c.category() == QChar::Other_Control) return true;
  return false;
}

// An answer in lower case by its language's rules (Turkish I to ı, İ to i). Elsewhere İ has no
// lower case of one letter, so it stays the letter it is.
QString LowerAnswer(const QString& answer, const QString& locale) {
  // Composed first, so that a letter written as base and accent is one QChar; the later steps look
  // at one QChar at a time.
  const QString composed = answer.normalized(QString::NormalizationForm_C);
  QString lower = locale.isEmpty() ? composed.toLower() : QLocale(locale).toLower(composed);
  // Outside Turkish rules lower-casing turns İ into i and a combining dot, two characters that
  // normalization does not join again. This puts the single letter back.
  lower.replace(QStringLiteral(u"i\u0307"), QString(QChar(0x0130)));
  return lower.normalized(QString::NormalizationForm_C);
}

// One pair on its way to the file: the answer in lower case, national letters still as they are.
struct PendingPair {
  // The line of the input, kept through all steps so that a refusal found late can still name it.
  int Line;
  QString Clue;
  QString Answer;
};

struct PreparedPairs {
  std::vector<PendingPair> Pairs;
  std::vector<LetterUse> Letters;  // national letters in the order of their first use
  std::vector<Refusal> Refused;
  std::vector<Refusal> LeftOut;  // by --multi-word skip
};

// Step 3: clues and answers as the game can take them.
// Several words joined into one: what is left when the spaces and hyphens go.
QString Joined(const QString& text) {
  // "ice-cream" gives "icecream"; a text of nothing but hyphens gives an empty string, which
  // callers have to check for.
  QString joined;
  for (const QChar c : text)
    if (!c.isSpace() && c != '-') joined += c;
  return joined;
}

// Sorts each pair of the source into exactly one of Pairs, Refused and LeftOut; the first problem
// found decides, and the rest of the pair is not looked at. Refused starts with the lines that
// could not even be split into pairs.
PreparedPairs PreparePairs(const SourceText& source, MultiWord words, bool stripArticles) {
  PreparedPairs prepared;
  prepared.Refused = source.Refused;
  std::set<QChar> seen;
  for (const SourcePair& pair : source.Pairs) {
    QString clue = pair.Clue.normalized(QString::NormalizationForm_C);
    // The article goes before lower-casing, so WithoutArticle sees the answer as it was written.
    QString answer =
        LowerAnswer(stripArticles ? WithoutArticle(pair.Answer, source.AnswerLocale) : pair.Answer,
                    source.AnswerLocale);
    auto refuse = [&](const std::string& why) {
      prepared.Refused.push_back({pair.Line, why});
    };
    if (clue.isEmpty() || answer.isEmpty()) {
      refuse(clue.isEmpty() ? "no clue" : "no answer");
      continue;
    }
    // Tested before the separators because a tab is both a control character and a space: a clue
    // holding one is refused, even with --multi-word join or skip.
    if (HasControl(clue)) {
      refuse("the clue \"" + clue.toStdString() + "\" holds a control character");
      continue;
    }
    if (HasSeparator(clue)) {
      if (words == MultiWord::Skip) {
        prepared.LeftOut.push_back(
            {pair.Line, "left out: the clue \"" + clue.toStdString() + "\" has several words"});
        continue;
      }
      // A clue of hyphens alone has nothing left to join, so it is refused under Join as well.
      if (words == MultiWord::Refuse || Joined(clue).isEmpty()) {
        refuse("the clue \"" + clue.toStdString() +
               "\" holds a space or a hyphen, which would split it (--multi-word join or skip)");
        continue;
      }
      clue = Joined(clue);
    }
    if (HasSeparator(answer)) {
      if (words == MultiWord::Skip) {
        prepared.LeftOut.push_back(
            {pair.Line, "left out: the answer \"" + answer.toStdString() + "\" has several words"});
        continue;
      }
      if (words == MultiWord::Refuse) {
        refuse("the answer \"" + answer.toStdString() +
               "\" has several words (--multi-word join or skip)");
        continue;
      }
      answer = Joined(answer);
      // The answer was not empty above, but joining "--" leaves nothing.
      if (answer.isEmpty()) {
        refuse("no answer");
        continue;
      }
    }
    bool good = true;
    for (const QChar c : answer) {
      if (IsPlainLetter(c)) continue;
      // Digits, apostrophes and the like end here. So does a letter beyond the 16-bit range, since
      // each of its two surrogate halves is tested alone and neither is a letter.
      if (!c.isLetter()) {
        refuse("the answer \"" + answer.toStdString() + "\" holds \"" + QString(c).toStdString() +
               "\", which is no letter");
        good = false;
        break;
      }
      // insert reports true only for a letter not met before, so Letters holds each one once.
      if (seen.insert(c).second) prepared.Letters.push_back({c});
    }
    if (good) prepared.Pairs.push_back({pair.Line, clue, answer});
  }
  return prepared;
}

// Step 5: the lines of the dictionary, in the game's bytes.
struct EncodedPair {
  // Still the line of the input, not of the dictionary; the two differ as soon as a header or a
  // bad line was passed over.
  int Line;
  std::string Clue;
  std::string Answer;
};

struct EncodedDictionary {
  std::string Bytes;
  std::vector<EncodedPair> Pairs;
};

// Turns the prepared pairs into the file's bytes, adding to refused each pair that cannot be
// encoded or is too long. Bytes and Pairs grow together at the end of the loop, so a refused pair
// leaves no trace in either.
EncodedDictionary EncodePairs(const PreparedPairs& prepared, const LetterPlan& plan,
                              const ClueEncoding& clues, std::vector<Refusal>& refused) {
  EncodedDictionary dictionary;
  for (const PendingPair& pair : prepared.Pairs) {
    const std::optional<std::string> clue = EncodeClue(pair.Clue, clues.CodePage);
    if (!clue) {
      refused.push_back({pair.Line, "the clue \"" + pair.Clue.toStdString() +
                                        "\" is not in the code page " + clues.Source + ", " +
                                        clues.CodePage});
      continue;
    }
    std::string answer;
    std::string why;
    for (const QChar c : pair.Answer) {
      if (IsPlainLetter(c)) {
        answer += static_cast<char>(c.unicode());
      } else if (const auto letter = plan.LetterOf.find(c); letter != plan.LetterOf.end()) {
        // The uppercase letter that stands for the national one: with é planned as Q, "café" is
        // stored as "cafQ".
        answer += letter->second;
      } else if (why.empty()) {
        // Only the first letter that cannot be written is explained. at throws if the letter is
        // missing, so the plan has to list each national letter either in LetterOf or in Refused.
        why = plan.Refused.at(c);
      }
    }
    if (!why.empty()) {
      refused.push_back({pair.Line, "the answer \"" + pair.Answer.toStdString() + "\": " + why});
      continue;
    }
    const std::string line = *clue + " - " + answer;
    // The separator counts too: a clue of 5 bytes and an answer of 6 make a line of 14. The length
    // is measured after encoding, as the limit is in bytes and not in letters.
    if (line.size() > LineBufferSize - 2) {
      refused.push_back({pair.Line, "the line would be " + std::to_string(line.size()) +
                                        " bytes; the game takes at most " +
                                        std::to_string(LineBufferSize - 2) + " and a line feed"});
      continue;
    }
    dictionary.Bytes += line + "\n";
    dictionary.Pairs.push_back({pair.Line, *clue, answer});
  }
  return dictionary;
}

// A clue or an answer twice is what Select categories reports as "Duplicate words".
std::vector<Refusal> Duplicates(const EncodedDictionary& dictionary) {
  // These are warnings: RunImport prints them apart from the refusals, so they neither stop the
  // import nor remove a pair. Texts are compared as encoded, after joining and lower-casing, so
  // answers that differed in the input can meet here.
  std::vector<Refusal> found;
  std::map<std::string, int> clues, answers;
  for (const EncodedPair& pair : dictionary.Pairs) {
    // Clues and answers have a map each, so a word used once as a clue and once as an answer is no
    // duplicate. The tuples hold pointers, so emplace changes the real maps.
    for (auto [seen, text, what] :
         {std::tuple(&clues, &pair.Clue, "clue"), std::tuple(&answers, &pair.Answer, "answer")}) {
      const auto [at, fresh] = seen->emplace(*text, pair.Line);
      if (!fresh)
        found.push_back({pair.Line, std::string("warning: the ") + what + " '" + *text +
                                        "' is on line " + std::to_string(at->second) +
                                        " too: the game reports \"Duplicate words\""});
    }
  }
  return found;
}

std::string WithLine(const std::string& input, const Refusal& r) {
  return input + (r.Line ? ":" + std::to_string(r.Line) : "") + ": " + r.Message;
}

// Step 6: the dictionary, charset.nor and a new clues.nor change together or not at all. The
// dictionary is written in full first; charset.nor then gains its letters, which change nothing
// for the lists already there, and a new folder gets the clues.nor of its clues' code page; when
// the dictionary cannot be put in place, both go back to what they were.
void WriteFiles(const Destination& destination, const LetterPlan& plan, const ClueEncoding& clues,
                const EncodedDictionary& dictionary, bool force) {
  StagedFile staged(destination.Output, dictionary.Bytes);
  const std::filesystem::path charsetFile = destination.Folder / "charset.nor";
  const std::filesystem::path cluesFile = destination.Folder / "clues.nor";
  std::optional<StagedFile> cluesNor;
  if (clues.NewFile) cluesNor.emplace(cluesFile, std::to_string(*clues.NewFile) + "\n");
  if (!plan.Added.empty()) {
    std::string charset =
        destination.Charset.Exists ? destination.CharsetBytes : std::to_string(plan.Charset) + "\n";
    // Without a line feed at the end, the first new entry would run on into the file's last line.
    if (!charset.empty() && charset.back() != '\n') charset += '\n';
    for (const auto& [letter, code] : plan.Added)
      charset += std::string(1, letter) + " " + std::to_string(code) + "\n";
    ReplaceFile(charsetFile, charset);
  }
  std::error_code ignored;
  try {
    // Inside the outer try, so a failure here also takes back the change to charset.nor.
    if (cluesNor) cluesNor->Commit(false);
    // The inner try covers just the dictionary. When clues.nor itself could not be put in place, a
    // file of that name is not this import's and must not be removed.
    try {
      staged.Commit(force);
    } catch (const ToolError&) {
      if (cluesNor) std::filesystem::remove(cluesFile, ignored);
      throw;
    }
  } catch (const ToolError&) {
    // Undoes the step before: an existing file gets its old bytes back, a created one is removed.
    // The error of the removal is dropped, so that the first failure is the one reported.
    if (destination.Charset.Exists)
      ReplaceFile(charsetFile, destination.CharsetBytes);
    else if (!plan.Added.empty())
      std::filesystem::remove(charsetFile, ignored);
    // Thrown on, so RunImport does not go on to report pairs as written.
    throw;
  }
}

// What --dry-run shows: the lines, the code page and the letters.
void WritePreview(const EncodedDictionary& dictionary, const LetterPlan& plan, std::ostream& out) {
  out << "would write " << dictionary.Pairs.size() << " pairs:\n" << dictionary.Bytes;
  out << "code page: character set " << static_cast<int>(plan.Charset) << ", " << plan.CodePage
      << "\n";
  for (const auto& [letter, upper] : plan.LetterOf)
    out << "letter: " << upper << " = " << QString(letter).toStdString() << "\n";
  for (const auto& [letter, code] : plan.Added)
    out << "charset.nor gains: " << letter << " " << static_cast<int>(code) << "\n";
}

}  // namespace

// Runs the steps in the order their results are needed: the folder's letters and the prepared
// pairs feed the letter plan, and the plan and the clue encoding feed EncodePairs. Refusals are
// collected across the steps and judged together, before the first file is written.
int RunImport(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
              std::ostream& err) {
  ImportOptions options;
  if (!ParseOptions(arguments, out, options)) return 0;
  const QString text = DecodeInput(options, ReadInputBytes(options, in));
  SourceText source = ReadSource(options.Input, text, options.Source);
  // Cut before the capacity test, so --first can bring a long list under the limit. N counts pairs
  // as read: one refused later is not replaced by the next.
  if (options.First && static_cast<int>(source.Pairs.size()) > options.First)
    source.Pairs.resize(static_cast<std::size_t>(options.First));
  if (source.Pairs.size() > static_cast<std::size_t>(PoolCapacity))
    throw ToolError(1, options.Input + ": " + std::to_string(source.Pairs.size()) +
                           " pairs, but the game keeps at most " + std::to_string(PoolCapacity) +
                           "; --first " + std::to_string(PoolCapacity) + " keeps the first " +
                           std::to_string(PoolCapacity));
  const Destination destination = LookAtFolder(options);
  const PreparedPairs prepared = PreparePairs(source, options.Words, options.StripArticles);
  const LetterPlan plan = PlanLetters(prepared.Letters, destination.Charset, options.Wanted);
  std::vector<Refusal> refused = prepared.Refused;
  // One code page has to serve the whole file, so it is chosen from all the clues before the first
  // is encoded.
  std::vector<QString> clueTexts;
  for (const PendingPair& pair : prepared.Pairs) clueTexts.push_back(pair.Clue);
  const ClueEncoding clues = ChooseClueEncoding(destination.Folder, clueTexts);
  const EncodedDictionary dictionary = EncodePairs(prepared, plan, clues, refused);

  for (const std::string& notice : source.Notices) err << options.Input << ": " << notice << "\n";
  for (const Refusal& r : prepared.LeftOut) err << WithLine(options.Input, r) << "\n";
  for (const Refusal& r : Duplicates(dictionary)) err << WithLine(options.Input, r) << "\n";
  // An empty list would make the game say "Not enough words!".
  if (dictionary.Pairs.empty() && refused.empty())
    throw ToolError(1, options.Input + ": no pair to write");
  // The refusals come from splitting, preparing and encoding, one group after another; sorting
  // puts them in the order of the input.
  std::sort(refused.begin(), refused.end(),
            [](const Refusal& a, const Refusal& b) { return a.Line < b.Line; });
  // With nothing left to write, --skip-bad has no effect and the refusals stop the import. Of 10
  // pairs with 3 refused, 7 are written with the option and none without it.
  const bool skipping = options.SkipBad && !dictionary.Pairs.empty();
  for (const Refusal& r : refused)
    err << WithLine(options.Input, r) << (skipping ? " (left out)" : "") << "\n";
  if (!refused.empty() && !skipping)
    throw ToolError(1, "nothing written; " + std::to_string(refused.size()) +
                           (refused.size() == 1 ? " line" : " lines") + " cannot be carried over");
  // Placed after the refusals, so a dry run fails on the same lines as a real one.
  if (options.DryRun) {
    WritePreview(dictionary, plan, out);
    out << "clue code page: " << clues.CodePage << (clues.NewFile ? ", in a new clues.nor" : "")
        << "\n";
    return 0;
  }
  WriteFiles(destination, plan, clues, dictionary, options.Force);

  const std::size_t written = dictionary.Pairs.size();
  out << "wrote " << written << (written == 1 ? " pair to " : " pairs to ") << options.Output;
  // Lines left out by --multi-word skip and those passed over by --skip-bad are added up: 2 and 3
  // show as 5.
  const std::size_t leftOut = prepared.LeftOut.size() + (skipping ? refused.size() : 0);
  if (leftOut) out << ", left out " << leftOut;
  if (!plan.Added.empty())
    out << "; charset.nor " << (destination.Charset.Exists ? "extended" : "created") << " with "
        << plan.Added.size() << " national letters (character set "
        << static_cast<int>(plan.Charset) << ", " << plan.CodePage << ")";
  if (clues.NewFile)
    out << "; clues.nor created (character set " << static_cast<int>(*clues.NewFile) << ", "
        << clues.CodePage << ")";
  out << "\n";
  // It is given the folder and not the plan, so it comes after WriteFiles has put the new letters
  // there.
  WriteKeyTable(destination.Folder, out);
  return 0;
}

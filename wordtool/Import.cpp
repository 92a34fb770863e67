// The import: clues and answers checked and encoded, national letters planned, then both files
// written through temporary files.
#include "wordtool/Import.h"

#include <QStringEncoder>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <set>

#include "ui/CodePages.h"
#include "words/CategoryListing.h"
#include "words/LineReader.h"
#include "words/NationalLetters.h"
#include "words/WordPool.h"
#include "wordtool/ImportSource.h"
#include "wordtool/NationalLetterPlan.h"
#include "wordtool/SafeWrite.h"
#include "wordtool/WorkingFolder.h"

const char* const ImportUsage =
    "Usage: verbamesh-words import [OPTION...] INPUT OUTPUT.dic\n"
    "\n"
    "Turns a UTF-8 word list into a dictionary of the game: one pair a line as\n"
    "clue<TAB>answer, as CSV of two columns or as \"clue - answer\"; or a KVTML document.\n"
    "Answers are lower-cased; letters beyond a to z become uppercase letters that the\n"
    "charset.nor beside OUTPUT.dic defines, which is created or extended.\n"
    "Nothing is written when a line cannot be carried over; each such line is named.\n"
    "\n"
    "  --format auto|tab|csv|dash|kvtml   how INPUT is written (auto: by its first line,\n"
    "                                     or KVTML by its name or its first character)\n"
    "  --clues LANGUAGE     KVTML: the identifier (id or locale) of the clues (default 0)\n"
    "  --answers LANGUAGE   KVTML: the identifier of the answers (default 1)\n"
    "  --multi-word join|skip   an answer of several words: join them into one, or leave\n"
    "                       the line out (without it such a line is refused)\n"
    "  --letter X=c         national letter c is written as the uppercase letter X\n"
    "  --force              replace OUTPUT.dic when it exists\n"
    "  --help               this text\n"
    "\n"
    "Exit code: 0 written, 1 refused, 2 a usage error or an input that cannot be read.\n";

namespace {

enum class MultiWord { Refuse, Join, Skip };

struct ImportOptions {
  SourceOptions Source;
  MultiWord Words = MultiWord::Refuse;
  std::map<QChar, char> Wanted;
  bool Force = false;
  std::string Input;
  std::string Output;
};

// Parses the arguments; returns an error text, empty when they are all right.
std::string ParseOptions(const std::vector<std::string>& arguments, ImportOptions& options,
                         bool& help) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    auto value = [&](std::string& v) {
      if (i + 1 >= arguments.size()) return false;
      v = arguments[++i];
      return true;
    };
    std::string v;
    if (a == "--help") {
      help = true;
      return {};
    } else if (a == "--force") {
      options.Force = true;
    } else if (a == "--format") {
      if (!value(v) || !FormatNamed(v, options.Source.Format))
        return "--format takes auto, tab, csv, dash or kvtml";
    } else if (a == "--clues") {
      if (!value(v)) return "--clues takes a language";
      options.Source.ClueLanguage = QString::fromStdString(v);
    } else if (a == "--answers") {
      if (!value(v)) return "--answers takes a language";
      options.Source.AnswerLanguage = QString::fromStdString(v);
    } else if (a == "--multi-word") {
      if (!value(v) || (v != "join" && v != "skip")) return "--multi-word takes join or skip";
      options.Words = v == "join" ? MultiWord::Join : MultiWord::Skip;
    } else if (a == "--letter") {
      const QString pair = value(v) ? QString::fromStdString(v) : QString();
      if (pair.size() != 3 || pair[1] != '=' || pair[0] < 'A' || pair[0] > 'Z')
        return "--letter takes X=c: an uppercase letter, =, and the national letter";
      options.Wanted[pair[2].toLower()] = static_cast<char>(pair[0].unicode());
    } else if (a.starts_with("--")) {
      return "unknown option " + a;
    } else {
      names.push_back(a);
    }
  }
  if (names.size() != 2) return "give INPUT and OUTPUT.dic";
  options.Input = names[0];
  options.Output = names[1];
  if (!std::filesystem::path(options.Output).filename().string().ends_with(CategoryExtension))
    return "OUTPUT must end in .dic, as the game lists no other name";
  return {};
}

bool IsPlainLetter(QChar c) { return c >= 'a' && c <= 'z'; }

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

// One pair on its way to the file: the answer in lower case, national letters still as they are.
struct PendingPair {
  int Line;
  QString Clue;
  QString Answer;
};

ExistingCharset ReadExistingCharset(const std::filesystem::path& folder, std::string& bytes) {
  ExistingCharset existing;
  WorkingFolder inside(folder);
  LineReader probe;
  if (probe.Open("charset.nor") == LineReader::OpenResult::NoRegularFile) return existing;
  ResetNationalLetterState();
  ReadCharset();  // the game's own reading; throws CharsetError when the file cannot be read
  existing.Exists = true;
  existing.Charset = FontCharset;
  existing.Codes = LetterMap;
  std::ifstream in("charset.nor", std::ios::binary);
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return existing;
}

void WriteRefusals(const std::string& input, const std::vector<Refusal>& refused,
                   std::ostream& err) {
  for (const Refusal& r : refused)
    err << input << (r.Line ? ":" + std::to_string(r.Line) : "") << ": " << r.Message << "\n";
}

}  // namespace

int RunImport(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  ImportOptions options;
  bool help = false;
  if (const std::string error = ParseOptions(arguments, options, help); !error.empty()) {
    err << "verbamesh-words import: " << error << "\n" << ImportUsage;
    return 2;
  }
  if (help) {
    out << ImportUsage;
    return 0;
  }
  std::ifstream in(options.Input, std::ios::binary);
  if (!in || std::filesystem::is_directory(options.Input)) {
    err << "verbamesh-words import: " << options.Input << " cannot be read\n";
    return 2;
  }
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  SourceText source = ReadSource(options.Input, bytes, options.Source);
  if (!source.Error.empty()) {
    err << "verbamesh-words import: " << options.Input << ": " << source.Error << "\n";
    return 2;
  }
  const std::filesystem::path output(options.Output);
  const std::filesystem::path folder = output.has_parent_path() ? output.parent_path() : ".";
  std::error_code folderError;
  if (!std::filesystem::is_directory(folder, folderError)) {
    err << "verbamesh-words import: " << folder.string() << " is no folder\n";
    return 2;
  }
  if (!options.Force &&
      std::filesystem::symlink_status(output).type() != std::filesystem::file_type::not_found) {
    err << "verbamesh-words import: " << options.Output << " exists; --force replaces it\n";
    return 1;
  }
  std::string charsetBytes;
  ExistingCharset existing;
  try {
    existing = ReadExistingCharset(folder, charsetBytes);
  } catch (const std::exception& error) {
    err << "verbamesh-words import: " << (folder / "charset.nor").string() << ": " << error.what()
        << "\n";
    return 2;
  }

  // Clues and answers as the game can take them; the national letters in the order of their use.
  std::vector<Refusal> refused = source.Refused;
  std::vector<PendingPair> pending;
  std::vector<LetterUse> letters;
  std::set<QChar> seen;
  int skipped = 0;
  for (const SourcePair& pair : source.Pairs) {
    const QString clue = pair.Clue.normalized(QString::NormalizationForm_C);
    QString answer = pair.Answer.normalized(QString::NormalizationForm_C).toLower();
    if (clue.isEmpty() || answer.isEmpty()) {
      refused.push_back({pair.Line, clue.isEmpty() ? "no clue" : "no answer"});
      continue;
    }
    if (HasControl(clue)) {
      refused.push_back(
          {pair.Line, "the clue \"" + clue.toStdString() + "\" holds a control character"});
      continue;
    }
    if (HasSeparator(clue)) {
      refused.push_back({pair.Line, "the clue \"" + clue.toStdString() +
                                        "\" holds a space or a hyphen, which would split it"});
      continue;
    }
    if (HasSeparator(answer)) {
      if (options.Words == MultiWord::Skip) {
        ++skipped;
        err << options.Input << ":" << pair.Line << ": left out: the answer \""
            << answer.toStdString() << "\" has several words\n";
        continue;
      }
      if (options.Words == MultiWord::Refuse) {
        refused.push_back({pair.Line, "the answer \"" + answer.toStdString() +
                                          "\" has several words (--multi-word join or skip)"});
        continue;
      }
      QString joined;
      for (const QChar c : answer)
        if (!c.isSpace() && c != '-') joined += c;
      answer = joined;
      if (answer.isEmpty()) {
        refused.push_back({pair.Line, "no answer"});
        continue;
      }
    }
    bool good = true;
    for (const QChar c : answer) {
      if (IsPlainLetter(c)) continue;
      if (!c.isLetter()) {
        refused.push_back({pair.Line, "the answer \"" + answer.toStdString() + "\" holds \"" +
                                          QString(c).toStdString() + "\", which is no letter"});
        good = false;
        break;
      }
      if (seen.insert(c).second) letters.push_back({c, pair.Line});
    }
    if (good) pending.push_back({pair.Line, clue, answer});
  }

  const LetterPlan plan = PlanLetters(letters, existing, options.Wanted);
  const char* const cluePage = SystemCodePage();
  std::string dictionary;
  int written = 0;
  for (const PendingPair& pair : pending) {
    QStringEncoder encoder(cluePage);
    const QByteArray clueBytes = encoder.encode(pair.Clue);
    if (encoder.hasError() || FromSystemBytes(clueBytes.toStdString()) != pair.Clue) {
      refused.push_back({pair.Line, "the clue \"" + pair.Clue.toStdString() +
                                        "\" is not in the system's code page " + cluePage});
      continue;
    }
    std::string answer;
    std::string why;
    for (const QChar c : pair.Answer) {
      if (IsPlainLetter(c)) {
        answer += static_cast<char>(c.unicode());
      } else if (const auto letter = plan.LetterOf.find(c); letter != plan.LetterOf.end()) {
        answer += letter->second;
      } else if (why.empty()) {
        why = plan.Refused.at(c);
      }
    }
    if (!why.empty()) {
      refused.push_back({pair.Line, "the answer \"" + pair.Answer.toStdString() + "\": " + why});
      continue;
    }
    const std::string line = clueBytes.toStdString() + " - " + answer;
    if (line.size() > LineBufferSize - 2) {
      refused.push_back({pair.Line, "the line would be " + std::to_string(line.size()) +
                                        " bytes; the game takes at most " +
                                        std::to_string(LineBufferSize - 2) + " and a line feed"});
      continue;
    }
    if (written == PoolCapacity) {
      refused.push_back({pair.Line, "more than " + std::to_string(PoolCapacity) +
                                        " pairs, and the game keeps no more"});
      continue;
    }
    dictionary += line + "\n";
    ++written;
  }
  std::sort(refused.begin(), refused.end(),
            [](const Refusal& a, const Refusal& b) { return a.Line < b.Line; });
  if (!refused.empty()) {
    WriteRefusals(options.Input, refused, err);
    err << "verbamesh-words import: nothing written; " << refused.size()
        << (refused.size() == 1 ? " line" : " lines") << " cannot be carried over\n";
    return 1;
  }

  // charset.nor first: letters it gains change nothing for the lists already there.
  if (!plan.Added.empty()) {
    std::string charset = existing.Exists ? charsetBytes : std::to_string(plan.Charset) + "\n";
    if (!charset.empty() && charset.back() != '\n') charset += '\n';
    for (const auto& [letter, code] : plan.Added)
      charset += std::string(1, letter) + " " + std::to_string(code) + "\n";
    if (const std::string error = WriteThroughTemporary(folder / "charset.nor", charset, true);
        !error.empty()) {
      err << "verbamesh-words import: " << error << "\n";
      return 2;
    }
  }
  if (const std::string error = WriteThroughTemporary(output, dictionary, options.Force);
      !error.empty()) {
    err << "verbamesh-words import: " << error << "\n";
    return error.find("exists") != std::string::npos ? 1 : 2;
  }
  out << "wrote " << written << (written == 1 ? " pair to " : " pairs to ") << options.Output;
  if (skipped) out << ", left out " << skipped;
  if (!plan.Added.empty())
    out << "; charset.nor " << (existing.Exists ? "extended" : "created") << " with "
        << plan.Added.size() << " national letters (character set "
        << static_cast<int>(plan.Charset) << ", " << plan.CodePage << ")";
  out << "\n";
  return 0;
}

// The check: the lines of each file, the pool of the folder and how each builds.
#include "wordtool/Check.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <ostream>

#include "text/CategoryListing.h"
#include "text/CodePages.h"
#include "words/ClueCharset.h"
#include "words/NationalLetters.h"
#include "words/WordLoading.h"
#include "words/WordPool.h"
#include "wordtool/CommandLine.h"
#include "wordtool/DictionaryScan.h"
#include "wordtool/ToolError.h"
#include "wordtool/WorkingFolder.h"

// The exit codes named here come from two places: RunCheck returns 0 or 1 depending on whether
// there are findings, and 2 travels in a ToolError. A change to either must be matched in this
// text.
const char* const CheckUsage =
    "Usage: verbamesh-words check [--json] [FOLDER | FILE.dic ...]\n"
    "\n"
    "Reads word lists exactly as the game does and reports, with file name and line number,\n"
    "whatever would go wrong in the game: lines it splits, tabs and control bytes, blank lines\n"
    "and lines of one or more than two words, undefined national letters, UTF-8 text, answers\n"
    "that never fit, duplicate words, the pool limit, files the game cannot open or would not\n"
    "list, a folder without nouns.dic, and how each file and the folder build at 10, 15\n"
    "and 20.\n"
    "Without an argument the current folder is checked.\n"
    "\n"
    "  --json       the findings and the builds as one JSON object\n"
    "  -h, --help   this text\n"
    "  --version    the version\n"
    "\n"
    "Exit code: 0 nothing would go wrong, 1 something would, 2 a usage error or an argument\n"
    "that cannot be read.\n";

namespace {

// Deliberately wider than the game's own rule: a name such as ANIMALS.DIC is let in, so that Run
// can report that Select categories does not list it.
bool EndsInDicAnyCase(const std::string& name) {
  // Without this test the subtraction below would wrap around for a name shorter than the
  // extension, and substr would throw.
  if (name.size() < CategoryExtension.size()) return false;
  std::string end = name.substr(name.size() - CategoryExtension.size());
  std::transform(end.begin(), end.end(), end.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return end == CategoryExtension;
}

// Run asks only about files that are not listed, so the empty text for Listed never reaches a
// finding.
const char* WhyNotListed(CategoryListing listing) {
  switch (listing) {
    case CategoryListing::NoDictionaryName:
      return "Select categories does not list it: only names ending in \".dic\" in lower case";
    case CategoryListing::Hidden: return "Select categories does not list it: it is hidden";
    case CategoryListing::NotRegularFile:
      return "Select categories does not list it: it is no regular file";
    case CategoryListing::NameNotReadable:
      return "Select categories does not list it: its name is not in the file system's encoding";
    case CategoryListing::Listed: break;
  }
  return "";
}

// Where each pool entry came from.
struct PoolSource {
  // Not owned. ReportDuplicatePairs compares these pointers, not the texts, to tell whether two
  // entries share a file, so all entries of one file must point to the same string, and that
  // string must outlive the sources.
  const std::string* File;
  int Line;
};

// A decoded byte that the code page leaves undefined (a C1 control or the replacement character).
bool HasNoCharacter(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) {
    return (c.unicode() >= 0x80 && c.unicode() <= 0x9f) || c == QChar::ReplacementCharacter;
  });
}

// Checks the lists of one folder and appends to a result that several folders may share. It works
// through the global pool, the letter map and the clue code page, so only one check can run at a
// time, and the working directory must stay the folder until Run returns.
class FolderCheck {
 public:
  FolderCheck(std::string shownFolder, CheckResult& result, long long& budget)
      : shownFolder_(std::move(shownFolder)), result_(result), budget_(budget) {}

  // names: relative to the working directory, which is the folder.
  void Run(const std::vector<std::string>& names, bool wholeFolder) {
    // Comes first because CheckFile decodes clues with the code page that is chosen here.
    ReadLetters();
    std::error_code error;
    // symlink_status does not follow links, so a dangling nouns.dic link does not count as missing
    // here. Its name is in the folder and goes through the loop below like any other. Files named
    // one by one say nothing about the folder, so the test is skipped for them.
    if (wholeFolder && std::filesystem::symlink_status(StartupDictionary, error).type() ==
                           std::filesystem::file_type::not_found)
      Note(FindingKind::NoStartupList, FolderName(), 0,
           std::string("no ") + StartupDictionary +
               ", which the game loads at start-up: it starts with a \"File error\" box");
    std::vector<std::string> listed;
    for (const std::string& name : names) {
      const CategoryListing listing = ListingOf(std::filesystem::directory_entry(name));
      const std::string shown = PathOf(name);
      // An unlisted file is still scanned and checked on its own; it is only kept out of the joint
      // check, since a player could not tick it.
      if (listing != CategoryListing::Listed)
        Note(FindingKind::NotListed, shown, 0, WhyNotListed(listing));
      ScannedDictionary file = ScanDictionary(name);
      if (file.Open != LineReader::OpenResult::Opened) {
        Note(FindingKind::Unreadable, shown, 0, "the game cannot open it (\"File error\")");
        continue;
      }
      CheckFile(file, shown);
      if (listing == CategoryListing::Listed) listed.push_back(name);
      // The scan is moved away here, so CheckFile has to come before it. Every name in listed is
      // stored too, which is why CheckTogether can look it up with at().
      scanned_.emplace(name, std::move(file));
    }
    if (wholeFolder && static_cast<int>(listed.size()) > ListedCategoryCapacity)
      Note(FindingKind::NotListed, FolderName(), 0,
           std::to_string(listed.size()) + " word lists: Select categories lists only the first " +
               std::to_string(ListedCategoryCapacity));
    // For a single list the joint check would only repeat what CheckFile has already found.
    if (listed.size() > 1) CheckTogether(listed);
  }

 private:
  // Findings carry the path as the user would type it from where the tool was started, while files
  // are opened by their bare name inside the folder. An empty shownFolder_ stands for the current
  // folder and leaves the name bare.
  std::string PathOf(const std::string& name) const {
    return shownFolder_.empty() ? name : (std::filesystem::path(shownFolder_) / name).string();
  }

  std::string FolderName() const { return shownFolder_.empty() ? "." : shownFolder_; }

  // A line of 0 means that the finding concerns the whole file or folder; Location then leaves the
  // number out.
  void Note(FindingKind kind, const std::string& file, int line, std::string message) {
    result_.Found.push_back({kind, file, line, std::move(message)});
  }

  void ReadLetters() {
    UseClueCodePage(ClueCodePageOf(ReadClueCharset()));
    // ReadCharset changes nothing when charset.nor is missing, so without this reset a folder
    // lacking the file would be checked with the letters of the folder before it.
    ResetNationalLetterState();
    try {
      ReadCharset();
    } catch (const CharsetError& error) {
      // The check goes on after this with the letters read up to the error, as LoadNationalLetters
      // does in the game.
      Note(FindingKind::CharsetUnreadable, PathOf("charset.nor"), 0,
           std::string(error.what()) + ": the game says \"Charset file error!\"");
    }
  }

  // Reports on one list alone: its lines, its clues, its size, its duplicates and its builds. The
  // last two work on the pool, so the file is loaded into it first.
  void CheckFile(const ScannedDictionary& file, const std::string& shown) {
    for (Finding& finding : LineFindings(file, shown)) result_.Found.push_back(std::move(finding));
    // Decoded as the game shows clues: a byte the clue code page has no character for. The text
    // is one view, so that it stays one whole string in the program.
    constexpr std::string_view undecoded =
        " holds a byte that the game shows as a box: its code page";
    for (const ReadPiece& piece : file.Pieces)
      if (HasNoCharacter(FromClueBytes(piece.Pair.Clue)))
        Note(FindingKind::HighByte, shown, piece.Line,
             "the clue " + Quoted(piece.Pair.Clue) + std::string(undecoded) + " " + ClueCodePage() +
                 " has no letter for it");
    // Counted from the scan and not from PoolCount, which stops at the capacity and could not show
    // how many pairs are too many.
    const int pairs = static_cast<int>(file.Pieces.size());
    // Indexes count from 0, so Pieces[PoolCapacity] is the 1001st pair, the first one the pool has
    // no room for.
    if (pairs > PoolCapacity)
      Note(FindingKind::TooManyPairs, shown, file.Pieces[PoolCapacity].Line,
           std::to_string(pairs) + " pairs, but the pool holds " + std::to_string(PoolCapacity) +
               ": the game leaves out the pairs from this line on");

    // ReadDictionary appends, so the entries of the previous file have to be dropped first.
    PoolCount = 0;
    ReadDictionary(file.Name);
    std::vector<PoolSource> sources;
    sources.reserve(static_cast<std::size_t>(PoolCount));
    // Entry k of the pool is matched with piece k of the scan. This holds only as long as the scan
    // and ReadDictionary cut a file into the same pairs in the same order.
    for (std::int32_t k = 0; k < PoolCount; ++k) sources.push_back({&shown, file.Pieces[k].Line});
    ReportDuplicatePairs(sources, false);
    Build(shown);
  }

  // Loads all listed files into one pool, as if every category were ticked, and reports what
  // arises only from the combination.
  void CheckTogether(const std::vector<std::string>& listed) {
    PoolCount = 0;
    PoolOverflowed = false;
    std::vector<std::string> shownNames;
    shownNames.reserve(listed.size());  // sources point into it
    std::vector<PoolSource> sources;
    int pairs = 0;
    for (const std::string& name : listed) {
      const ScannedDictionary& file = scanned_.at(name);
      shownNames.push_back(PathOf(name));
      // Remembers where this file starts in the pool. If the lists before it gave 40 entries,
      // entry 45 is its piece 45 - 40 = 5. Once the pool is full nothing is added, and the loop
      // below adds no source either.
      const std::int32_t before = PoolCount;
      ReadDictionary(name);
      for (std::int32_t k = before; k < PoolCount; ++k)
        sources.push_back({&shownNames.back(), file.Pieces[k - before].Line});
      // Every pair counts, stored or not, so the total can exceed the capacity: 1250 pairs give a
      // finding that 250 are left out.
      pairs += static_cast<int>(file.Pieces.size());
    }
    const std::string subject = FolderName();
    if (pairs > PoolCapacity)
      Note(FindingKind::TooManyPairs, subject, 0,
           std::to_string(pairs) + " pairs in " + std::to_string(listed.size()) +
               " lists, but the pool holds " + std::to_string(PoolCapacity) +
               ": ticking them all leaves out " + std::to_string(pairs - PoolCapacity));
    ReportDuplicatePairs(sources, true);
    Build(subject + " (all " + std::to_string(listed.size()) + " lists)");
  }

  // Every pair the duplicate report of Select categories shows; across files only when the
  // pool holds several, as each file's own were reported with it.
  void ReportDuplicatePairs(const std::vector<PoolSource>& sources, bool acrossFilesOnly) {
    // Unlike ReportDuplicates, this has no limit on the pairs shown: each one becomes a finding. A
    // full pool of equal entries gives 1000 * 999 / 2 = 499,500 of them. sources must hold one
    // element for each pool entry.
    ForEachDuplicate([&](std::int32_t i, std::int32_t j) {
      const PoolSource& first = sources[i];
      const PoolSource& second = sources[j];
      if (acrossFilesOnly && first.File == second.File) return;
      const bool sameAnswer = WordPool[i].Answer == WordPool[j].Answer;
      const bool sameClue = WordPool[i].Clue == WordPool[j].Clue;
      const std::string where =
          (first.File == second.File ? "line " : *second.File + ":") + std::to_string(second.Line);
      // ForEachDuplicate visits a pair only if the answers or the clues are equal, so when the
      // answers differ, the clues must be the same.
      Note(FindingKind::Duplicate, *first.File, first.Line,
           ShownPair(WordPool[i]) + " and " + ShownPair(WordPool[j]) + " on " + where + " have " +
               (sameAnswer && sameClue ? "the same clue and answer"
                : sameAnswer           ? "the same answer"
                                       : "the same clue") +
               ": Select categories shows \"Duplicate words\"");
    });
  }

  // Tries the pool as it stands, so the caller must have loaded it just before. Quick and
  // NotMeasured add no finding; a size that the budget did not reach therefore leaves the exit
  // code alone.
  void Build(const std::string& subject) {
    BuildReport report{subject, PoolCount, TryBuilds(budget_)};
    for (const SizeTrial& size : report.Trials.Sizes) {
      if (size.Verdict == TrialVerdict::TooFewPairs)
        Note(FindingKind::TooFewPairs, subject, 0,
             "at " + std::to_string(size.Size) + " x " + std::to_string(size.Size) + " the game " +
                 "says \"Not enough words!\": " + std::to_string(PoolCount) +
                 (PoolCount == 1 ? " pair, " : " pairs, ") + std::to_string(size.PairsNeeded) +
                 " needed");
      else if (size.Verdict == TrialVerdict::SlowAtTimes || size.Verdict == TrialVerdict::Slow)
        Note(FindingKind::SlowBuild, subject, 0,
             "builds slowly at " + std::to_string(size.Size) + " x " + std::to_string(size.Size));
    }
    // Moved only after the loop, which still reads the report. The finding for a slow build gives
    // no times, because the rate is not known until FinishRates has run.
    result_.Builds.push_back(std::move(report));
  }

  std::string shownFolder_;
  CheckResult& result_;
  // A reference, so that the attempts spent in one folder are missing from the next one when
  // CheckFiles goes through several.
  long long& budget_;  // attempts the builds of the whole check may still take
  // Keeps the scan of each file that opened, by its name in the folder, so that CheckTogether has
  // the line numbers without scanning again.
  std::map<std::string, ScannedDictionary> scanned_;
};

// Divides the totals instead of averaging the rates of the reports, so longer builds weigh more.
// Four million attempts in 0.2 seconds give 20 million a second. Both writers use the rate, so
// this must run before them.
void FinishRates(CheckResult& result) {
  long long attempts = 0;
  double seconds = 0;
  for (const BuildReport& report : result.Builds) {
    attempts += report.Trials.Attempts;
    seconds += report.Trials.Seconds;
  }
  result.AttemptsPerSecond = seconds > 0 ? static_cast<double>(attempts) / seconds : 0;
}

std::string Location(const Finding& finding) {
  return finding.File + (finding.Line ? ":" + std::to_string(finding.Line) : "");
}

void WriteText(const CheckResult& result, std::ostream& out) {
  for (const Finding& finding : result.Found)
    out << Location(finding) << ": " << NameOf(finding.Kind) << ": " << finding.Message << '\n';
  for (const BuildReport& report : result.Builds)
    for (const SizeTrial& size : report.Trials.Sizes)
      out << report.Subject << ": " << VerdictLine(size, result.AttemptsPerSecond) << '\n';
  out << result.Found.size() << (result.Found.size() == 1 ? " finding" : " findings");
  // Without any measured time there is no rate to state, and the closing line ends after the
  // number of findings.
  if (result.AttemptsPerSecond > 0) {
    char rate[32];
    std::snprintf(rate, sizeof rate, "%.1f", result.AttemptsPerSecond / 1e6);
    out << "; the times at " << rate << " million attempts a second, as the builds ran here";
  }
  out << '\n';
}

// Texts go in as UTF-8 where they are, and a name that is not is shown with its bytes escaped,
// so the document is always valid.
QString JsonText(const std::string& text) {
  // Stateless makes a sequence cut off at the end of the text an error, where the decoder would
  // otherwise wait for the rest of it in a further call.
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  // Storing the result as a QString is what makes the decoding happen, since decode() returns a
  // lazy object. With auto here, hasError() would be asked before any byte was looked at.
  const QString decoded =
      decoder.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
  return decoder.hasError() ? QString::fromStdString(Shown(text)) : decoded;
}

template <class T>
QJsonValue JsonOptional(const std::optional<T>& value) {
  // A missing value becomes null and its key stays, so each size object has the same keys whatever
  // the verdict.
  return value ? QJsonValue(static_cast<double>(*value)) : QJsonValue(QJsonValue::Null);
}

// Milliseconds to a thousandth, as the text gives them.
QJsonValue JsonMilliseconds(const std::optional<long long>& attempts, double rate) {
  if (!attempts) return QJsonValue(QJsonValue::Null);
  // Scaling up, rounding and scaling back keeps three decimals: 0.0123456 becomes 12.3456, then
  // 12, then 0.012.
  return std::round(Milliseconds(*attempts, rate) * 1000) / 1000;
}

// QJsonObject keeps its keys sorted, so the output lists them alphabetically and not in the order
// written here. A finding without a line number has "line" 0.
void WriteJson(const CheckResult& result, std::ostream& out) {
  QJsonArray findings;
  for (const Finding& f : result.Found)
    findings.append(QJsonObject{{"kind", NameOf(f.Kind)},
                                {"file", JsonText(f.File)},
                                {"line", f.Line},
                                {"message", JsonText(f.Message)}});
  QJsonArray builds;
  for (const BuildReport& report : result.Builds) {
    QJsonArray sizes;
    // "seeds" is the number planned and "run" the number counted; they differ when a size was
    // stopped early or the budget ran out.
    for (const SizeTrial& s : report.Trials.Sizes)
      sizes.append(
          QJsonObject{{"size", static_cast<int>(s.Size)},
                      {"verdict", NameOf(s.Verdict)},
                      {"seeds", TrialSeeds},
                      {"run", s.Run},
                      {"finished", s.Finished},
                      {"median_attempts", JsonOptional(s.MedianAttempts)},
                      {"p90_attempts", JsonOptional(s.Percentile90Attempts)},
                      {"median_ms", JsonMilliseconds(s.MedianAttempts, result.AttemptsPerSecond)},
                      {"p90_ms",
                       JsonMilliseconds(s.Percentile90Attempts, result.AttemptsPerSecond)},
                      {"text", JsonText(VerdictLine(s, result.AttemptsPerSecond))}});
    builds.append(QJsonObject{{"subject", JsonText(report.Subject)},
                              {"pairs", report.Pairs},
                              {"attempts", static_cast<double>(report.Trials.Attempts)},
                              {"sizes", sizes}});
  }
  const QJsonObject document{{"findings", findings},
                             {"builds", builds},
                             {"bound_attempts", static_cast<double>(TrialBound)},
                             {"budget_attempts", static_cast<double>(CheckBuildBudget)},
                             {"attempts_per_second", std::floor(result.AttemptsPerSecond)}};
  out << QJsonDocument(document).toJson(QJsonDocument::Indented).toStdString();
}

}  // namespace

CheckResult CheckFolder(const std::filesystem::path& folder) {
  CheckResult result;
  {
    WorkingFolder inside(folder);
    std::vector<std::string> names;
    std::error_code error;
    // The error_code forms do not throw; an error ends the loop, and the names gathered so far are
    // checked.
    for (std::filesystem::directory_iterator entry(".", error), end; !error && entry != end;
         entry.increment(error)) {
      const std::string name = entry->path().filename().native();
      if (EndsInDicAnyCase(name)) names.push_back(name);
    }
    // A directory is listed in no particular order. Sorting makes the findings, and the order in
    // which the lists fill the pool, the same on every run.
    std::sort(names.begin(), names.end());
    const std::string shown = folder == "." ? "" : folder.string();
    long long budget = CheckBuildBudget;
    FolderCheck(shown, result, budget).Run(names, true);
  }
  FinishRates(result);
  return result;
}

CheckResult CheckFiles(const std::vector<std::filesystem::path>& files) {
  CheckResult result;
  // Grouped because charset.nor is read from the working directory: files of one folder share
  // their letters and are also checked together, while files of different folders never are.
  std::map<std::filesystem::path, std::vector<std::string>> byFolder;
  for (const std::filesystem::path& file : files) {
    // A bare name such as nouns.dic has an empty parent path, which cannot be entered as a folder,
    // so it goes under "." together with ./nouns.dic.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    byFolder[folder].push_back(file.filename().native());
  }
  // Declared outside the loop, so the folders share one budget and the whole command stays within
  // it; folders that come later in path order may go unmeasured.
  long long budget = CheckBuildBudget;
  for (const auto& [folder, names] : byFolder) {
    WorkingFolder inside(folder);
    FolderCheck(folder == "." ? "" : folder.string(), result, budget).Run(names, false);
  }
  FinishRates(result);
  return result;
}

// Settles all questions about the arguments before the first build, so a mistyped path is refused
// at once and not after other files have been checked.
int RunCheck(const std::vector<std::string>& arguments, std::istream& /*in*/, std::ostream& out,
             std::ostream& /*err*/) {
  SubcommandLine line(CheckUsage);
  line.Add({"json", ""});
  if (!line.Parse(arguments, out)) return 0;
  const bool json = line.IsSet("json");
  std::vector<std::filesystem::path> paths(line.Positional().begin(), line.Positional().end());
  if (paths.empty()) paths.emplace_back(".");
  bool folder = false;
  for (const std::filesystem::path& path : paths) {
    std::error_code error;
    // status follows links, so a link to a folder counts as a folder, and a dangling link is
    // refused as not existing.
    const auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status))
      throw ToolError(2, path.string() + ": no such file or folder");
    if (std::filesystem::is_directory(status)) folder = true;
  }
  // A folder mixed with files, or two folders, is refused, so CheckFolder below can take
  // paths.front() as the only argument.
  if (folder && paths.size() > 1) line.Refuse("give one folder or any number of files");
  const CheckResult result = folder ? CheckFolder(paths.front()) : CheckFiles(paths);
  if (json)
    WriteJson(result, out);
  else
    WriteText(result, out);
  // Any finding gives 1, even one that only says a size builds slowly, and the choice of text or
  // JSON makes no difference to it.
  return result.Found.empty() ? 0 : 1;
}

// The sheet command: options, the pool read as the game reads it, the builds, then the files.
#include "wordtool/SheetCommand.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>

#include "grid/Generator.h"
#include "grid/Grid.h"
#include "grid/QuietBuildWindow.h"
#include "grid/Random.h"
#include "sheet/PaperChoice.h"
#include "sheet/SheetCrossword.h"
#include "sheet/SheetLayout.h"
#include "sheet/SheetOutput.h"
#include "text/CodePages.h"
#include "words/ClueCharset.h"
#include "words/NationalLetters.h"
#include "words/WordLoading.h"
#include "words/WordPool.h"
#include "wordtool/SafeWrite.h"
#include "wordtool/ToolError.h"
#include "wordtool/WorkingFolder.h"

// Turns command line options into printed crosswords, in an order that puts the cheap refusals
// first. RunSheet parses the options, works out the names of the output files and checks them, and
// only then enters the word list folder to read the pool and build. The builder works on state
// shared by the whole program (the categories, the grid, its size, the random numbers), so
// crosswords are built one after another and each is taken out before the grid is cleared for the
// next. Layout starts once all are built, and files are put in place once all pages are written.
const char* const SheetUsage =
    "Usage: verbamesh-words sheet [OPTION...] [FOLDER] --output FILE\n"
    "\n"
    "Builds crosswords from the word lists of FOLDER (the current folder without it) exactly\n"
    "as the game does, and lays them out for print: the title line, the grid with numbered\n"
    "cells, the clues under \"Across\" and \"Down\" with the answers' lengths, and the answer\n"
    "key. The format follows the extension of FILE: .pdf (one document), .svg or .png (one\n"
    "file a page, FILE-1.svg, FILE-2.svg, ...; PNG at 300 dpi).\n"
    "\n"
    "  --output FILE        where the sheets go\n"
    "  --size 10|15|20      the grid's size (default 15)\n"
    "  --count N            N crosswords, one a page (default 1, at most 1000)\n"
    "  --seed S             the first crossword is the one the game builds with seed S, the\n"
    "                       next ones those of S+1, S+2, ... (default: the time)\n"
    "  --files A.dic,B.dic  the pool, as Select categories makes it (default nouns.dic)\n"
    "  --title TEXT         a heading above the details line\n"
    "  --key page|last|none the answer key after each puzzle (default), after all puzzles,\n"
    "                       or none\n"
    "  --paper a4|letter    the paper (default: by the locale)\n"
    "  --force              replace files that exist\n"
    "  --help               this text\n"
    "\n"
    "Exit code: 0 written, 1 refused (\"Not enough words!\", lists that build no crossword\n"
    "within 20,000,000 attempts, a file that exists), 2 a usage error, word lists that cannot\n"
    "be read or a file that cannot be written.\n";

namespace {

constexpr int MostCrosswords = 1000;

enum class SheetFormat { Pdf, Svg, Png };

// The values here hold when an option is not given, except for Seed and Paper: ParseOptions always
// replaces them with the time and the locale's paper before it looks at --seed and --paper. Empty
// Files means the pool the game loads at start.
struct SheetOptions {
  QString Folder = QStringLiteral(".");
  QString Output;
  SheetFormat Format = SheetFormat::Pdf;
  std::int32_t Size = 15;
  int Count = 1;
  std::uint32_t Seed = 0;
  QStringList Files;
  QString Title;
  KeyPlacement Keys = KeyPlacement::AfterEach;
  QPageSize::PageSizeId Paper = QPageSize::A4;
  bool Force = false;
};

// Reading the pool reaches the window only with boxes: a file that does not open is an error of
// the command line, the other boxes (duplicates, a full pool) are warnings.
class ToolWordListWindow : public WordListWindow {
 public:
  explicit ToolWordListWindow(std::ostream& err) : err_(err) {}
  void MessageBox(const std::string& text, const std::string& caption) override {
    // The caption is the only thing that tells an unreadable file from a warning, so this text
    // must stay the same as the one the word loading passes. Texts kept here come back from
    // ReadPool and end the run.
    if (caption == "File error")
      unreadable.push_back(text);
    else
      err_ << "verbamesh-words sheet: " << caption << ": " << text << "\n";
  }
  void ShowMessage(const std::string& text) override {
    err_ << "verbamesh-words sheet: " << text << "\n";
  }
  void SetWordCountCaption(const std::string&) override {}
  std::vector<std::string> unreadable;

 private:
  std::ostream& err_;
};

// Attempts after which a build gives up. The shipped lists build a 20 x 20 grid in a few
// thousand; a pool that cannot fill the grid would try for ever, where a player presses Cancel.
constexpr long long SheetBuildBound = 20'000'000;

// Stands in for the player during one build: it keeps the last message instead of showing it, and
// asks for a cancel when the build has pumped messages too often. RunSheet makes a new one for
// each crossword, so neither the message nor the count carries over to the next seed.
class RefusingBuildWindow : public QuietBuildWindow {
 public:
  void ShowMessage(const std::string& text) override { refusal = text; }
  void ProcessMessages() override {
    // The first 20,000,000 calls pass and the next one sets the flag. The flag leaves no message,
    // so RunSheet recognises this case by the number of words placed.
    if (++pumps_ > SheetBuildBound) CancelBuild = 1;
  }
  std::string refusal;

 private:
  long long pumps_ = 0;
};

std::optional<SheetFormat> FormatOf(const QString& output) {
  // Only the part after the last dot counts, in either case: "week.2.PDF" is a PDF.
  const QString suffix = QFileInfo(output).suffix().toLower();
  if (suffix == QLatin1String("pdf")) return SheetFormat::Pdf;
  if (suffix == QLatin1String("svg")) return SheetFormat::Svg;
  if (suffix == QLatin1String("png")) return SheetFormat::Png;
  return std::nullopt;
}

// Returns an error text, empty when the options are all right.
QString ParseOptions(const QStringList& args, SheetOptions& options, bool& help) {
  QCommandLineParser parser;
  const QCommandLineOption output(QStringLiteral("output"), {}, QStringLiteral("FILE"));
  const QCommandLineOption size(QStringLiteral("size"), {}, QStringLiteral("N"));
  const QCommandLineOption count(QStringLiteral("count"), {}, QStringLiteral("N"));
  const QCommandLineOption seed(QStringLiteral("seed"), {}, QStringLiteral("S"));
  const QCommandLineOption files(QStringLiteral("files"), {}, QStringLiteral("LIST"));
  const QCommandLineOption title(QStringLiteral("title"), {}, QStringLiteral("TEXT"));
  const QCommandLineOption key(QStringLiteral("key"), {}, QStringLiteral("WHERE"));
  const QCommandLineOption paper(QStringLiteral("paper"), {}, QStringLiteral("PAPER"));
  const QCommandLineOption force(QStringLiteral("force"), {});
  const QCommandLineOption helpOption(QStringLiteral("help"), {});
  parser.addOptions({output, size, count, seed, files, title, key, paper, force, helpOption});
  parser.addPositionalArgument(QStringLiteral("FOLDER"), {});
  // parse only reports an error, where process would end the program itself. It skips the first
  // item of its list as the program's name, so one is put in front of the arguments.
  if (!parser.parse(QStringList{QStringLiteral("verbamesh-words sheet")} + args))
    return parser.errorText();
  // Help is looked for before the checks below, so --help works without --output.
  if (parser.isSet(helpOption)) {
    help = true;
    return {};
  }
  const QStringList folders = parser.positionalArguments();
  if (folders.size() > 1) return QStringLiteral("one FOLDER at most");
  if (!folders.isEmpty()) options.Folder = folders.front();

  if (!parser.isSet(output)) return QStringLiteral("--output FILE is needed");
  options.Output = parser.value(output);
  const std::optional<SheetFormat> format = FormatOf(options.Output);
  if (!format) return QStringLiteral("the output's name ends in .pdf, .svg or .png");
  options.Format = *format;

  if (parser.isSet(size)) {
    bool number = false;
    // toInt gives 0 for text that is no number; number tells that apart from a real value.
    options.Size = parser.value(size).toInt(&number);
    if (!number || std::find(GridSizes.begin(), GridSizes.end(), options.Size) == GridSizes.end())
      return QStringLiteral("--size takes 10, 15 or 20");
  }
  if (parser.isSet(count)) {
    bool number = false;
    options.Count = parser.value(count).toInt(&number);
    if (!number || options.Count < 1 || options.Count > MostCrosswords)
      return QStringLiteral("--count takes 1 to %1").arg(MostCrosswords);
  }
  // The cast keeps the low 32 bits of the time, the range --seed accepts.
  options.Seed = static_cast<std::uint32_t>(std::time(nullptr));
  if (parser.isSet(seed)) {
    bool number = false;
    // toUInt fails on a negative number and on one above 4294967295, so both are refused rather
    // than wrapped.
    options.Seed = parser.value(seed).toUInt(&number);
    if (!number) return QStringLiteral("--seed takes a number from 0 to 4294967295");
  }
  if (parser.isSet(files)) {
    // Empty parts are dropped before counting: "a.dic,,b.dic" names two lists, and "," names none
    // and is refused. The upper limit matters to ReadPool, which fills Categories by index without
    // a check of its own.
    options.Files = parser.value(files).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (options.Files.isEmpty() || options.Files.size() > CategoryCapacity)
      return QStringLiteral("--files takes 1 to %1 word lists").arg(CategoryCapacity);
  }
  options.Title = parser.value(title);
  if (parser.isSet(key)) {
    const QString where = parser.value(key);
    if (where == QLatin1String("page"))
      options.Keys = KeyPlacement::AfterEach;
    else if (where == QLatin1String("last"))
      options.Keys = KeyPlacement::Last;
    else if (where == QLatin1String("none"))
      options.Keys = KeyPlacement::None;
    else
      return QStringLiteral("--key takes page, last or none");
  }
  options.Paper = PaperOfLocale(QLocale::system());
  if (parser.isSet(paper)) {
    const std::optional<QPageSize::PageSizeId> named = PaperNamed(parser.value(paper));
    if (!named) return QStringLiteral("--paper takes a4 or letter");
    options.Paper = *named;
  }
  options.Force = parser.isSet(force);
  return {};
}

// The files a run writes: the output itself, or one per page for SVG and PNG.
std::vector<std::filesystem::path> TargetsOf(const SheetOptions& options, std::size_t pages) {
  const std::filesystem::path output = QFile::encodeName(options.Output).toStdString();
  if (options.Format == SheetFormat::Pdf) return {output};
  std::vector<std::filesystem::path> targets;
  // The page number goes between stem and extension: out/puzzle.svg with two pages gives
  // out/puzzle-1.svg and out/puzzle-2.svg. Numbers start at 1 and are not padded.
  const std::string stem = output.stem().string();
  const std::string extension = output.extension().string();
  for (std::size_t page = 1; page <= pages; ++page)
    targets.push_back(output.parent_path() /
                      std::string(stem).append("-").append(std::to_string(page)).append(extension));
  return targets;
}

std::string Shown(const QString& text) { return text.toLocal8Bit().toStdString(); }

// The pool as the game makes it: nouns.dic at start, or the chosen files as Select categories
// reads them. Returns the files that did not open.
std::vector<std::string> ReadPool(const SheetOptions& options, std::ostream& err) {
  ToolWordListWindow window(err);
  if (options.Files.isEmpty()) {
    LoadStartupDictionary(window);
  } else {
    // The count goes back to 0 so that the chosen files replace the categories instead of
    // following them; ReloadCategories comes after the list is complete.
    CategoryCount = 0;
    for (const QString& file : options.Files)
      Categories[CategoryCount++] = QFile::encodeName(file).toStdString();
    ReloadCategories(window);
  }
  return window.unreadable;
}

QStringList CategoryNames(const SheetOptions& options) {
  const QStringList files =
      options.Files.isEmpty() ? QStringList{QStringLiteral("nouns.dic")} : options.Files;
  QStringList names;
  // The names are for display, so "nouns.dic" becomes "nouns". The comparison is case-sensitive:
  // "NOUNS.DIC" keeps its ending.
  for (const QString& file : files)
    names << (file.endsWith(QLatin1String(".dic")) ? file.chopped(4) : file);
  return names;
}

}  // namespace

int RunSheet(const QStringList& args, std::ostream& out, std::ostream& err) {
  SheetOptions options;
  bool help = false;
  if (const QString error = ParseOptions(args, options, help); !error.isEmpty()) {
    err << "verbamesh-words sheet: " << Shown(error) << "\n" << SheetUsage;
    return 2;
  }
  if (help) {
    out << SheetUsage;
    return 0;
  }
  const QFileInfo folder(options.Folder);
  if (!folder.isDir()) {
    err << "verbamesh-words sheet: " << Shown(options.Folder) << " is no folder\n";
    return 2;
  }
  // The output is named from where the command was given, before the folder becomes the working
  // directory.
  options.Output = QFileInfo(options.Output).absoluteFilePath();
  // With a key, each crossword takes two pages wherever the keys are placed, so three crosswords
  // give six. For SVG and PNG this number must agree with what ArrangePages returns, because the
  // writing loop below takes documents by the index of their target.
  const std::size_t pageCount =
      static_cast<std::size_t>(options.Count) * (options.Keys == KeyPlacement::None ? 1 : 2);
  const std::vector<std::filesystem::path> targets = TargetsOf(options, pageCount);
  // Looking now spares the user a long build that would end in a refusal; Commit looks again,
  // since a file may appear meanwhile. symlink_status does not follow links, so even a link that
  // leads nowhere counts as an existing file.
  if (!options.Force)
    for (const std::filesystem::path& target : targets)
      if (std::filesystem::symlink_status(target).type() != std::filesystem::file_type::not_found) {
        err << "verbamesh-words sheet: " << target.string() << " exists; --force replaces it\n";
        return 1;
      }

  std::vector<SheetCrossword> crosswords;
  {
    // Relative names, such as those from --files, are looked up in this folder until the block
    // ends. The destructor goes back on the early returns as well.
    WorkingFolder working(QFile::encodeName(folder.absoluteFilePath()).toStdString());
    ResetNationalLetterState();
    try {
      ReadCharset();
    } catch (const CharsetError&) {
      err << "verbamesh-words sheet: Charset file error!\n";
      return 2;
    }
    UseClueCodePage(ClueCodePageOf(ReadClueCharset()));
    const std::vector<std::string> unreadable = ReadPool(options, err);
    // One list that does not open ends the run, as a pool without it would build other crosswords
    // from the same seed. Only the first is named.
    if (!unreadable.empty()) {
      err << "verbamesh-words sheet: " << unreadable.front()
          << " cannot be read (\"File error\")\n";
      return 2;
    }
    // The canonical path gives the folder its real name even when it was given as "." or through a
    // link: "." inside /srv/lists shows as "lists". Seed stays open here and is filled in for each
    // crossword.
    SheetDescription description{options.Title,
                                 QDir(folder.absoluteFilePath()).canonicalPath().section('/', -1),
                                 CategoryNames(options),
                                 {}};
    GridSize = options.Size;
    crosswords.reserve(static_cast<std::size_t>(options.Count));
    // The sum with k is unsigned and wraps, so --seed 4294967295 --count 2 uses the seeds
    // 4294967295 and 0.
    for (int k = 0; k < options.Count; ++k) {
      // As the game's New right after the game was seeded.
      const std::uint32_t seed = options.Seed + static_cast<std::uint32_t>(k);
      ClearGrid();
      // Seeding before each build, not once before the loop, makes a crossword independent of
      // those before it: the third of --seed 7 is the first of --seed 9.
      SeedRandom(seed);
      RefusingBuildWindow window;
      BuildCrossword(window);
      // The build's own message goes first because it names the reason. A build stopped by the
      // attempt limit has none and is caught by the word count below.
      if (!window.refusal.empty()) {
        err << "verbamesh-words sheet: " << window.refusal << "\n";
        return 1;
      }
      if (PlacedCount < WordTarget) {
        err << "verbamesh-words sheet: seed " << seed << " builds no crossword within "
            << SheetBuildBound << " attempts; 'verbamesh-words check' shows how the lists build\n";
        return 1;
      }
      description.Seed = seed;
      crosswords.push_back(TakeCrossword(description));
    }
    ClearGrid();
  }

  const std::vector<SheetPage> pages = ArrangePages(crosswords, options.Keys);
  const QPageLayout layout = SheetPageLayout(options.Paper);
  std::vector<QByteArray> documents;
  if (options.Format == SheetFormat::Pdf) {
    // front() is valid because ParseOptions refuses a count below 1 and a failed build has already
    // returned.
    const QString name = options.Title.isEmpty() ? crosswords.front().Details : options.Title;
    documents.push_back(PdfOfSheets(layout, pages, name));
  } else {
    for (const SheetPage& page : pages)
      documents.push_back(options.Format == SheetFormat::Svg ? SvgOfSheet(layout, page)
                                                             : PngOfSheet(layout, page));
  }

  // Every page is written under a temporary name before the first is put in place, and pages
  // already in place go again when a later one cannot be, so a refusal leaves nothing behind.
  std::vector<std::filesystem::path> written;
  try {
    // The pointers are needed because a StagedFile can be neither copied nor moved. The vector
    // lives inside the try block, so by the time the handler runs its destructors have removed the
    // temporary files not yet committed. If the third of four pages cannot be put in place, they
    // remove pages three and four, and the handler pages one and two.
    std::vector<std::unique_ptr<StagedFile>> staged;
    for (std::size_t i = 0; i < targets.size(); ++i) {
      // An empty document is how a failed layout shows. It is found while staging, before any
      // target has been touched.
      if (documents[i].isEmpty()) throw ToolError(2, "the sheet could not be laid out");
      staged.push_back(std::make_unique<StagedFile>(targets[i], documents[i].toStdString()));
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
      staged[i]->Commit(options.Force);
      // A name is noted only after its Commit succeeded; noted earlier, a refusal because the
      // target exists would make the handler delete that existing file.
      written.push_back(targets[i]);
    }
  } catch (const ToolError& error) {
    // The remove overload with an error code does not throw, so a page that cannot be removed
    // neither stops the others nor hides the first error.
    std::error_code ignored;
    for (const std::filesystem::path& done : written) std::filesystem::remove(done, ignored);
    err << "verbamesh-words sheet: " << error.what() << "\n";
    return error.Code();
  }
  for (const std::filesystem::path& target : written) out << target.string() << "\n";
  return 0;
}

int RunSheetCommand(const std::vector<std::string>& arguments, std::ostream& out,
                    std::ostream& err) {
  QStringList args;
  // The arguments arrive as bytes in the locale's encoding, which Shown turns text back into for
  // messages.
  for (const std::string& a : arguments) args << QString::fromLocal8Bit(a);
  return RunSheet(args, out, err);
}

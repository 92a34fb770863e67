// verbamesh-words sheet as a user runs it, read back with poppler: the clue lists and the key,
// the grid cell by cell against the game's build of the same seed, paper, ink and fonts, many
// crosswords, SVG and PNG, and the refusals.
#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QtSvg/QSvgRenderer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "SheetTestSupport.h"
#include "sheet/PaperChoice.h"
#include "sheet/SheetLayout.h"

namespace fs = std::filesystem;

namespace {

fs::path Path(const QTemporaryDir& dir, const char* name) {
  return fs::path(dir.path().toStdString()) / name;
}

QString Q(const fs::path& path) { return QString::fromStdString(path.string()); }

// The national letters of the shipped pairs as their languages write them, keyed by the letter
// that stands for each in the word lists.
const std::map<std::string, std::map<char, QString>> NationalLetters = {
    {"en-pl",
     {{'A', "ą"},
      {'C', "ć"},
      {'E', "ę"},
      {'L', "ł"},
      {'N', "ń"},
      {'O', "ó"},
      {'S', "ś"},
      {'X', "ź"},
      {'Z', "ż"}}},
    {"en-fr",
     {{'A', "â"},
      {'C', "ç"},
      {'E', "é"},
      {'G', "è"},
      {'H', "ê"},
      {'I', "î"},
      {'L', "œ"},
      {'O', "ô"},
      {'U', "û"}}},
};

QString Written(const std::string& pair, const std::string& answer) {
  QString text;
  for (const char c : answer)
    text += (c >= 'A' && c <= 'Z') ? NationalLetters.at(pair).at(c) : QString(QChar(c));
  return text;
}

// The text between a heading and the next heading (or the end).
QString Section(const QString& text, const QString& heading, const QString& next) {
  const qsizetype from =
      text.indexOf(QRegularExpression("^" + heading + "$", QRegularExpression::MultilineOption));
  if (from < 0) return {};
  const qsizetype to =
      next.isEmpty()
          ? -1
          : text.indexOf(QRegularExpression("^" + next + "$", QRegularExpression::MultilineOption),
                         from);
  return text.mid(from, to < 0 ? -1 : to - from);
}

bool HasLine(const QString& text, const QString& line) { return text.split('\n').contains(line); }

struct PairCase {
  const char* Pair;
  std::int32_t Size;
  std::uint32_t Seed;
};

// Every clue with its number and length under its heading, every answer in the key in the
// letters its language writes; a Polish and a French pair, each with national letters in it.
TEST(SheetTool, ListsEveryClueAndTheKeyInNationalLetters) {
  for (const PairCase& c :
       {PairCase{"en-pl", 15, 7}, PairCase{"en-fr", 20, 11}, PairCase{"en-pl", 10, 3}}) {
    SCOPED_TRACE(std::string(c.Pair) + " " + std::to_string(c.Size));
    QTemporaryDir dir;
    const fs::path pdf = Path(dir, "sheet.pdf");
    const ProgramRun run =
        RunSheetTool({Q(ShippedPair(c.Pair)), "--output", Q(pdf), "--size", QString::number(c.Size),
                      "--seed", QString::number(c.Seed)});
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    ASSERT_EQ(PdfPageCount(pdf), 2);
    const QString puzzle = PdfPageText(pdf, 1);
    const QString key = PdfPageText(pdf, 2);
    EXPECT_TRUE(puzzle.contains(QString("%1 × %1").arg(c.Size)));
    EXPECT_TRUE(puzzle.contains(QString("seed %1").arg(c.Seed)));
    EXPECT_TRUE(
        puzzle.contains(c.Pair == std::string("en-pl") ? "English → Polish" : "English → French"));

    BuildAsGame(ShippedPair(c.Pair), c.Size, c.Seed);
    ASSERT_EQ(PlacedCount, WordTarget);
    const std::vector<int> numbers = ExpectedNumbers();
    int national = 0;
    for (int k = 0; k < PlacedCount; ++k) {
      const MatrWords& word = PlacedWords[k];
      SCOPED_TRACE(word.Clue);
      const bool across = word.Direction == Horizontal;
      const QString clue = QString("%1. %2").arg(numbers[k]).arg(QString::fromStdString(word.Clue));
      const QString onPuzzle =
          across ? Section(puzzle, "Across", "Down") : Section(puzzle, "Down", "");
      EXPECT_TRUE(HasLine(onPuzzle, QString("%1 (%2)").arg(clue).arg(word.Answer.size())));
      const QString onKey = across ? Section(key, "Across", "Down") : Section(key, "Down", "");
      EXPECT_TRUE(HasLine(onKey, clue + ": " + Written(c.Pair, word.Answer)));
      national += std::any_of(word.Answer.begin(), word.Answer.end(),
                              [](char l) { return l >= 'A' && l <= 'Z'; });
    }
    EXPECT_GT(national, 0) << "no answer with a national letter: the case shows nothing";
  }
}

// Polish clues show as Polish whatever the locale (the tests run in C): the folder's clues.nor
// names their code page, as the game's clue list reads them.
TEST(SheetTool, CluesInTheFoldersCodePage) {
  QTemporaryDir dir;
  const fs::path pdf = Path(dir, "sheet.pdf");
  const ProgramRun run = RunSheetTool({Q(ShippedPair("pl-en")), "--output", Q(pdf), "--size", "15",
                                       "--seed", "6", "--key", "none"});
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  const QString puzzle = PdfPageText(pdf, 1);
  BuildAsGame(ShippedPair("pl-en"), 15, 6);
  ASSERT_EQ(PlacedCount, WordTarget);
  int polish = 0;
  for (int k = 0; k < PlacedCount; ++k) {
    QStringDecoder centralEuropean("windows-1250");
    const QString clue = centralEuropean.decode(QByteArray::fromStdString(PlacedWords[k].Clue));
    SCOPED_TRACE(clue.toStdString());
    EXPECT_TRUE(puzzle.contains(clue + " (")) << "the clue as Polish writes it";
    polish += clue.contains(QRegularExpression("[ąćęłńóśźż]"));
  }
  EXPECT_GT(polish, 0) << "no clue with a Polish letter: the case shows nothing";
}

// Ink in a box of the page picture: the darkest grey value in it.
int Darkest(const QImage& image, const QRectF& box) {
  int darkest = 255;
  for (int y = static_cast<int>(box.top()); y <= static_cast<int>(box.bottom()); ++y)
    for (int x = static_cast<int>(box.left()); x <= static_cast<int>(box.right()); ++x)
      darkest = std::min(darkest, qGray(image.pixel(x, y)));
  return darkest;
}

// The puzzle page shows exactly the game's grid of that seed: an outline around every letter
// cell and nowhere else, a number in the first cell of each word and in no other, no letter;
// the key page a letter in every letter cell and in no other.
TEST(SheetTool, PagesShowTheGamesGridCellByCell) {
  constexpr int Dpi = 150;
  for (const PairCase& c : {PairCase{"en-pl", 20, 42}, PairCase{"en-fr", 10, 5}}) {
    SCOPED_TRACE(std::string(c.Pair) + " " + std::to_string(c.Size));
    QTemporaryDir dir;
    const fs::path pdf = Path(dir, "sheet.pdf");
    ASSERT_EQ(RunSheetTool({Q(ShippedPair(c.Pair)), "--output", Q(pdf), "--size",
                            QString::number(c.Size), "--seed", QString::number(c.Seed), "--paper",
                            "a4"})
                  .ExitCode,
              0);
    const QImage puzzle = PdfPageImage(pdf, 1, Dpi);
    const QImage key = PdfPageImage(pdf, 2, Dpi);
    ASSERT_FALSE(puzzle.isNull());
    BuildAsGame(ShippedPair(c.Pair), c.Size, c.Seed);
    std::set<std::pair<int, int>> starts;
    for (int k = 0; k < PlacedCount; ++k) starts.insert({PlacedWords[k].X, PlacedWords[k].Y});

    const QRectF area = SheetPageLayout(QPageSize::A4).paintRect(QPageLayout::Point);
    const QRectF square = GridArea(area.size(), c.Size).translated(area.topLeft());
    const double toPixels = Dpi / 72.0;
    const double cell = square.width() / c.Size * toPixels;
    auto letter = [&](int x, int y) {
      return InGrid(x, y) && HoldsLetter(Grid[x][y]);
    };
    for (int x = 0; x < c.Size; ++x)
      for (int y = 0; y < c.Size; ++y) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        const QPointF corner = square.topLeft() * toPixels + QPointF(x * cell, y * cell);
        auto box = [&](double left, double top, double right, double bottom) {
          return QRectF(corner + QPointF(left * cell, top * cell),
                        corner + QPointF(right * cell, bottom * cell));
        };
        // The middle of each edge, a little to either side of the line.
        const bool left = Darkest(puzzle, box(-0.08, 0.45, 0.08, 0.55)) < 128;
        const bool top = Darkest(puzzle, box(0.55, -0.08, 0.65, 0.08)) < 128;
        EXPECT_EQ(left, letter(x, y) || letter(x - 1, y));
        EXPECT_EQ(top, letter(x, y) || letter(x, y - 1));
        const bool number = Darkest(puzzle, box(0.1, 0.1, 0.4, 0.35)) < 128;
        EXPECT_EQ(number, starts.count({x, y}) == 1);
        EXPECT_GT(Darkest(puzzle, box(0.3, 0.5, 0.7, 0.85)), 200);  // no letter on the puzzle
        EXPECT_EQ(Darkest(key, box(0.3, 0.5, 0.7, 0.85)) < 128, letter(x, y));
      }
  }
}

// The paper as asked or as the locale has it, every font embedded.
TEST(SheetTool, PaperByChoiceAndLocaleWithEmbeddedFonts) {
  struct PaperCase {
    QStringList Args;
    QString Locale;
    QString Size;
  };
  const PaperCase cases[] = {
      {{"--paper", "a4"}, "en_US.UTF-8", "595 x 842 pts (A4)"},
      {{"--paper", "letter"}, "de_DE.UTF-8", "612 x 792 pts (letter)"},
      {{}, "en_US.UTF-8", "612 x 792 pts (letter)"},
      {{}, "pl_PL.UTF-8", "595 x 842 pts (A4)"},
  };
  for (const PaperCase& c : cases) {
    SCOPED_TRACE((c.Args.join(' ') + " " + c.Locale).toStdString());
    QTemporaryDir dir;
    const fs::path pdf = Path(dir, "sheet.pdf");
    ASSERT_EQ(RunSheetTool(QStringList{Q(ShippedPair("en-pl")), "--output", Q(pdf), "--seed", "1"} +
                               c.Args,
                           {"LC_ALL=", "LANG=" + c.Locale})
                  .ExitCode,
              0);
    EXPECT_EQ(PdfPageSize(pdf), c.Size);
    const QStringList fonts =
        RunProgram("pdffonts", {Q(pdf)}).Out.split('\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(fonts.isEmpty());
    for (const QString& font : fonts) {
      // name, type, encoding (one or two words), then emb, sub, uni, object, generation.
      const QStringList fields = font.split(' ', Qt::SkipEmptyParts);
      ASSERT_GE(fields.size(), 6);
      EXPECT_EQ(fields[fields.size() - 5], "yes") << font.toStdString();
    }
  }
}

// Black ink only: no colour anywhere, and grey only at the edge of black (anti-aliasing), never a
// grey area of its own.
TEST(SheetTool, InkIsBlackOnWhite) {
  QTemporaryDir dir;
  const fs::path pdf = Path(dir, "sheet.pdf");
  ASSERT_EQ(RunSheetTool(
                {Q(ShippedPair("en-fr")), "--output", Q(pdf), "--seed", "9", "--size", "15"})
                .ExitCode,
            0);
  for (int page = 1; page <= 2; ++page) {
    SCOPED_TRACE(page);
    const QImage image = PdfPageImage(pdf, page, 200);
    ASSERT_FALSE(image.isNull());
    int coloured = 0, lonelyGrey = 0, black = 0;
    for (int y = 2; y < image.height() - 2; ++y)
      for (int x = 2; x < image.width() - 2; ++x) {
        const QRgb p = image.pixel(x, y);
        const int spread =
            std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)});
        coloured += spread > 8;
        const int grey = qGray(p);
        black += grey < 64;
        if (grey < 64 || grey > 240) continue;
        bool nearBlack = false;
        for (int dy = -2; dy <= 2 && !nearBlack; ++dy)
          for (int dx = -2; dx <= 2 && !nearBlack; ++dx)
            nearBlack = qGray(image.pixel(x + dx, y + dy)) < 64;
        lonelyGrey += !nearBlack;
      }
    EXPECT_EQ(coloured, 0);
    EXPECT_EQ(lonelyGrey, 0);
    EXPECT_GT(black, 1000);
  }
}

QStringList Lines(const QString& text) { return text.split('\n', Qt::SkipEmptyParts); }

// Thirty crosswords of 20 x 20, each with its key on the next page: thirty seeds, thirty
// different clue lists, each key the key of the puzzle before it.
TEST(SheetTool, ThirtyCrosswordsWithTheirKeys) {
  QTemporaryDir dir;
  const fs::path pdf = Path(dir, "sheets.pdf");
  ASSERT_EQ(RunSheetTool({Q(ShippedPair("en-pl")), "--output", Q(pdf), "--count", "30", "--size",
                          "20", "--seed", "500"})
                .ExitCode,
            0);
  ASSERT_EQ(PdfPageCount(pdf), 60);
  std::set<QString> clueLists;
  for (int k = 0; k < 30; ++k) {
    SCOPED_TRACE(k);
    const QString puzzle = PdfPageText(pdf, 2 * k + 1);
    const QString key = PdfPageText(pdf, 2 * k + 2);
    const QString details = QString("English → Polish · 20 × 20 · nouns · seed %1").arg(500 + k);
    EXPECT_EQ(Lines(puzzle).value(0), details);
    EXPECT_EQ(Lines(key).value(0), "Answers: " + details);
    clueLists.insert(Section(puzzle, "Across", ""));
  }
  EXPECT_EQ(clueLists.size(), 30u);
}

// Where the keys go, page by page.
TEST(SheetTool, KeysAfterEachPuzzleAfterAllOrNone) {
  struct KeyCase {
    const char* Key;
    std::vector<QString> FirstLines;
  };
  const QString seed1 = "English → French · 10 × 10 · nouns · seed 1";
  const QString seed2 = "English → French · 10 × 10 · nouns · seed 2";
  const KeyCase cases[] = {
      {"page", {seed1, "Answers: " + seed1, seed2, "Answers: " + seed2}},
      {"last", {seed1, seed2, "Answers: " + seed1, "Answers: " + seed2}},
      {"none", {seed1, seed2}},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.Key);
    QTemporaryDir dir;
    const fs::path pdf = Path(dir, "sheets.pdf");
    ASSERT_EQ(RunSheetTool({Q(ShippedPair("en-fr")), "--output", Q(pdf), "--count", "2", "--size",
                            "10", "--seed", "1", "--key", c.Key})
                  .ExitCode,
              0);
    ASSERT_EQ(PdfPageCount(pdf), static_cast<int>(c.FirstLines.size()));
    for (std::size_t page = 0; page < c.FirstLines.size(); ++page)
      EXPECT_EQ(Lines(PdfPageText(pdf, static_cast<int>(page) + 1)).value(0), c.FirstLines[page]);
  }
}

// A title of the user's own heads the page above the details.
TEST(SheetTool, TitleAboveTheDetails) {
  QTemporaryDir dir;
  const fs::path pdf = Path(dir, "sheet.pdf");
  ASSERT_EQ(RunSheetTool({Q(ShippedPair("en-pl")), "--output", Q(pdf), "--seed", "4", "--title",
                          "Class 5b", "--files", "animals.dic,food.dic", "--size", "10"})
                .ExitCode,
            0);
  const QStringList lines = Lines(PdfPageText(pdf, 1));
  EXPECT_EQ(lines.value(0), "Class 5b");
  EXPECT_EQ(lines.value(1), "English → Polish · 10 × 10 · animals, food · seed 4");
  EXPECT_EQ(Lines(PdfPageText(pdf, 2)).value(0), "Answers: Class 5b");
}

// The labels in the locale's language, chosen as the game's window chooses it: LANG's language,
// or the first of LANGUAGE's list that has a catalogue.
TEST(SheetTool, LabelsInTheLocalesLanguage) {
  struct LocaleCase {
    QStringList Environment;
    QString Details, Across, Down, KeyHeading;
  };
  const LocaleCase cases[] = {
      {{"LC_ALL=", "LANGUAGE=", "LANG=pl_PL.UTF-8"},
       "angielski → polski · 10 × 10 · nouns · ziarno 4",
       "Poziomo",
       "Pionowo",
       "Rozwiązania"},
      {{"LC_ALL=", "LANGUAGE=xx:it:de", "LANG=de_DE.UTF-8"},
       "inglese → polacco · 10 × 10 · nouns · seme 4",
       "Orizzontali",
       "Verticali",
       "Soluzioni"},
  };
  for (const LocaleCase& c : cases) {
    SCOPED_TRACE(c.Environment.join(' ').toStdString());
    QTemporaryDir dir;
    const fs::path pdf = Path(dir, "sheet.pdf");
    ASSERT_EQ(RunSheetTool({Q(ShippedPair("en-pl")), "--output", Q(pdf), "--seed", "4", "--size",
                            "10"},
                           c.Environment)
                  .ExitCode,
              0);
    const QString puzzle = PdfPageText(pdf, 1);
    EXPECT_EQ(Lines(puzzle).value(0), c.Details);
    EXPECT_TRUE(HasLine(puzzle, c.Across) && HasLine(puzzle, c.Down)) << puzzle.toStdString();
    EXPECT_FALSE(HasLine(puzzle, "Across") || HasLine(puzzle, "Down"));
    EXPECT_EQ(Lines(PdfPageText(pdf, 2)).value(0), c.KeyHeading + ": " + c.Details);
  }
}

// SVG and PNG: one file a page, named after the output, the PNG at 300 dpi on the paper's size.
TEST(SheetTool, SvgAndPngOneFileAPage) {
  for (const char* extension : {"svg", "png"}) {
    SCOPED_TRACE(extension);
    QTemporaryDir dir;
    const fs::path output = Path(dir, (std::string("sheet.") + extension).c_str());
    const ProgramRun run = RunSheetTool({Q(ShippedPair("en-pl")), "--output", Q(output), "--seed",
                                         "3", "--count", "2", "--paper", "a4"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path().toStdString()))
      names.insert(entry.path().filename().string());
    const std::string e = extension;
    EXPECT_EQ(names, (std::set<std::string>{"sheet-1." + e, "sheet-2." + e, "sheet-3." + e,
                                            "sheet-4." + e}));
    const QString first = Q(Path(dir, ("sheet-1." + e).c_str()));
    if (e == "png") {
      const QImage image(first);
      EXPECT_EQ(image.size(), QSize(2480, 3508));
      EXPECT_EQ(image.dotsPerMeterX(), 11811);
    } else {
      QSvgRenderer svg(first);
      EXPECT_TRUE(svg.isValid());
      EXPECT_NEAR(svg.viewBoxF().width(), 595.3, 1);  // whole points
      std::ifstream in(first.toStdString());
      const std::string text{std::istreambuf_iterator<char>(in), {}};
      EXPECT_NE(text.find("Across"), std::string::npos);
    }
  }
}

// Refusals leave the output folder as it was.
TEST(SheetTool, RefusalsWithExitCodesLeaveNoFile) {
  QTemporaryDir dir;
  const fs::path root = dir.path().toStdString();
  fs::create_directory(root / "few");
  // Enough pairs for 10 x 10 (but too alike to cross), too few for 15 x 15.
  std::ofstream few(root / "few" / "nouns.dic");
  for (const char* pair :
       {"dog - pies", "cat - kot", "cow - krowa", "hen - kura", "fox - lis", "owl - sowa",
        "eel - wEgorz", "ant - mrowka", "bee - pszczola", "elk - los", "ram - baran", "yak - jak"})
    few << pair << "\n";
  few.close();
  fs::create_directory(root / "out");
  std::ofstream(root / "out" / "taken.pdf") << "mine";
  const QString pl = Q(ShippedPair("en-pl"));
  const QString out = Q(root / "out");
  struct Refusal {
    const char* Name;
    QStringList Args;
    int ExitCode;
    const char* Says;
  };
  const Refusal cases[] = {
      {"too few words", {Q(root / "few"), "--output", out + "/a.pdf"}, 1, "Not enough words!"},
      {"too few for the size",
       {Q(root / "few"), "--size", "20", "--output", out + "/a.png"},
       1,
       "Not enough words!"},
      // Twelve short pairs never cross into ten words: the build gives up instead of running on.
      {"a pool that never fills the grid",
       {Q(root / "few"), "--size", "10", "--seed", "1", "--output", out + "/a.pdf"},
       1,
       "builds no crossword"},
      {"an unknown option", {pl, "--colour", "--output", out + "/a.pdf"}, 2, "colour"},
      {"an output that exists", {pl, "--output", out + "/taken.pdf"}, 1, "exists"},
      {"a page that exists", {pl, "--output", out + "/taken.svg"}, 1, "exists"},
      {"an unwritable folder", {pl, "--output", Q(root / "none" / "a.pdf")}, 2, "cannot"},
      {"an unknown format", {pl, "--output", out + "/a.txt"}, 2, ".pdf"},
      {"no output", {pl}, 2, "--output"},
      {"a size the game has not", {pl, "--size", "12", "--output", out + "/a.pdf"}, 2, "--size"},
      {"a list that does not open",
       {pl, "--files", "none.dic", "--output", out + "/a.pdf"},
       2,
       "none.dic"},
      {"no folder", {Q(root / "absent"), "--output", out + "/a.pdf"}, 2, "no folder"},
  };
  std::ofstream(root / "out" / "taken-1.svg") << "mine";
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.Name);
    const ProgramRun run = RunSheetTool(c.Args);
    EXPECT_EQ(run.ExitCode, c.ExitCode);
    EXPECT_TRUE(run.Err.contains(c.Says)) << run.Err.toStdString();
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(root / "out"))
      names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"taken.pdf", "taken-1.svg"}));
    EXPECT_FALSE(fs::exists(root / "none"));
  }
  std::ifstream kept(root / "out" / "taken.pdf");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "mine");
}

}  // namespace

// The window in the player's language: which catalogue the environment chooses, English where
// none is, and every translated caption fitting its control as designed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTranslator>
#include <memory>

#include "app/Unit1.h"
#include "app/Unit1Design.h"
#include "support/TestSupport.h"
#include "text/Translation.h"
#include "ui/Font.h"
#include "ui/MessageBox.h"
#include "words/Unit2.h"

namespace {

TEST(WindowLanguage, TheEnvironmentChoosesAsGettextDoes) {
  struct Case {
    MessageEnvironment environment;  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
    QStringList languages;
  };
  const Case cases[] = {
      {{"", "", "", "de_DE.UTF-8"}, {"de_DE"}},
      {{"", "fr_FR.UTF-8", "pl_PL.UTF-8", "de_DE.UTF-8"}, {"fr_FR"}},
      {{"", "", "pl_PL.UTF-8", "de_DE.UTF-8"}, {"pl_PL"}},
      {{"it:es", "", "", "de_DE.UTF-8"}, {"it", "es", "de_DE"}},
      {{"pt_BR::fr", "", "", "en_US.UTF-8"}, {"pt_BR", "fr", "en_US"}},
      {{"", "", "", "sr_RS.UTF-8@latin"}, {"sr_RS"}},
      // A C locale of messages is English, whatever LANGUAGE says.
      {{"de", "C", "", "de_DE.UTF-8"}, {}},
      {{"de", "", "", "C.UTF-8"}, {}},
      {{"de", "", "POSIX", ""}, {}},
      {{"de", "", "", ""}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.environment.Language + "|" + c.environment.LcAll + "|" +
                  c.environment.LcMessages + "|" + c.environment.Lang)
                     .toStdString());
    EXPECT_EQ(WindowLanguages(c.environment), c.languages);
  }
}

// The catalogues as the build makes them.
QStringList Folders() { return {VERBAMESH_TRANSLATIONS}; }

class CatalogueTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (translator_) QCoreApplication::removeTranslator(translator_);
    delete translator_;
  }
  // Installs what the environment chooses; the variables are put back afterwards.
  QTranslator* Install(const char* language, const char* lang) {
    const QByteArray oldLanguage = qgetenv("LANGUAGE"), oldLang = qgetenv("LANG"),
                     oldAll = qgetenv("LC_ALL"), oldMessages = qgetenv("LC_MESSAGES");
    qputenv("LANGUAGE", language);
    qputenv("LANG", lang);
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    translator_ = InstallWindowTranslation(*qApp, Folders());
    qputenv("LANGUAGE", oldLanguage);
    qputenv("LANG", oldLang);
    qputenv("LC_ALL", oldAll);
    qputenv("LC_MESSAGES", oldMessages);
    return translator_;
  }
  QTranslator* translator_ = nullptr;
};

TEST_F(CatalogueTest, EachLanguageHasItsCatalogueAndOthersStayEnglish) {
  struct Case {
    const char* language;
    const char* lang;
    const char* newCaption;  // what New reads
    const char* countOf5;    // the word count of 5 words
  };
  const Case cases[] = {
      {"", "de_DE.UTF-8", "Neu", "5 W\xc3\xb6rter"},
      {"", "de_AT.UTF-8", "Neu", "5 W\xc3\xb6rter"},
      {"", "fr_FR.UTF-8", "Nouveau", "5 mots"},
      {"", "es_ES.UTF-8", "Nuevo", "5 palabras"},
      {"", "it_IT.UTF-8", "Nuovo", "5 parole"},
      {"", "pl_PL.UTF-8", "Nowa gra", "5 s\xc5\x82\xc3\xb3w"},
      {"pt:it", "de_DE.UTF-8", "Nuovo", "5 parole"},  // no Portuguese: the next one
      {"", "en_US.UTF-8", "New", "5 words"},
      {"en_GB:de", "de_DE.UTF-8", "New", "5 words"},  // English first stays English
      {"", "C.UTF-8", "New", "5 words"},
      {"", "pt_BR.UTF-8", "New", "5 words"},  // untranslated
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.lang);
    Install(c.language, c.lang);
    EXPECT_EQ(QCoreApplication::translate("Form1", "New"), QString::fromUtf8(c.newCaption));
    EXPECT_EQ(QCoreApplication::translate("Form1", "%n words", nullptr, 5),
              QString::fromUtf8(c.countOf5));
    TearDown();
    translator_ = nullptr;
  }
}

// The boxes' buttons are Qt's: its own catalogue of the language comes along, and goes with ours.
TEST_F(CatalogueTest, QtsOwnTextsFollowTheLanguage) {
  ASSERT_NE(Install("", "es_ES.UTF-8"), nullptr);
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "OK"), "Aceptar");
  TearDown();
  translator_ = nullptr;
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "OK"), "OK");
}

// Polish has three forms of the plural.
TEST_F(CatalogueTest, PolishCountsInItsThreeForms) {
  ASSERT_NE(Install("", "pl_PL.UTF-8"), nullptr);
  const std::pair<int, const char*> counts[] = {
      {1, "1 s\xc5\x82owo"},         {3, "3 s\xc5\x82owa"},   {5, "5 s\xc5\x82\xc3\xb3w"},
      {12, "12 s\xc5\x82\xc3\xb3w"}, {22, "22 s\xc5\x82owa"}, {1000, "1000 s\xc5\x82\xc3\xb3w"}};
  for (const auto& [count, text] : counts)
    EXPECT_EQ(QCoreApplication::translate("Form1", "%n words", nullptr, count),
              QString::fromUtf8(text));
}

// The logic's texts reach the box translated, numbers kept; a clue in a box is no text to
// translate and shows as it is.
TEST_F(CatalogueTest, BoxesShowTheLogicsTextsTranslated) {
  ASSERT_NE(Install("", "de_DE.UTF-8"), nullptr);
  EXPECT_EQ(ShownBoxText("Not enough words!"), QString::fromUtf8("Nicht genug W\xc3\xb6rter!"));
  EXPECT_EQ(ShownBoxCaption("File error"), "Dateifehler");
  EXPECT_EQ(ShownBoxText("Only the first 100 of the 250 dictionary files are listed."),
            QString::fromUtf8("Nur die ersten 100 der 250 W\xc3\xb6rterbuchdateien werden "
                              "aufgef\xc3\xbchrt."));
  EXPECT_EQ(ShownBoxText("nouns.dic"), "nouns.dic");
  EXPECT_EQ(ShownBoxText("k\xe4se - cheese"), QString::fromUtf8("k\xc3\xa4se - cheese"));
}

// The room of a label: up to the next control to its right on its line.
int RoomOfLabel(const ControlDesign& label, int lineHeight) {
  int room = 743 - label.Left;  // the window's client width
  for (const ControlDesign& other : Form1Controls) {
    if (other.Parent || &other == &label || other.Left <= label.Left) continue;
    const int otherHeight = other.Height ? other.Height : lineHeight;
    if (other.Top < label.Top + lineHeight && label.Top < other.Top + otherHeight)
      room = std::min(room, other.Left - label.Left);
  }
  return room;
}

// What a button of the width shows of its caption in the style's contents rectangle.
int ButtonRoom(const QFont& font, int width, int height) {
  QPushButton button;
  button.setFont(font);
  QStyleOptionButton option;
  option.initFrom(&button);
  option.rect = QRect(0, 0, width, height);
  return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
}

QString WithoutMnemonic(QString caption) { return caption.remove(QRegularExpression("&(?!&)")); }

// Each caption in the font its control has in the window, against the room the design gives it.
TEST_F(CatalogueTest, EveryCaptionFitsItsControlInEveryLanguage) {
  const ScratchDirectory folder;
  SetMessageBoxHandler([](const std::string&, const std::string&) {});
  const TForm1 window;
  SetMessageBoxHandler({});
  QStringList catalogues = QDir(VERBAMESH_TRANSLATIONS).entryList({"verbamesh_*.qm"});
  ASSERT_EQ(catalogues.size(), 5);
  catalogues << "";  // English, the captions as designed, meets the same rules
  for (const QString& file : catalogues) {
    SCOPED_TRACE(file.isEmpty() ? "English" : file.toStdString());
    QTranslator translator;
    ASSERT_TRUE(file.isEmpty() || translator.load(file, VERBAMESH_TRANSLATIONS));
    auto caption = [&](const char* context, const char* english, int n = -1) {
      if (file.isEmpty()) return QString(english).replace("%n", QString::number(n));
      QString text = translator.translate(context, english, nullptr, n);
      EXPECT_FALSE(text.isEmpty()) << english;
      return text;
    };
    for (const ControlDesign& control : Form1Controls) {
      if (!*control.Caption || std::string_view(control.Caption).starts_with("word")) continue;
      SCOPED_TRACE(control.Name);
      const auto* widget = window.findChild<QWidget*>(control.Name);
      ASSERT_NE(widget, nullptr);
      const QFontMetrics metrics(widget->font());
      const bool label = std::string_view(control.Name).starts_with("Label");
      const bool count = std::string_view(control.Name) == "Label1";
      const QString text =
          count ? caption("Form1", "%n words", 1000) : caption("Form1", control.Caption);
      const int width = metrics.horizontalAdvance(WithoutMnemonic(text));
      // A label ends at least two pixels before the control after it, so that the two never
      // read as one (the English ones keep three or more).
      constexpr int gap = 2;
      if (label)
        EXPECT_LE(metrics.horizontalAdvance(text.trimmed()) + gap,
                  RoomOfLabel(control, metrics.height()))
            << text.toStdString();
      else
        EXPECT_LE(width, ButtonRoom(widget->font(), control.Width, control.Height))
            << text.toStdString();
    }
    // The category dialog's buttons, as it places them, in its font.
    const QFont font = WindowFont().QtFont();
    const QFontMetrics metrics(font);
    const std::pair<const char*, int> dialogButtons[] = {{"&OK", 73}, {"&All", 75}, {"&None", 75}};
    for (const auto& [english, width] : dialogButtons)
      EXPECT_LE(metrics.horizontalAdvance(WithoutMnemonic(caption("Form2", english))),
                ButtonRoom(font, width, 25))
          << english;
  }
}

}  // namespace

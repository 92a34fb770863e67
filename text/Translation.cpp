// Choosing, loading and applying the window's translation.
#include "text/Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <cctype>

namespace {

// The language part of a locale name: "de_DE.UTF-8@euro" is de_DE.
QString LanguageOfLocale(const QString& locale) {
  // A name without the separator passes whole, so "de_DE@euro" is cut by the second call alone.
  return locale.section('.', 0, 0).section('@', 0, 0);
}

}  // namespace

QStringList WindowLanguages(const MessageEnvironment& environment) {
  // A variable that is set but empty counts as unset here, and the next one is asked.
  const QString messages = !environment.LcAll.isEmpty()        ? environment.LcAll
                           : !environment.LcMessages.isEmpty() ? environment.LcMessages
                                                               : environment.Lang;
  const QString locale = LanguageOfLocale(messages);
  // Compared after the cut, so "C.UTF-8" also means English.
  if (locale.isEmpty() || locale == "C" || locale == "POSIX") return {};
  QStringList languages;
  for (const QString& entry : environment.Language.split(':', Qt::SkipEmptyParts))
    languages << LanguageOfLocale(entry);
  // The locale comes last, as the fallback: LANGUAGE "de_AT:fr" with LANG "it_IT.UTF-8" gives
  // de_AT, fr, it_IT.
  languages << locale;
  return languages;
}

MessageEnvironment ProcessMessageEnvironment() {
  return {qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
          qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG")};
}

QStringList WindowTranslationFolders() {
  // The path comes from the application object, which must exist before this is called.
  const QString here = QCoreApplication::applicationDirPath();
  return {here + "/translations",
          here + "/" VERBAMESH_GAMEDIR_TO_PREFIX "/" VERBAMESH_INSTALL_DATA "/translations"};
}

QStringList PathProgramTranslationFolders() {
  const QString here = QCoreApplication::applicationDirPath();
  return {here + "/../app/translations",
          here + "/" VERBAMESH_BIN_TO_PREFIX "/" VERBAMESH_INSTALL_DATA "/translations"};
}

QTranslator* InstallWindowTranslation(QCoreApplication& application, const QStringList& folders) {
  for (const QString& language : WindowLanguages(ProcessMessageEnvironment())) {
    // English is the program's own language; "en_GB" must not fall to another catalogue.
    if (language == "en" || language.startsWith("en_")) return nullptr;
    // Folders are the inner loop, so a preferred language found in the last folder still wins over
    // a later language in the first.
    for (const QString& folder : folders) {
      auto* translator = new QTranslator(&application);
      // de_AT finds verbamesh_de_AT.qm, else verbamesh_de.qm.
      if (translator->load("verbamesh_" + language, QDir::cleanPath(folder))) {
        // Qt's own texts (the boxes' buttons) in the same language, where the system has them;
        // they go with the game's catalogue.
        auto* qt = new QTranslator(translator);
        if (qt->load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
          QCoreApplication::installTranslator(qt);
        // Qt asks the translator installed last first, so the game's texts come before Qt's own.
        QCoreApplication::installTranslator(translator);
        return translator;
      }
      delete translator;
    }
  }
  return nullptr;
}

// Each run of digits becomes a numbered marker, so one catalogue entry serves all values: "Row 12
// of 30" is looked up as "Row %1 of %2", and 12 and 30 are put back afterwards.
QString TranslatedMessage(const std::string& english, const QString& untranslated) {
  std::string pattern;
  QStringList numbers;
  for (std::size_t i = 0; i < english.size();) {
    // Bytes of a UTF-8 sequence can be negative as char, which isdigit does not accept; hence the
    // cast.
    if (std::isdigit(static_cast<unsigned char>(english[i]))) {
      const std::size_t start = i;
      while (i < english.size() && std::isdigit(static_cast<unsigned char>(english[i]))) ++i;
      numbers << QString::fromStdString(english.substr(start, i - start));
      pattern += "%" + std::to_string(numbers.size());
    } else {
      pattern += english[i++];
    }
  }
  if (numbers.size() > 9) return untranslated;
  const QString translated = QCoreApplication::translate("Messages", pattern.c_str());
  // translate() hands back its source text when it finds no entry, so an equal text is taken as
  // untranslated.
  if (translated == QString::fromUtf8(pattern)) return untranslated;
  QString text = translated;
  // Each arg() fills the lowest marker left, so the numbers land correctly even where a
  // translation puts %2 before %1.
  for (const QString& number : numbers) text = text.arg(number);
  return text;
}

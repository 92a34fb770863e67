// Definite and indefinite articles that stand before a noun in a vocabulary list.
#include "wordtool/Articles.h"

#include <array>
#include <initializer_list>

namespace {

struct LanguageArticles {
  const char* Language;                             // the language part of a locale
  std::initializer_list<const char16_t*> Articles;  // an article ending in ' joins the noun
};

const std::array<LanguageArticles, 5> Articles = {{
    {"de", {u"der", u"die", u"das"}},
    {"fr", {u"les", u"le", u"la", u"l'", u"l\u2019"}},
    {"es", {u"los", u"las", u"el", u"la"}},
    {"it", {u"gli", u"il", u"lo", u"la", u"le", u"i", u"l'", u"l\u2019"}},
    {"en", {u"the", u"an", u"a"}},
}};

// The answer after the article, or the answer itself when it does not start with it.
QString AfterArticle(const QString& answer, QStringView article) {
  if (!answer.startsWith(article, Qt::CaseInsensitive)) return answer;
  const bool joins = article.endsWith(u'\'') || article.endsWith(u'\u2019');
  const QString rest = answer.mid(article.size());
  if (joins) return rest.trimmed().isEmpty() ? answer : rest.trimmed();
  if (rest.isEmpty() || !rest[0].isSpace() || rest.trimmed().isEmpty()) return answer;
  return rest.trimmed();
}

}  // namespace

QString WithoutArticle(const QString& answer, const QString& locale) {
  const QString language = locale.section('_', 0, 0).section('-', 0, 0).toLower();
  for (const LanguageArticles& entry : Articles) {
    if (!language.isEmpty() && language != entry.Language) continue;
    for (const char16_t* article : entry.Articles) {
      QString rest = AfterArticle(answer, QStringView(article));
      if (rest != answer) return rest;
    }
  }
  return answer;
}

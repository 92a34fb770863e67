// The label that decodes its byte-string caption and fits its size to the text.
#include "ui/Label.h"

#include <QEvent>
#include <QFontMetrics>

#include "text/CodePages.h"

Label::Label(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setWordWrap(false);
  setTextFormat(Qt::PlainText);
  setContentsMargins(0, 0, 0, 0);
  setIndent(0);
}

void Label::SetCaption(const std::string& caption) { SetCaption(caption, FromClueBytes(caption)); }

void Label::SetCaption(const std::string& caption, const QString& shown) {
  caption_ = caption;
  setText(shown);
  FitText();
}

void Label::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) FitText();
}

// The width of the text and the height of the font, as the label's size.
void Label::FitText() {
  const QFontMetrics metrics(font());
  resize(metrics.horizontalAdvance(text()), metrics.ascent() + metrics.descent());
}

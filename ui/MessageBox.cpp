// The real box is a QMessageBox without icon; tests may route every box to a recorder.
#include "ui/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

#include "text/CodePages.h"
#include "text/Translation.h"

namespace {
MessageBoxHandler& Handler() {
  static MessageBoxHandler handler;
  return handler;
}
}  // namespace

QString ShownBoxText(const std::string& text) {
  QString whole = TranslatedMessage(text, FromClueBytes(text));
  if (whole != FromClueBytes(text) || text.find('\n') == std::string::npos) return whole;
  // A box that lists word pairs under a sentence (the duplicates beyond the twentieth)
  // translates its sentence, and its pairs stay as the word lists hold them.
  QStringList lines;
  std::size_t start = 0;
  for (std::size_t end = 0; end != std::string::npos; start = end + 1) {
    end = text.find('\n', start);
    const std::string line = text.substr(start, end == std::string::npos ? end : end - start);
    lines << TranslatedMessage(line, FromClueBytes(line));
  }
  return lines.join('\n');
}

QString ShownBoxCaption(const std::string& caption) {
  return TranslatedMessage(caption, FromSystemBytes(caption));
}

void SetMessageBoxHandler(MessageBoxHandler handler) { Handler() = std::move(handler); }

void ShowMessageBox(const std::string& text, const std::string& caption) {
  if (Handler()) {
    Handler()(text, caption);
    return;
  }
  QMessageBox box(QMessageBox::NoIcon, ShownBoxCaption(caption), ShownBoxText(text),
                  QMessageBox::Ok, QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);  // a file name or a word that looks like markup stays as it is
  box.exec();
}

void ShowMessage(const std::string& text) { ShowMessageBox(text, ApplicationTitle); }

void ShowException(const std::string& message) {
  if (Handler()) {
    Handler()(message, ApplicationTitle);
    return;
  }
  QMessageBox box(QMessageBox::Critical, ApplicationTitle, QString::fromLocal8Bit(message),
                  QMessageBox::Ok, QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

// The real box is a QMessageBox without icon; tests may route every box to a recorder.
#include "ui/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

#include "ui/CodePages.h"

namespace {
MessageBoxHandler& Handler() {
  static MessageBoxHandler handler;
  return handler;
}
}  // namespace

void SetMessageBoxHandler(MessageBoxHandler handler) { Handler() = std::move(handler); }

void ShowMessageBox(const std::string& text, const std::string& caption) {
  if (Handler()) {
    Handler()(text, caption);
    return;
  }
  QMessageBox box(QMessageBox::NoIcon, FromSystemBytes(caption), FromSystemBytes(text),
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

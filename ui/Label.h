// A label whose caption is a byte string, shown in the clue code page; it sizes itself to its
// text, growing to the right from its top-left corner.
#pragma once

#include <QLabel>
#include <string>

class Label : public QLabel {
  Q_OBJECT

 public:
  explicit Label(QWidget* parent = nullptr);

  void SetCaption(const std::string& caption);
  // The caption kept as given, the text shown instead (its translation).
  void SetCaption(const std::string& caption, const QString& shown);
  const std::string& Caption() const { return caption_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void FitText();

  std::string caption_;
};

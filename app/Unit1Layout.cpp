// The main window's controls as designed: positions, sizes, captions, fonts, visibility and tab
// order. Every control keeps its place relative to the window's top-left corner.
#include <QPalette>
#include <utility>

#include "app/Unit1.h"
#include "grid/Grid.h"
#include "ui/Colours.h"
#include "ui/Font.h"
#include "ui/MessageBox.h"

namespace {

constexpr int ClientWidth = 743;
constexpr int ClientHeight = 519;
constexpr int ItemHeight = 13;

QPushButton* MakeButton(QWidget* parent, const char* caption, int left, int top) {
  auto* button = new QPushButton(caption, parent);
  button->setGeometry(left, top, 75, 25);
  button->setAutoDefault(false);
  return button;
}

Label* MakeLabel(QWidget* parent, const char* caption, int left, int top) {
  auto* label = new Label(parent);
  label->move(left, top);
  label->SetCaption(caption);
  return label;
}

// "Arial", bold, 12 points, ANSI character set.
void SetClueLabelFont(Label* label) {
  label->setFont(CanvasFont("Arial", 12, Colours::WindowText, true, 0).QtFont());
}

void SetTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  widget->setPalette(palette);
}

}  // namespace

void TForm1::CreateControls() {
  setWindowTitle(ApplicationTitle);
  // A system menu and a minimise button, but no maximise button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  resize(ClientWidth, ClientHeight);
  setFont(WindowFont().QtFont());
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Colours::Face);
  palette.setColor(QPalette::Button, Colours::Face);
  palette.setColor(QPalette::WindowText, Colours::WindowText);
  setPalette(palette);

  PaintBox1 = new PaintSurface(this);
  PaintBox1->setGeometry(272, 8, 450, 450);
  PaintBox1->setFocusPolicy(Qt::NoFocus);
  PaintBox1->setMouseTracking(true);  // the hover labels follow the pointer without a button held
  PaintBox1->SetResetFont(WindowFont());
  PaintBox1->SetResetBrush(Colours::Face);

  Label1 = MakeLabel(this, "0 words", 144, 24);
  Label2 = MakeLabel(this, "Building", 16, 48);
  Label2->hide();
  Label3 = MakeLabel(this, "Horizontal: ", 16, 120);
  Label4 = MakeLabel(this, "Vertical:", 16, 144);
  Label5 = MakeLabel(this, "wordhoriz", 112, 120);
  Label6 = MakeLabel(this, "wordvert", 112, 144);
  for (Label* label : {Label3, Label4, Label5, Label6}) SetClueLabelFont(label);
  SetTextColour(Label3, Colours::Blue);
  SetTextColour(Label4, Colours::Blue);

  Panel1 = new Panel(this);
  Panel1->setGeometry(8, 472, 729, 41);
  Button8 = MakeButton(Panel1, "Check", 352, 8);

  ComboBox1 = new ComboBox(ItemHeight, this);
  ComboBox1->setGeometry(16, 480, 129, 21);
  for (const std::int32_t size : GridSizes) ComboBox1->addItem(QString("%1 x %1").arg(size));

  Button1 = MakeButton(this, "New", 160, 480);
  Button2 = MakeButton(this, "Exit", 648, 480);
  Button3 = MakeButton(this, "About", 560, 480);
  Button4 = MakeButton(this, "Solve", 272, 480);
  Button5 = MakeButton(this, "Select categories", 16, 16);
  Button5->resize(115, 25);

  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setGeometry(64, 48, 169, 16);
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setTextVisible(false);
  ProgressBar1->hide();

  Button6 = MakeButton(this, "Cancel", 160, 72);
  Button6->hide();

  ListBox1 = new SortedListBox(ItemHeight, this);
  ListBox1->setGeometry(16, 176, 217, 281);
  ListBox1->setFocusPolicy(Qt::ClickFocus);  // not a tab stop

  Button7 = MakeButton(this, "Help", 472, 480);

  const std::pair<QWidget*, const char*> names[] = {
      {PaintBox1, "PaintBox1"}, {Label1, "Label1"},   {Label2, "Label2"},       {Label3, "Label3"},
      {Label4, "Label4"},       {Label5, "Label5"},   {Label6, "Label6"},       {Panel1, "Panel1"},
      {Button8, "Button8"},     {ComboBox1, "ComboBox1"}, {Button1, "Button1"}, {Button2, "Button2"},
      {Button3, "Button3"},     {Button4, "Button4"}, {Button5, "Button5"},
      {ProgressBar1, "ProgressBar1"}, {Button6, "Button6"}, {ListBox1, "ListBox1"},
      {Button7, "Button7"}};
  for (const auto& [widget, name] : names) widget->setObjectName(name);
  setObjectName("Form1");

  // Tab order: ComboBox1, New, Exit, About, Solve, Select categories, (the progress bar), Cancel,
  // (the clue list), Help, then Check on the panel.
  QWidget* const order[] = {ComboBox1, Button1, Button2,  Button3, Button4, Button5,
                            ProgressBar1, Button6, ListBox1, Button7, Button8};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

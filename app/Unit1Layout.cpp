// The main window's controls as designed (their rows in Unit1Design.h), their fonts and colours.
// Every control keeps its place relative to the window's top-left corner.
#include <QCoreApplication>
#include <QPalette>
#include <algorithm>
#include <utility>
#include <vector>

#include "app/Unit1.h"
#include "app/Unit1Design.h"
#include "grid/Grid.h"
#include "ui/Colours.h"
#include "ui/Font.h"
#include "ui/MessageBox.h"

namespace {

constexpr int ItemHeight = 13;

QWidget* ParentOf(QWidget* window, const ControlDesign& design) {
  return design.Parent ? window->findChild<QWidget*>(design.Parent) : window;
}

// Creates the control on its parent and gives it its name, place, visibility and tab stop.
template <typename Control, typename... Arguments>
Control* Make(QWidget* window, const ControlDesign& design, Arguments&&... arguments) {
  auto* control = new Control(std::forward<Arguments>(arguments)..., ParentOf(window, design));
  control->setObjectName(design.Name);
  if (design.Width > 0)
    control->setGeometry(design.Left, design.Top, design.Width, design.Height);
  else
    control->move(design.Left, design.Top);
  if (!design.Visible) control->hide();
  // A control that Tab passes by keeps the focus a click gives it.
  if (!design.TabStop)
    control->setFocusPolicy(control->focusPolicy() & Qt::ClickFocus ? Qt::ClickFocus : Qt::NoFocus);
  return control;
}

QPushButton* MakeButton(QWidget* window, const ControlDesign& design) {
  auto* button =
      Make<QPushButton>(window, design, QCoreApplication::translate("Form1", design.Caption));
  button->setAutoDefault(false);
  return button;
}

Label* MakeLabel(QWidget* window, const ControlDesign& design) {
  auto* label = Make<Label>(window, design);
  label->SetCaption(design.Caption, QCoreApplication::translate("Form1", design.Caption));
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
  resize(Form1ClientWidth, Form1ClientHeight);
  setFont(WindowFont().QtFont());
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Colours::Face);
  palette.setColor(QPalette::Button, Colours::Face);
  palette.setColor(QPalette::WindowText, Colours::WindowText);
  setPalette(palette);

  PaintBox1 = Make<PaintSurface>(this, DesignOf("PaintBox1"));
  PaintBox1->setFocusPolicy(Qt::NoFocus);
  PaintBox1->setMouseTracking(true);  // the hover labels follow the pointer without a button held
  PaintBox1->SetResetFont(WindowFont());
  PaintBox1->SetResetBrush(Colours::Face);
  PaintBox1->setAccessibleName(tr("Crossword"));
  PaintBox1->setAccessibleDescription(
      tr("F6 moves here; the arrow keys move the cell cursor, Enter enters the horizontal word "
         "through it, Shift+Enter the vertical one"));

  Label1 = MakeLabel(this, DesignOf("Label1"));
  Label2 = MakeLabel(this, DesignOf("Label2"));
  Label3 = MakeLabel(this, DesignOf("Label3"));
  Label4 = MakeLabel(this, DesignOf("Label4"));
  Label5 = MakeLabel(this, DesignOf("Label5"));
  Label6 = MakeLabel(this, DesignOf("Label6"));
  for (Label* label : {Label3, Label4, Label5, Label6}) SetClueLabelFont(label);
  SetTextColour(Label3, Colours::Blue);
  SetTextColour(Label4, Colours::Blue);

  Panel1 = Make<Panel>(this, DesignOf("Panel1"));
  Button8 = MakeButton(this, DesignOf("Button8"));

  ComboBox1 = Make<ComboBox>(this, DesignOf("ComboBox1"), ItemHeight);
  for (const std::int32_t size : GridSizes) ComboBox1->addItem(QString("%1 x %1").arg(size));
  ComboBox1->setAccessibleName(tr("Grid size"));

  Button1 = MakeButton(this, DesignOf("Button1"));
  Button2 = MakeButton(this, DesignOf("Button2"));
  Button3 = MakeButton(this, DesignOf("Button3"));
  Button4 = MakeButton(this, DesignOf("Button4"));
  Button5 = MakeButton(this, DesignOf("Button5"));

  ProgressBar1 = Make<QProgressBar>(this, DesignOf("ProgressBar1"));
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setTextVisible(false);

  Button6 = MakeButton(this, DesignOf("Button6"));
  ListBox1 = Make<SortedListBox>(this, DesignOf("ListBox1"), ItemHeight);
  ListBox1->setAccessibleName(tr("Clues"));
  Button7 = MakeButton(this, DesignOf("Button7"));
  setObjectName("Form1");

  // The tab order: every control that has a place in it, by its place.
  std::vector<const ControlDesign*> tabOrder;
  for (const ControlDesign& design : Form1Controls)
    if (design.TabOrder >= 0) tabOrder.push_back(&design);
  std::sort(tabOrder.begin(), tabOrder.end(), [](const ControlDesign* a, const ControlDesign* b) {
    return a->TabOrder < b->TabOrder;
  });
  for (std::size_t i = 1; i < tabOrder.size(); ++i)
    setTabOrder(findChild<QWidget*>(tabOrder[i - 1]->Name), findChild<QWidget*>(tabOrder[i]->Name));
}

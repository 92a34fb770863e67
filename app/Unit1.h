// The main window: the grid, the clue list, the word count, the size chooser and the commands.
#pragma once

#include <QElapsedTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <string>

#include "app/GridGeometry.h"
#include "app/HeldClues.h"
#include "grid/BuildWindow.h"
#include "play/EntryWindow.h"
#include "ui/ComboBox.h"
#include "ui/KeyPreview.h"
#include "ui/Label.h"
#include "ui/LastInput.h"
#include "ui/PaintSurface.h"
#include "ui/Panel.h"
#include "ui/SortedListBox.h"
#include "words/WordLoading.h"

class TForm1 : public QWidget, public BuildWindow, public WordListWindow, public EntryWindow {
  Q_OBJECT

 public:
  // Creates the controls as designed, then runs the start-up sequence FormCreate.
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // The controls, under their designer names, in the order of their creation (Unit1Design.h).
  PaintSurface* PaintBox1;
  Label* Label1;
  Label* Label2;
  Label* Label3;
  Label* Label4;
  Label* Label5;
  Label* Label6;
  Panel* Panel1;
  QPushButton* Button8;
  ComboBox* ComboBox1;
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button3;
  QPushButton* Button4;
  QPushButton* Button5;
  QProgressBar* ProgressBar1;
  QPushButton* Button6;
  SortedListBox* ListBox1;
  QPushButton* Button7;

  // Start-up and the window's own commands.
  void FormCreate();
  void FormClose();
  void FormKeyDown(std::uint16_t key, bool shift);
  void ComboBox1Change();
  void Button1Click();  // New
  void Button6Click();  // Cancel
  void Button2Click();  // Exit
  void Button3Click();  // About
  void Button7Click();  // Help
  void Button5Click();  // Select categories

  // Solving: Check marks the wrong letters on the screen, Solve reveals the solution.
  void Button8Click();  // Check
  void Button4Click();  // Solve

  // The pointer over the grid and the clue list: hover shows the clues, a press or a double click
  // on a clue enters a word.
  void PaintBox1MouseMove(std::int32_t x, std::int32_t y);
  void PaintBox1MouseDown(MouseButton button, std::int32_t x, std::int32_t y);
  void ListBox1DblClick();

  // Keyboard play on the grid: F6 gives the grid the focus, the arrow keys move its cell cursor,
  // Enter enters the horizontal word through the cursor cell and Shift+Enter the vertical one,
  // as a left or right press on that cell does. True when the grid used the key.
  bool PaintBox1KeyDown(std::uint16_t key, bool shift);
  CellPosition GridCursor() const { return gridCursor_; }
  // The cell cursor shows while the grid has the focus and the player uses the keyboard.
  bool GridCursorShown() const;

  // Drawing the grid: the whole picture through GridBitmap, or one cell straight onto the screen.
  void PaintBox1Paint();
  void DrawCell(std::int32_t x, std::int32_t y, int highlight) override;

  void SetKeyPreview(bool on) { keyPreview_.SetEnabled(on); }
  bool KeyPreviewOn() const { return keyPreview_.Enabled(); }

  // What the generator needs of the window.
  void ShowMessage(const std::string& text) override;
  void SetProgressMax(int value) override;
  void SetProgressPosition(int value) override;
  void SetProgressVisible(bool visible) override;
  void SetCancelVisible(bool visible) override;
  void RepaintCancel() override;
  void FocusCancel() override;
  void SetBuildingVisible(bool visible) override;
  void RepaintBuilding() override;
  void ClearClues() override;
  void AddClue(const std::string& clue) override;
  // The clues of the crossword built or being built; the list shows them from the build's next
  // frame on.
  int ClueCount() const { return heldClues_.CountWith(*ListBox1); }
  // Runs Qt's event processing, at most once a millisecond.
  void ProcessMessages() override;

  // What the word loading needs of the window.
  void MessageBox(const std::string& text, const std::string& caption) override;
  void SetWordCountCaption(const std::string& text) override;

  // What entry mode needs of the window besides DrawCell and ShowMessage.
  void SetControlEnabled(EntryControl control, bool enabled) override;
  // Handles the pending messages, sleeping until at least one arrives.
  void WaitForMessages() override;
  bool WindowClosed() override { return closed_; }
  // What assistive tools are told of an entry.
  void EntryBegan(std::int32_t x, std::int32_t y, std::int32_t length, std::int32_t direction,
                  std::int32_t cursorX, std::int32_t cursorY) override;
  void EntryEnded() override;

 signals:
  // The clues were cleared: when a build starts, at each of its restarts, and when it is cancelled.
  void CluesCleared();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void CreateControls();
  void ConnectHandlers();
  // Keeps the clue list and the progress bar as they stand while a build changes them.
  void HoldBuildScreen(bool hold);
  void ShowBuildScreen(bool show);
  // A press on the cell of this column and row, with the word found by the label of the button.
  void EnterLabelledWords(MouseButton button, std::int32_t column, std::int32_t row);
  // The hover labels for the cell, or empty for none.
  void ShowCluesOf(std::optional<CellPosition> cell);
  // The focus goes where the next command is: the grid on a built crossword, else New.
  void FocusAfterNew();
  void FocusGrid(bool showCursor);
  void PlaceGridCursor(CellPosition cell);

  KeyPreview keyPreview_;
  QElapsedTimer sinceLastPump_;
  // Reading the clock costs more than a generator attempt, and a millisecond holds thousands of
  // attempts: the clock is read at every PumpClockEvery-th pump only.
  static constexpr int PumpClockEvery = 16;
  int pumpsUnclocked_ = 0;
  // How often a long build shows the clue list and the progress bar, in milliseconds: a frame.
  static constexpr qint64 BuildFrame = 16;
  bool buildScreenHeld_ = false;
  // The bar's value and the clues while the build screen is held, shown when it is shown.
  std::optional<int> heldProgress_;
  HeldClues heldClues_;
  QElapsedTimer sinceBuildFrame_;
  // A size chosen during a build; it takes effect when the build ends.
  std::optional<std::int32_t> deferredGridSize_;
  bool centred_ = false;
  // Set by FormClose; an entry still waiting then ends without drawing.
  bool closed_ = false;
  LastInput lastInput_;
  CellPosition gridCursor_{0, 0};
  bool gridCursorShown_ = false;
};

// The one main window of the program.
extern TForm1* Form1;

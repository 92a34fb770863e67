// EnterWord: locks the commands, highlights the word and feeds it keys until Enter or Esc.
#include "play/EntryMode.h"

#include "grid/Grid.h"
#include "play/EntryStep.h"
#include "play/SolvingState.h"

namespace {

void SetLockedControlsEnabled(EntryWindow& window, bool enabled) {
  for (const LockedControl& locked : LockedControls)
    window.SetControlEnabled(locked.Control, enabled);
}

void Leave(EntryWindow& window) {
  Entering = 0;
  SetLockedControlsEnabled(window, true);
}

// Pumps until a key is in the slot. False when the window was closed meanwhile.
bool WaitForKey(EntryWindow& window) {
  do {
    window.WaitForMessages();
    if (window.WindowClosed()) return false;
  } while (!KeyReady);
  return true;
}

}  // namespace

void EnterWord(EntryWindow& window, std::int32_t x, std::int32_t y, std::int32_t length,
               std::int32_t direction, std::int32_t offset) {
  // A handler that runs inside our own pump, or a caller that goes on after the window was closed
  // in an earlier entry, starts nothing.
  if (Entering || window.WindowClosed()) return;
  Entering = 1;
  SetLockedControlsEnabled(window, false);

  std::optional<EntryState> state = BeginEntry(x, y, length, direction, offset);
  if (state) {
    for (const CellRedraw& cell : WordRedraws(*state))
      window.DrawCell(cell.X, cell.Y, cell.Highlight);
    const bool vertical = state->Direction == Vertical;
    window.EntryBegan(state->X, state->Y, state->Length, state->Direction,
                      vertical ? state->X : state->Cursor, vertical ? state->Cursor : state->Y);

    // A key translated before entry mode began is not for this word.
    LastKey = 0;
    KeyReady = 0;
    for (;;) {
      if (!WaitForKey(window)) {
        // The grid bitmap is gone with the window: leave without drawing or congratulating.
        Leave(window);
        return;
      }
      const EntryOutcome outcome = StepEntry(*state, LastKey, Grid);
      for (const CellRedraw& cell : outcome.Redraws)
        window.DrawCell(cell.X, cell.Y, cell.Highlight);
      if (outcome.Ended) break;
      *state = outcome.State;
      KeyReady = 0;
    }
  }

  Leave(window);
  if (state) window.EntryEnded();
  CheckCompleted(window);
}

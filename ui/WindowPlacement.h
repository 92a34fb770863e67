// Where a top-level window opens: in the middle of the screen.
#pragma once

class QWidget;

// Centres the window's frame on the free area of its parent's screen (its own when it has no
// parent), so that neither window opens under a panel of the desktop.
void CentreOnScreen(QWidget& window);

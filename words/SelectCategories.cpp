// The Select categories command.
#include "words/SelectCategories.h"

#include "words/Unit2.h"
#include "words/WordLoading.h"

void SelectCategories(TForm2& dialog, WordListWindow& window) {
  dialog.exec();  // how it closed does not matter: only OK changes Categories
  ReloadCategories(window);
}

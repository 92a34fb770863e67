// Modal message boxes with one OK button and no icon, replaceable by tests.
#pragma once

#include <functional>
#include <string>

// The application's title, the caption of ShowMessage.
inline constexpr const char* ApplicationTitle = "Verbamesh";

class QString;

// The text a box shows for the byte-string text: its translation, else the bytes in the clue code
// page (the duplicate report shows clues); and the caption, translated or in the system's page.
QString ShownBoxText(const std::string& text);
QString ShownBoxCaption(const std::string& caption);

// Shows a box with the byte-string text and caption and returns when the player presses OK.
void ShowMessageBox(const std::string& text, const std::string& caption);
// A box with the application's title as caption.
void ShowMessage(const std::string& text);

// The box for an exception that reached the application: the title as caption, a stop icon.
void ShowException(const std::string& message);

// Tests put a recorder in place of the real box; an empty function brings the real one back.
using MessageBoxHandler = std::function<void(const std::string& text, const std::string& caption)>;
void SetMessageBoxHandler(MessageBoxHandler handler);

#pragma once
// What the kit exchanges with other programs besides its dialogs: files
// dropped on a form and the clipboard's text. Call on the GUI thread.
#include <string>
#include <vector>

namespace kit {

// Lets files dragged from other programs be dropped on the form (on any of
// its controls). A drop delivers event 103 (EvFilesDropped) to the form's
// control 0 with the number of files as the value; during and after it,
// droppedFiles() gives their native paths joined by "|". Only local files
// count; a drop of anything else is refused.
void formAcceptFiles(const std::string& form, bool on);
bool formAcceptsFiles(const std::string& form);
// The files of the last drop, "|"-joined ("" before any drop).
std::string droppedFiles();

// The clipboard's text (the program's single-byte text).
void clipboardSetText(const std::string& text);
std::string clipboardText();

} // namespace kit

namespace kit::test {

// Drops the files on the form as the user would: nothing happens (false)
// when the form does not exist or does not accept files.
bool dropFiles(const std::string& form, const std::vector<std::string>& nativePaths);

} // namespace kit::test

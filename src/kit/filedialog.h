#pragma once
// The kit's file-open dialog. The filter is the program's text of pairs
// "description|pattern" joined by "|" ("PNG Files|*.png|All Files|*.*"); a
// pattern may hold several masks separated by ";". Texts are the program's
// single-byte texts (Windows-1252). The answer is the chosen file as a
// native path, "" when the user cancels.
//
// In the kit's scripted mode (kit::test::setScriptedBoxes, msgbox.h) no
// dialog is shown: each dialog takes the next scripted answer ("" when none
// is left, as a cancel) and is recorded, so that a test can act as the user.
#include <string>
#include <vector>

namespace kit {

// Owned by the named form (empty: none). Call on the GUI thread; from a
// worker thread the dialog waits its turn on the GUI thread.
std::string fileOpenDialog(const std::string& ownerForm, const std::string& title, const std::string& filter,
                           const std::string& startFolder = "");

// The file-save dialog: the same filter and answer; the suggested name is
// filled in. A chosen file that exists is confirmed by the dialog itself.
std::string fileSaveDialog(const std::string& ownerForm, const std::string& title, const std::string& filter,
                           const std::string& startFolder = "", const std::string& suggestedName = "");

// The Qt name filter of a program filter text ("PNG Files (*.png)"), one
// entry per pair, for tests of the conversion.
std::vector<std::string> fileDialogFilters(const std::string& filter);

} // namespace kit

namespace kit::test {

// The answer of the next file dialog, open or save (a native path, or "" for a cancel).
void scriptFileDialog(const std::string& answer);

struct RecordedFileDialog {
    std::string ownerForm;
    std::string title;
    std::string filter;
    std::string answer;
    bool save = false; // a file-save dialog
};
// The dialogs shown since the last take, and takes them off the record.
std::vector<RecordedFileDialog> takeRecordedFileDialogs();
// Forgets the answers not yet taken and the record.
void clearScriptedFileDialogs();

} // namespace kit::test

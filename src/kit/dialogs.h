#pragma once
// The kit's input box and font dialog (the file dialogs are in filedialog.h).
// Texts are the program's single-byte texts (Windows-1252).
//
// In the kit's scripted mode (kit::test::setScriptedBoxes, msgbox.h) nothing
// is shown: each dialog takes the next scripted answer (a cancel when none is
// left) and is recorded, so that a test acts as the user.
#include <string>
#include <vector>

namespace kit {

// Asks for one line of text. Masked: the typed characters are hidden (for
// secrets). A cancel gives the empty text. Owned by the named form (empty:
// none). From a worker thread the box waits its turn on the GUI thread.
std::string inputBox(const std::string& ownerForm, const std::string& prompt, const std::string& title,
                     const std::string& defaultText = "", bool masked = false);

struct FontChoice {
    std::string face;
    double points = 0;
    bool bold = false;
    bool italic = false;
};
// Lets the user choose a font, starting from the one given. False on a cancel
// (the choice is then left as it was).
bool fontDialog(const std::string& ownerForm, const std::string& title, FontChoice& choice);

} // namespace kit

namespace kit::test {

// The answer of the next input box; cancel = the user presses Cancel.
void scriptInputBox(const std::string& answer, bool cancel = false);
struct RecordedInputBox {
    std::string ownerForm;
    std::string prompt;
    std::string title;
    std::string defaultText;
    bool masked = false;
    std::string answer;
    bool cancelled = false;
};
std::vector<RecordedInputBox> takeRecordedInputBoxes();

// The answer of the next font dialog; a cancel when cancel is set.
void scriptFontDialog(const FontChoice& answer, bool cancel = false);
struct RecordedFontDialog {
    std::string ownerForm;
    std::string title;
    FontChoice offered;
    bool cancelled = false;
};
std::vector<RecordedFontDialog> takeRecordedFontDialogs();

// Forgets the answers not yet taken and the records of both dialogs.
void clearScriptedDialogs();

} // namespace kit::test

#pragma once
// Message boxes of the kit. Texts are the program's single-byte texts
// (Windows-1252); the kit turns them into Unicode only for the screen.
//
// The text may carry the kit's markers: "{!}" marks a failure (warning icon),
// "{i}" information, "{?}" a question, "{S}" a stop (critical icon), "{OK}"
// selects the OK button; none of them is shown. Buttons are given as
// captions joined by "|" ("Rollover|Champs|Cancel"); an empty text means a
// single OK button. The result is the caption chosen, or ""
// when the owner put the box away without choosing one (Escape, its close
// box, the window manager's close): every box can be put away so, and its
// caller takes "" as the answer that changes nothing.
#include <functional>
#include <string>
#include <vector>

namespace kit {

// The extended box: owned by the named form (empty: none).
std::string msgBox(const std::string& parentForm, const std::string& title, const std::string& text,
                   const std::string& buttons = "");
// The extended box showing a picture file in place of the icon (an empty or
// unreadable file: the text's icon, if any).
std::string msgBoxPicture(const std::string& parentForm, const std::string& title, const std::string& text,
                          const std::string& buttons, const std::string& pictureFile);
// The plain box: no parent window.
std::string msgBoxPlain(const std::string& title, const std::string& text, const std::string& buttons = "");

// The text with the kit's markers removed, as it is shown.
std::string msgBoxShownText(const std::string& text);

} // namespace kit

namespace kit::test {

// In scripted mode no box is shown: each box takes the next scripted answer
// and is recorded. A box with no answer left fails the running test with the
// box's text and answers with its first button.
void setScriptedBoxes(bool on);
bool scriptedBoxes();
void scriptAnswer(const std::string& caption);
void clearScriptedAnswers();

struct RecordedBox {
    std::string parentForm;
    std::string title;
    std::string text;
    std::string buttons;
    std::string answer;
    std::string picture; // the picture file shown in place of the icon
};
std::vector<RecordedBox> recordedBoxes();
std::vector<RecordedBox> takeRecordedBoxes();

// Called when a box arrives with no scripted answer (tests set a handler that
// fails the running test); the default handler prints the box to stderr.
using UnscriptedHandler = void (*)(const RecordedBox&);
void setUnscriptedHandler(UnscriptedHandler h);

// With boxes shown (scripted mode off): runs `act` once, from within the wait
// of the next box shown, as soon as the box holds the keyboard; the act plays
// the owner's hand on it (pressKeyInWaitingBox, windowManagerCloseWaitingBox
// of testdriver.h). GUI thread only.
void whenBoxWaits(std::function<void()> act);

} // namespace kit::test

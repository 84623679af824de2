#pragma once
// The owner's notebook on the Manager's Desk page of the dashboard: "Desk
// Notes", one text kept from one run to the next in the data folder's
// "my_notebook.rtf" (the text's bytes exactly, nothing added), and its font
// in the registry value notebookInfo ("name|size|style|colour").
#include <string>

// The notebook file (a program path text under the data folder).
std::string notebookFile();

// The file's whole content, "" when it is missing or unreadable.
std::string notebookRead();
// Writes the text as the file's whole content through a temporary file that
// replaces the old one only once it is complete: a failed save keeps the
// previous notes. False when the save failed.
bool notebookWrite(const std::string& text);

struct NotebookFont {
    std::string name = "Arial";
    double size = 11;
    std::string style = "BV";
    long colour = 600;
};
// notebookInfo split into its four fields, the defaults when it is missing or empty.
NotebookFont notebookFontRead();
void notebookFontWrite(const NotebookFont& font);
// Text box 190: the font as the owner reads it: name, its style in words,
// size ("Arial Bold, 11 pt").
std::string notebookFontText(const NotebookFont& font);

// Cut: the E - S characters after the first S go to the clipboard; the
// notebook keeps the first S and the last L - E characters. Positions are
// clamped to the text and S to at most E.
struct NotebookCut {
    std::string clip;
    std::string rest;
};
NotebookCut notebookCutText(const std::string& text, long start, long end);
// Paste: the first S characters, the clipboard text, the last L - E characters.
std::string notebookPasteText(const std::string& text, long start, long end, const std::string& clip);

// The kit font letters of a font dialog's choice: "B" bold, "I" italic.
std::string notebookStyleLetters(bool bold, bool italic);

// notebookSetText(mode, text): the whole content of control 230.
void notebookSetText(int mode, const std::string& text);
// Dashboard start: the text and the font.
void notebookLoad();
// Save (button 170 and the dashboard's closing). A failed save is reported.
bool notebookSave();
// Control handlers.
void notebookSaveClick(int& cid, int& cmsg, int& cval, int& cancel);
void notebookErase(int& cid, int& cmsg, int& cval, int& cancel);
void notebookCut(int& cid, int& cmsg, int& cval, int& cancel);
void notebookPaste(int& cid, int& cmsg, int& cval, int& cancel);
void notebookChooseFont(int& cid, int& cmsg, int& cval, int& cancel);
void notebookEvents(int& cid, int& cmsg, int& cval, int& cancel);

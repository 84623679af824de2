#pragma once
// Texts of a few controls that the league office keeps on the server (table
// `language`, one row per window and control).
#include <string>

// The text of the control ("Form1", "Text4") from the server, with its line
// breaks restored; the empty text when the server has none or cannot be
// reached (the caller keeps its own text then).
std::string setLanguage(const std::string& formName, const std::string& controlName);

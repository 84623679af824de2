#pragma once
// The Almanac page of the dashboard (FORM23 page 7): the symbol legend of
// the small pictures the program's lists use, and the glossary of the
// abbreviations. Both lists are filled once, when the dashboard is designed.
#include <string>
#include <vector>

// The explanation of picture j (0 to 57) of image list 1; "" for a blank picture.
std::string symbolExplanation(int picture);

struct GlossaryRow {
    std::string abbreviation;
    std::vector<std::string> senses; // the meaning split at ":"
};
// The glossary rows: entries 1 up to the first empty one of gGlossary, at most 400.
std::vector<GlossaryRow> glossaryRows();

void symbolsFill();
// The two lists' text columns fitted to the lists' widths (the window sized).
void almanacFitTextColumns();
void glossaryFill();
// List views 300 and 290.
void symbolsEvents(int& cid, int& cmsg, int& cval, int& cancel);
void glossaryEvents(int& cid, int& cmsg, int& cval, int& cancel);

#pragma once
// The date page FORM12: a strip of seven day cards of the loaded league's
// sim-event calendar (gSimCalendar rows gCalFirstRow to gCalFirstRow + 6),
// each a date header and the day's events. It is the page of the dashboard's
// pager 125, which scrolls it; a posted event (410) to control 0 refills it.
#include <string>

void FORM12_Display(const std::string& parentForm, int pager);
void FORM12_Design();
void FORM12_Events(int& cid, int& cmsg, int& cval, int& cancel);
void Form12_FormEvents(int& cid, int& cmsg, int& cval, int& cancel);

// The fill: rewrites rows gCalFirstRow to gCalLastRow of gSimCalendar in
// place and sets the event label of each non-empty row of offset 0 to 6 to
// field 3, two blanks and field 4.
void Form12_Fill();
// The event label and the date header of a card (offset 0 to 6).
int form12EventLabel(int offset);
int form12DateLabel(int offset);
// The header of a card: field 1, ", " and field 2 of its row.
std::string form12DateText(int offset);
// Repaints the seven date headers.
void Form12_DateLabelDraw();

#pragma once
// The date page FORM12: a strip of seven day cards of the loaded league's
// sim-event calendar (gSimCalendar rows gCalFirstRow to gCalFirstRow + 6),
// each a date header and the day's events. It is the page of the dashboard's
// date pager, which scrolls it; postDateStripRefill refills it.
#include <string>

#include "windows/portal/date_strip_controls.h"

void FORM12_Display(const std::string& parentForm, int pager);

// Posts the refill (event 410, value -1, to the form): rows gCalFirstRow to
// gCalLastRow are rewritten in place and each non-empty row of offset 0 to 6
// sets its card's event label to field 3, two blanks and field 4.
void postDateStripRefill();

// The header of a card (offset 0 to 6): field 1, ", " and field 2 of its row.
std::string form12DateText(int offset);

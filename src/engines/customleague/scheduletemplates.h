#pragma once
// The schedule templates a custom league is played on: one table for the
// 16-team league and one for the 24-team league, each row a display name, the
// schedule file, a description, its sort key and its number of divisions.
// The designer fills its two schedule boxes from them, shows a template's
// description as the box's tooltip, and a design file names its schedules by
// display name.
#include <string>

// One access routine over the two tables. `teams` picks the table (16 or 24;
// any other value gives ""), `divisions` filters the rows (0 all, 2 or 4 only
// those rows) and `position` counts the filtered rows from 1 in table order.
// `mode`, without regard to case:
//   "P" ""  (the designer adds scheduleTemplateItems to its box)
//   "N" the number of filtered rows
//   "X" the position of the first row whose display name equals `name`
//       (both trimmed, without regard to case), "" when none
//   "L" / "F" / "D" the display name / schedule file / description at
//       `position`, "" outside the filtered rows
//   anything else ""
std::string scheduleTemplates(int teams, int position, const std::string& mode, const std::string& name,
                              int divisions);

// The display names of the filtered rows joined by "|" (the items of a
// schedule box); "" for a table that does not exist.
std::string scheduleTemplateItems(int teams, int divisions);

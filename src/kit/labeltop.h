#pragma once
// Where a label's text sits in its box. A label's text starts at its left
// edge, centred in its height, unless the window places it otherwise: at the
// top (the caption of a panel that the label also paints) or centred both
// ways (a title or a status line across a window).
#include <string>

namespace kit {

void labelTextAtTop(const std::string& form, int id);
void labelTextCentred(const std::string& form, int id);

} // namespace kit

#pragma once
// A label's text at the top of its box, as the caption of a panel that the
// label also paints (a label's text is otherwise centred in its height).
#include <string>

namespace kit {

void labelTextAtTop(const std::string& form, int id);

} // namespace kit

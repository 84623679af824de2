#include "frame/errortrap.h"

#include "frame/message.h"
#include "platform/textvalue.h"

std::string trappedErrorText(int number, std::string_view routine, std::string_view tail)
{
    std::string text = "Error " + numText(number) + " in ";
    text.append(routine);
    text += "()";
    text.append(tail);
    return text;
}

void showTrappedText(const std::string& text, int kind) { showMessage(text, kind); }

void reportTrappedError(int number, std::string_view routine, std::string_view tail, int kind)
{
    showMessage(trappedErrorText(number, routine, tail), kind);
}

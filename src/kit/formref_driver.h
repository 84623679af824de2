#pragma once
// The kit's test driver over typed controls (formref.h): what a user does to a
// window, named by the window's control enum.
#include <string>

#include "kit/formref.h"
#include "kit/testdriver.h"

// The test driver over typed controls: what a user does to a window.
namespace kit::test {

template <class C>
bool click(const FormRef<C>& f, C c) { return click(f.name(), FormRef<C>::id(c)); }
template <class C>
bool chooseItem(const FormRef<C>& f, C c, int index) { return chooseItem(f.name(), FormRef<C>::id(c), index); }
template <class C>
bool typeText(const FormRef<C>& f, C c, const std::string& text)
{
    return typeText(f.name(), FormRef<C>::id(c), text);
}
template <class C>
bool pressKey(const FormRef<C>& f, C c, int key, int modifiers = 0)
{
    return pressKey(f.name(), FormRef<C>::id(c), key, modifiers);
}
template <class C>
bool moveSlider(const FormRef<C>& f, C c, int value) { return moveSlider(f.name(), FormRef<C>::id(c), value); }
template <class C>
int sendEvent(const FormRef<C>& f, C c, int event, int value)
{
    return sendEvent(f.name(), FormRef<C>::id(c), event, value);
}
template <class C>
std::string hoverTooltip(const FormRef<C>& f, C c) { return hoverTooltip(f.name(), FormRef<C>::id(c)); }

} // namespace kit::test

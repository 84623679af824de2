#pragma once
// The controls of the attachment viewer FORM20, named once.
enum class Form20 : int {
    Canvas = 100, // the picture, resized with the window
};

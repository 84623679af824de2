#pragma once
// The controls of the unlock window FORM26, named once.
enum class Form26 : int {
    Code = 100,        // the unlock code
    CodeCaption = 105,
    Apply = 110,       // APPLY
    Note = 115,
    LockPicture = 120,
};

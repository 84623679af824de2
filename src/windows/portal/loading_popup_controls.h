#pragma once
// The loading pop-up FORM11: its controls, named once, its typed reference
// and its descriptor for the window dispatch table.
#include "frame/dispatch.h"
#include "kit/formref.h"

enum class LoadingPopupControl : int {
    LifeTimer = 3, // closes the pop-up when its life is over
    Text = 100,    // "Loading . . ."
};

inline constexpr kit::FormRef<LoadingPopupControl> kLoadingPopup{"FORM11"};

// Name, design, events and display of FORM11.
WindowRoute loadingPopupWindow();

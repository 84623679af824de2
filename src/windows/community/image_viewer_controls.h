#pragma once
// The controls of the attachment viewer FORM20, named once,
// with its typed reference and its descriptor.
#include "kit/formref.h"

struct WindowRoute;

enum class ImageViewerControl : int {
    Canvas = 100, // the picture, resized with the window
};

inline constexpr kit::FormRef<ImageViewerControl> kImageViewer{"FORM20"};

// The window's row of the dispatch table.
WindowRoute imageViewerWindow();

// Found first on the render layer's include path: any Qt Widgets header pulls this file in.
#error "The render layer draws with Qt Gui only; Qt Widgets belongs to the ui layer."

#pragma once
// Where each control goes on the screen, in its container's pixels at the screen's DPI.

#include "forms/control.h"
#include "forms/controls.h"
#include "forms/text_measure.h"

namespace forms {

// The design scaled to the DPI.
Bounds ScaledBounds(const Control& control, int dpi);

// Text widths do not scale exactly with the DPI, and a label cut short would wrap the rest of
// its text out of view: a label has its designed size, grown where its text needs more (a
// right-aligned one grows to the left, staying flush with what it labels). Once its text was
// changed it has the size of its text.
Bounds LabelBounds(const Label& label, int dpi, TextMeasure& measure);

// Blanks do not widen in step with the DPI (each is a whole number of pixels), so an edit
// placed on the blank start of an option's caption, scaled alone, would cover the caption's
// first word on a larger screen: it is kept short of the words.
Bounds EditBounds(const Edit& edit, int dpi, TextMeasure& measure);

}  // namespace forms

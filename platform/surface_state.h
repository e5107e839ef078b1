// The surface's drawing state, shared by the files of the surface.
#pragma once

namespace platform {

extern int DrawColour;  // lines, pixels and text
extern int FillColour;  // bars

void ResetSurface();    // cleared, colours white, the default text style
void ResetTextStyle();  // the 8 x 8 font at size 1, left and top aligned

}  // namespace platform

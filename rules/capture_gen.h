// Captures and promotions only, found through the piece sets: the list GenerateMoves(0) makes,
// in its order, without castling. The piece sets must be current.
#pragma once

namespace rules {

void GenerateCaptures();  // into the MoveStack at Ply, as GenerateMoves does; the Score left 0
void AppendCaptures();    // the same list put after the one at Ply, extending it

}  // namespace rules

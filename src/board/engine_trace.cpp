// The point-mark helpers of the trace seam.
#include "board/engine_trace.h"

namespace go {

// Marks the point of a packed point.
void MarkPacked(EngineTrace& t, const PackedPoint& p, const std::string& text, int colour) {
    int16_t x, y;
    UnpackPoint(p, x, y);
    t.MarkPoint(x, y, text, colour);
}

// Shows the point of a packed point again; a pass or no point shows nothing.
void UnmarkPacked(EngineTrace& t, const PackedPoint& p) {
    int16_t x, y;
    UnpackPoint(p, x, y);
    if (OnBoard(x, y)) t.UnmarkPoint(x, y);
}

} // namespace go

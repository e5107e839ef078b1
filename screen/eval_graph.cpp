/*
 * Repaints the whole graph on each call: background, bars, middle line, then the marker, each over
 * the one before. Scale holds the geometry worked out once per call, and Left maps a position to
 * its first pixel column for bars and marker alike.
 */
#include "screen/eval_graph.h"

#include <algorithm>

#include "platform/surface.h"
#include "screen/panels.h"

namespace screen {

namespace {

inline constexpr int AdvantageColour[2] = {platform::Black, platform::White};  // by white ahead
inline constexpr int MiddleColour = platform::DarkGray;
inline constexpr int MarkerColour = platform::LightRed;

struct Scale {
    Rect Area;
    int Count;
    int Middle;
    int Half;  // pixels from the middle line to the edge
};

int Left(const Scale& s, int k) {
    const int width = s.Area.X2 - s.Area.X1 + 1;
    // Multiplying first spreads the rounding: 3 positions on 100 pixels start at 0, 33 and 66, and
    // the end falls at 100.
    return s.Area.X1 + k * width / s.Count;
}

void DrawBar(const Scale& s, int k, std::int16_t score) {
    const int capped = std::clamp<int>(score, -GraphLimit, GraphLimit);
    // With Half 50 a score of 300 gives 25 pixels; below 12 either way it rounds to 0 and no bar
    // is drawn.
    const int height = capped * s.Half / GraphLimit;
    if (height == 0) {
        return;
    }
    const int x1 = Left(s, k);
    // With more positions than pixels two starts can coincide; the bar then stays one pixel wide.
    const int x2 = std::max(x1, Left(s, k + 1) - 1);
    platform::SetFillColor(AdvantageColour[height > 0 ? 1 : 0]);
    if (height > 0) {
        platform::Bar(x1, s.Middle - height, x2, s.Middle - 1);
    } else {
        platform::Bar(x1, s.Middle + 1, x2, s.Middle - height);
    }
}

}  // namespace

void DrawEvalGraph(const Rect& area, const std::vector<GraphPoint>& points, int current) {
    HidePointer();
    platform::SetFillColor(PanelColour);
    platform::Bar(area.X1, area.Y1, area.X2, area.Y2);
    // Count is at least 1, so that Left does not divide by zero when there are no points.
    const Scale s{area, std::max<int>(1, static_cast<int>(points.size())), (area.Y1 + area.Y2) / 2,
                  (area.Y2 - area.Y1) / 2};
    for (int k = 0; k < static_cast<int>(points.size()); ++k) {
        if (points[static_cast<std::size_t>(k)].Known) {
            DrawBar(s, k, points[static_cast<std::size_t>(k)].Score);
        }
    }
    platform::SetColor(MiddleColour);
    platform::Line(area.X1, s.Middle, area.X2, s.Middle);
    if (current >= 0 && current < s.Count) {
        const int x = (Left(s, current) + std::max(Left(s, current), Left(s, current + 1) - 1)) / 2;
        platform::SetColor(MarkerColour);
        platform::Line(x, area.Y1, x, area.Y2);
    }
    ShowPointer();
}

}  // namespace screen

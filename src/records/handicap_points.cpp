// The handicap points used for each number of stones.
#include "records/handicap_points.h"

namespace go {

// HandicapStonePoints tries the orders 1 to 9 in turn and keeps those HandicapPointUsed accepts,
// so the stones come out in placing order.
bool HandicapPointUsed(int order, int n) {
    switch (order) {
    case 1:
        return n >= 1;
    case 2:
        return n > 1;
    case 3:
        return n > 2;
    case 4:
        return n > 3;
    case 5:
        // Order 5 is the centre: 6 stones use orders 1-4, 6 and 7, and 7 add it.
        return n == 5 || n == 7 || n == 9;
    case 6:
    case 7:
        return n > 5;
    case 8:
    case 9:
        return n > 7;
    default:
        return false;
    }
}

std::vector<Point> HandicapStonePoints(int n) {
    std::vector<Point> pts;
    for (int i = 1; i <= HandicapPointCount; ++i)
        if (HandicapPointUsed(i, n)) pts.push_back(HandicapPoints[i]);
    return pts;
}

} // namespace go

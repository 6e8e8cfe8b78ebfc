/*
 * Cuts an outline into triangles by clipping ears, which are convex corners whose triangle holds
 * no other remaining point. It works on a list of indices that is first put in counter-clockwise
 * order, because the convexity test depends on that sign. z plays no part, and the result refers
 * to the input points by index.
 */
#include "engine/render/Triangulate.h"

#include <cmath>

namespace eng {

namespace {
// Twice the signed area of a, b, c, positive for a left turn: (0,0), (1,0), (0,1) gives 1.
float cross(glm::vec2 a, glm::vec2 b, glm::vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

bool inside(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
    // Mixed signs mean outside. A zero counts for neither side, so a point on an edge is inside
    // and blocks the ear.
    bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}
}  // namespace

std::vector<int> triangulatePolygon(const std::vector<glm::vec3>& pts) {
    std::vector<int> out;
    int n = int(pts.size());
    if (n < 3) return out;
    float area = 0;
    for (int i = 0; i < n; ++i) {
        const auto &p = pts[size_t(i)], &q = pts[size_t((i + 1) % n)];
        // The shoelace sum gives twice the signed area; its sign is the winding.
        area += p.x * q.y - q.x * p.y;
    }
    std::vector<int> idx(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) idx[size_t(i)] = area >= 0 ? i : n - 1 - i;  // counter-clockwise
    auto P = [&](int i) { return glm::vec2(pts[size_t(i)].x, pts[size_t(i)].y); };
    int guard = 0;
    while (idx.size() > 3 && guard < n * n) {
        ++guard;
        bool clipped = false;
        size_t m = idx.size();
        for (size_t i = 0; i < m; ++i) {
            int a = idx[(i + m - 1) % m], b = idx[i], c = idx[(i + 1) % m];
            // Skips reflex and collinear corners, which cannot be ears.
            if (cross(P(a), P(b), P(c)) <= 1e-9f) continue;
            bool ear = true;
            for (size_t j = 0; j < m && ear; ++j) {
                int k = idx[j];
                if (k == a || k == b || k == c) continue;
                if (inside(P(k), P(a), P(b), P(c))) ear = false;
            }
            if (!ear) continue;
            out.insert(out.end(), {a, b, c});
            // Removing b makes a and c neighbours, so the search starts again on the shorter
            // outline.
            idx.erase(idx.begin() + long(i));
            clipped = true;
            break;
        }
        if (!clipped) {
            // Left-over reflex or collinear chain: drop its middle point rather than loop forever.
            idx.erase(idx.begin());
        }
    }
    // The last triangle may turn either way, but a flat one is left out.
    if (idx.size() == 3 && std::fabs(cross(P(idx[0]), P(idx[1]), P(idx[2]))) > 1e-9f)
        out.insert(out.end(), {idx[0], idx[1], idx[2]});
    return out;
}

}  // namespace eng

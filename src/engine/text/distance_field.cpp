/*
 * Builds a signed distance field from a coverage bitmap. It measures each pixel's squared distance
 * to the shape and to the background, one pass down the columns and one along the rows, then
 * averages the difference of the roots over blocks of `shrink` by `shrink` pixels. Squares are
 * kept until the end because they let the two passes simply add up.
 */
#include "engine/text/distance_field.h"

#include <cstddef>

namespace brackwold {

namespace {

// Finite on purpose: Crossing subtracts heights, and two infinite ones would give NaN.
constexpr float Far = 1e10f;
constexpr float FullByte = 255;

/// The exact squared distance transform of one row or column, as the lower envelope of one parabola a pixel.
class LineTransform {
public:
    explicit LineTransform(int longest) : _heights(longest), _roots(longest), _starts(longest + 1) {}

    void Apply(float* line, std::ptrdiff_t stride, int count) {
        // The heights are copied first, since the loop below overwrites the line while other
        // pixels still need the old values.
        for (int i = 0; i < count; ++i)
            _heights[i] = line[i * stride];
        FindEnvelope(count);
        for (int i = 0, parabola = 0; i < count; ++i) {
            while (_starts[parabola + 1] < static_cast<float>(i))
                ++parabola;
            const int root = _roots[parabola];
            line[i * stride] = _heights[root] + static_cast<float>((i - root) * (i - root));
        }
    }

private:
    // Keeps in `_roots` the parabolas that are lowest somewhere, from left to right, and in
    // `_starts` where each begins to be lowest. A new parabola removes those it overtakes before
    // their own start. The first start is minus infinity, which no finite crossing reaches, so
    // `last` never falls below 0. The closing infinity stops the search in Apply.
    void FindEnvelope(int count) {
        constexpr float Infinity = std::numeric_limits<float>::infinity();
        int last = 0;
        _roots[0] = 0;
        _starts[0] = -Infinity;
        for (int i = 1; i < count; ++i) {
            while (Crossing(_roots[last], i) <= _starts[last])
                --last;
            _starts[last + 1] = Crossing(_roots[last], i);
            _roots[++last] = i;
        }
        _starts[last + 1] = Infinity;
    }

    // Where the parabolas rooted at a and b meet; b must be greater than a. With roots 0 and 4 and
    // heights 0 and 8 it is (8 + 16) / 8 = 3.
    float Crossing(int a, int b) const {
        return (_heights[b] - _heights[a] + static_cast<float>(b * b - a * a)) / static_cast<float>(2 * (b - a));
    }

    std::vector<float> _heights;
    std::vector<int> _roots;
    std::vector<float> _starts;
};

/// Each pixel's squared distance to the shape, or to its background. A partly covered pixel tells where within it the
/// edge lies.
std::vector<float> SquaredDistances(const GrayBitmap& coverage, bool toShape) {
    std::vector<float> distances;
    distances.reserve(coverage.Pixels.size());
    for (const std::uint8_t pixel : coverage.Pixels) {
        const float filled = (toShape ? pixel : FullByte - pixel) / FullByte;
        // A quarter-covered pixel has the edge 0.25 from its centre and stores 0.0625; one at
        // least half covered stores 0.
        const float gap = std::max(0.0f, 0.5f - filled);
        distances.push_back(filled == 0 ? Far : gap * gap);
    }
    LineTransform transform(std::max(coverage.Width, coverage.Height));
    for (int x = 0; x < coverage.Width; ++x)
        transform.Apply(&distances[x], coverage.Width, coverage.Height);
    for (int y = 0; y < coverage.Height; ++y)
        transform.Apply(distances.data() + std::ptrdiff_t{y} * coverage.Width, 1, coverage.Width);
    return distances;
}

} // namespace

GrayBitmap MakeDistanceField(const GrayBitmap& coverage, int shrink, float spread) {
    const std::vector<float> outside = SquaredDistances(coverage, true);
    const std::vector<float> inside = SquaredDistances(coverage, false);

    GrayBitmap field{coverage.Width / shrink, coverage.Height / shrink};
    for (int y = 0; y < field.Height; ++y) {
        for (int x = 0; x < field.Width; ++x) {
            float sum = 0;
            for (int sample = 0; sample < shrink * shrink; ++sample) {
                const int source = (y * shrink + sample / shrink) * coverage.Width + x * shrink + sample % shrink;
                sum += std::sqrt(inside[source]) - std::sqrt(outside[source]);
            }
            // Two factors of `shrink` make the mean and the third turns source pixels into result
            // pixels. With `shrink` 2, four samples of depth 3 give 12 / 8 = 1.5; a spread of 12
            // then makes the level 0.5625 and the byte 143.
            const float depth = sum / static_cast<float>(shrink * shrink * shrink);
            const float level = std::clamp(0.5f + depth / (2 * spread), 0.0f, 1.0f);
            field.At(x, y) = static_cast<std::uint8_t>(std::lround(level * FullByte));
        }
    }
    return field;
}

} // namespace brackwold

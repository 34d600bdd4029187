#include "engine/text/glyph_atlas.h"

#include "engine/render/texture.h"
#include "engine/text/font_face.h"

namespace brackwold {

namespace {

constexpr int PageSide = 1024;
constexpr float PixelsPerEm = 64;
constexpr int Oversampling = 2;

} // namespace

GlyphAtlas::GlyphAtlas() = default;
GlyphAtlas::~GlyphAtlas() = default;

const GlyphPicture& GlyphAtlas::Get(const Glyph& glyph) {
    const auto [entry, isNew] = _pictures.try_emplace(&glyph);
    if (isNew)
        entry->second = Add(glyph);
    return entry->second;
}

GlyphPicture GlyphAtlas::Add(const Glyph& glyph) {
    const Rect padded = glyph.Bounds.Expanded(Reach);
    const int width = static_cast<int>(std::ceil(padded.Width() * PixelsPerEm));
    const int height = static_cast<int>(std::ceil(padded.Height() * PixelsPerEm));
    MakeRoom(width, height);
    Texture& page = *_pages.back();
    _unpainted.push_back({&glyph, &page, _shelfX, _shelfY, width, height});

    const Vec2 corner{static_cast<float>(_shelfX), static_cast<float>(_shelfY)};
    const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
    _shelfX += width;
    _shelfHeight = std::max(_shelfHeight, height);

    const Rect uv{(corner + Vec2{0, size.Y}) / PageSide, (corner + Vec2{size.X, 0}) / PageSide};
    return {&page, uv, {padded.Min, padded.Min + size / PixelsPerEm}};
}

void GlyphAtlas::MakeRoom(int width, int height) {
    if (_shelfX + width > PageSide) {
        _shelfY += std::exchange(_shelfHeight, 0);
        _shelfX = 0;
    }
    if (_pages.empty() || _shelfY + height > PageSide) {
        _pages.push_back(std::make_unique<Texture>(TextureFormat::Distance, PageSide, PageSide));
        _pages.back()->SetPainter([this] { PaintNewCells(); });
        _shelfX = _shelfY = _shelfHeight = 0;
    }
}

void GlyphAtlas::PaintNewCells() {
    for (const Cell& cell : std::exchange(_unpainted, {})) {
        const Glyph& glyph = *cell.Shape;
        GrayBitmap coverage{cell.Width * Oversampling, cell.Height * Oversampling};
        glyph.Face->Rasterise(glyph.Index, PixelsPerEm * Oversampling, glyph.Bounds.Expanded(Reach).Min, coverage);
        const GrayBitmap field = MakeDistanceField(coverage, Oversampling, Reach * PixelsPerEm);
        cell.Page->Write(cell.X, cell.Y, cell.Width, cell.Height, field.Pixels);
    }
}

} // namespace brackwold

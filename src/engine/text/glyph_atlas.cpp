/*
 * Packs glyph pictures into square texture pages and fills them in later. Get reserves a cell on
 * the current shelf and queues it; when a page calls its painter, PaintNewCells makes every queued
 * cell, whichever page it is on. Pictures are stored under the glyph's address, and queued cells
 * point to it, so a glyph must stay where it is while the atlas is in use.
 */
#include "engine/text/glyph_atlas.h"

#include "engine/render/texture.h"
#include "engine/text/font_face.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace brackwold {

namespace {

constexpr int PageSide = 1024;
constexpr float PixelsPerEm = 64;
constexpr int Oversampling = 2;
/// Fields are made on more threads only where each has this many to make, and on no more than a phone's large cores.
constexpr std::size_t GlyphsPerThread = 4;
constexpr std::size_t MostFieldThreads = 4;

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
    // Rounded up to whole pixels so that nothing is cut off. A glyph 0.5 em wide grows by 0.1875
    // on each side to 0.875 em, which is 56 pixels.
    const int width = static_cast<int>(std::ceil(padded.Width() * PixelsPerEm));
    const int height = static_cast<int>(std::ceil(padded.Height() * PixelsPerEm));
    MakeRoom(width, height);
    Texture& page = *_pages.back();
    _unpainted.push_back({&glyph, &page, _shelfX, _shelfY, width, height});

    const Vec2 corner{static_cast<float>(_shelfX), static_cast<float>(_shelfY)};
    const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
    _shelfX += width;
    _shelfHeight = std::max(_shelfHeight, height);

    // Texture rows run downwards and ems upwards, so the lower corner takes the larger row. A cell
    // at (100, 200) of 40 by 50 pixels runs from (100, 250) to (140, 200), divided by the page
    // side.
    const Rect uv{(corner + Vec2{0, size.Y}) / PageSide, (corner + Vec2{size.X, 0}) / PageSide};
    // The area comes from the rounded size, not from `padded`, or the picture would be slightly
    // squeezed.
    return {&page, uv, {padded.Min, padded.Min + size / PixelsPerEm}};
}

void GlyphAtlas::MakeRoom(int width, int height) {
    // A full shelf is closed first, because the page check below needs the new shelf's position.
    // At 1000, a cell 56 wide would end at 1056, past 1024, and so starts a new shelf.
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
    const std::vector<Cell> cells = std::exchange(_unpainted, {});
    // A face rasterises one glyph at a time.
    std::vector<GrayBitmap> fields;
    fields.reserve(cells.size());
    for (const Cell& cell : cells) {
        const Glyph& glyph = *cell.Shape;
        GrayBitmap& coverage = fields.emplace_back(cell.Width * Oversampling, cell.Height * Oversampling);
        glyph.Face->Rasterise(glyph.Index, PixelsPerEm * Oversampling, glyph.Bounds.Expanded(Reach).Min, coverage);
    }
    // The fields are most of the work: a new screen's text asks for dozens at once, each some milliseconds.
    std::atomic<std::size_t> next = 0;
    const auto makeFields = [&] {
        // The counter gives each index to one thread, and each thread replaces only the bitmaps it
        // drew, so no lock is needed.
        for (std::size_t index = next++; index < fields.size(); index = next++)
            fields[index] = MakeDistanceField(fields[index], Oversampling, Reach * PixelsPerEm);
    };
    {
        // The helpers join when this block ends, so all fields are finished before they are
        // written to the pages.
        std::vector<std::jthread> helpers;
        // The calling thread counts as one: 12 glyphs give 3, so two helpers start, while 7 give 1
        // and none does.
        const std::size_t count = std::min<std::size_t>(fields.size() / GlyphsPerThread, MostFieldThreads);
        for (std::size_t helper = 1; helper < count; ++helper)
            helpers.emplace_back(makeFields);
        makeFields();
    }
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const Cell& cell = cells[index];
        cell.Page->Write(cell.X, cell.Y, cell.Width, cell.Height, fields[index].Pixels);
    }
}

} // namespace brackwold

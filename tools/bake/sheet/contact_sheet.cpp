/*
 * Draws labelled pictures in a grid with Cairo. The sheet is filled with the ground colour, then
 * the origin is moved to one cell after another, where the picture is scaled to fit a square and
 * the label is set in a strip below it. Layers are painted in list order, so later ones cover
 * earlier ones. Cells only point to their rasters, which must live until the sheet is drawn.
 */
#include "bake/sheet/contact_sheet.h"

#include "bake/art/cairo_canvas.h"
#include "base/math/color.h"

namespace brackwold {
namespace {

constexpr int LabelHeight = 20;
constexpr double LabelFontSize = 13;
constexpr float Margin = 5;
constexpr float MaxZoom = 2.5f;

void DrawLayer(cairo_t* cairo, const SheetCell::Layer& layer) {
    const auto& [xAxis, yAxis, origin] = layer.Placement;
    // A picture squashed flat shows nothing, and Cairo would answer a matrix without an inverse
    // with a lasting error state in which all later drawing is ignored.
    if (layer.Placement.Determinant() == 0)
        return;
    const cairo_matrix_t placement{xAxis.X, xAxis.Y, yAxis.X, yAxis.Y, origin.X, origin.Y};
    auto& [image, box] = *layer.Picture;
    const CairoCanvas source(image);
    cairo_save(cairo);
    cairo_transform(cairo, &placement);
    cairo_translate(cairo, box.Corner.X, box.Corner.Y);
    // Stretches the image's pixels over its box in drawing units, so the resolution it was
    // rasterised at does not change its size on the sheet.
    cairo_scale(cairo, box.Size.X / image.Width, box.Size.Y / image.Height);
    cairo_set_source_surface(cairo, source.Surface(), 0, 0);
    cairo_paint_with_alpha(cairo, layer.Opacity);
    cairo_restore(cairo);
}

void DrawPicture(cairo_t* cairo, const SheetCell& cell, float size) {
    // In a cell of 200, a view 100 wide gets zoom 190 / 100 = 1.9, while one 40 wide would get
    // 4.75 and is held at 2.5.
    const float zoom = std::min(MaxZoom, (size - 2 * Margin) / std::max(cell.View.Size.X, cell.View.Size.Y));
    const Vec2 centre = cell.View.Corner + cell.View.Size / 2;
    cairo_save(cairo);
    cairo_translate(cairo, size / 2, size / 2);
    cairo_scale(cairo, zoom, zoom);
    // Cairo applies the latest transform first: the view's centre goes to the origin, is zoomed
    // there, and then moves to the middle of the cell.
    cairo_translate(cairo, -centre.X, -centre.Y);
    for (const SheetCell::Layer& layer : cell.Layers)
        DrawLayer(cairo, layer);
    cairo_restore(cairo);
}

void DrawLabel(cairo_t* cairo, const std::string& label, float size) {
    cairo_text_extents_t extents;
    cairo_set_font_size(cairo, LabelFontSize);
    cairo_text_extents(cairo, label.c_str(), &extents);
    // Long labels shrink to fit: 218 wide in a cell of 114 gives 109 / 218 = 0.5. The inner 1.0
    // avoids dividing by the zero width of an empty label.
    const double shrink = std::min(1.0, (size - Margin) / std::max(1.0, extents.x_advance));
    cairo_set_font_size(cairo, LabelFontSize * shrink);
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_move_to(cairo, (size - extents.x_advance * shrink) / 2, size + LabelFontSize);
    cairo_show_text(cairo, label.c_str());
}

} // namespace

Bitmap DrawContactSheet(const std::vector<SheetCell>& cells, int columns, int cellSize, std::uint32_t ground) {
    const int count = static_cast<int>(cells.size());
    // Rows are rounded up, so 10 cells in 4 columns take (10 + 3) / 4 = 3 rows. Fewer cells than
    // columns make a narrower sheet.
    Bitmap sheet(std::min(columns, count) * cellSize, (count + columns - 1) / columns * (cellSize + LabelHeight));
    const CairoCanvas canvas(sheet);
    cairo_t* cairo = canvas.Context();
    const Color colour = Color::FromRgb(ground);
    cairo_set_source_rgb(cairo, colour.R, colour.G, colour.B);
    cairo_paint(cairo);
    for (int index = 0; index < count; ++index) {
        // Clears the previous cell's translation, which would otherwise add up from cell to cell.
        cairo_identity_matrix(cairo);
        const int row = index / columns;
        cairo_translate(cairo, index % columns * cellSize, row * (cellSize + LabelHeight));
        DrawPicture(cairo, cells[index], static_cast<float>(cellSize));
        DrawLabel(cairo, cells[index].Label, static_cast<float>(cellSize));
    }
    return sheet;
}

} // namespace brackwold

/*
 * Covers a canvas with tiles and turns the marked ones into rectangles of pixels. `marked_areas`
 * goes down the rows and compares each row's runs with the rectangles still growing from the row
 * above. A run with the same ends carries its rectangle on, and one without a match starts a new
 * rectangle. Finished rectangles are scaled to pixels and cut to the canvas.
 */
#include "window/drawing/tile_grid.h"

#include <algorithm>

namespace tavrin::window {
namespace {

// Rounds up: 32 pixels need one tile, 33 need (33 + 31) / 32 = 2, and a negative size counts as
// none.
int tiles_for(int pixels) {
    return (std::max(pixels, 0) + TileGrid::TILE_PIXELS - 1) / TileGrid::TILE_PIXELS;
}

/// Tiles from..to in a row, not including to.
struct Run {
    int from, to;
};

std::vector<Run> runs_in_row(const TileGrid& grid, int row) {
    std::vector<Run> runs;
    for (int column = 0; column < grid.columns; ++column) {
        if (!grid.marked[grid.index(column, row)]) continue;
        if (!runs.empty() && runs.back().to == column)
            ++runs.back().to;
        else
            runs.push_back({column, column + 1});
    }
    return runs;
}

PixelArea bounding(const std::vector<PixelArea>& areas) {
    PixelArea all = areas.front();
    for (const PixelArea& area : areas) {
        all = {std::min(all.left, area.left), std::min(all.top, area.top),
               std::max(all.right, area.right), std::max(all.bottom, area.bottom)};
    }
    return all;
}

} // namespace

// The right and bottom edges serve as width and height, so the tiles count from pixel 0. `marked`
// is sized from `columns` and `rows`, which must be declared before it.
TileGrid::TileGrid(PixelArea canvas_area)
    : canvas(canvas_area), columns(tiles_for(canvas.right)), rows(tiles_for(canvas.bottom)),
      marked(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows)) {}

void TileGrid::mark_all() {
    std::ranges::fill(marked, 1);
}

std::size_t TileGrid::marked_count() const {
    return static_cast<std::size_t>(std::ranges::count(marked, 1));
}

std::vector<PixelArea> marked_areas(const TileGrid& grid) {
    struct Growing {
        Run run;
        int top_row;
    };
    std::vector<PixelArea> areas;
    std::vector<Growing> growing;
    // `end_row` is the first row without the run. On a canvas 40 pixels wide, the second column
    // would end at 64 and is cut to 40.
    const auto finish = [&](const Growing& area, int end_row) {
        const PixelArea tiles{area.run.from, area.top_row, area.run.to, end_row};
        areas.push_back(
            PixelArea{tiles.left * TileGrid::TILE_PIXELS, tiles.top * TileGrid::TILE_PIXELS,
                      tiles.right * TileGrid::TILE_PIXELS, tiles.bottom * TileGrid::TILE_PIXELS}
                .overlap(grid.canvas));
    };
    // One step past the last row, where there are no runs, finishes the areas that reach the
    // bottom.
    for (int row = 0; row <= grid.rows; ++row) {
        const std::vector<Run> runs = row < grid.rows ? runs_in_row(grid, row) : std::vector<Run>{};
        std::vector<Growing> next;
        for (const Run& run : runs) {
            // Both ends must match: if rows 0 and 1 have the run 1..3 and row 2 has 1..4, one area
            // ends at row 2 and another starts there.
            const auto same = std::ranges::find_if(growing, [&](const Growing& area) {
                return area.run.from == run.from && area.run.to == run.to;
            });
            next.push_back({run, same == growing.end() ? row : same->top_row});
        }
        for (const Growing& area : growing) {
            const bool continues = std::ranges::any_of(next, [&](const Growing& other) {
                return other.run.from == area.run.from && other.run.to == area.run.to;
            });
            if (!continues) finish(area, row);
        }
        growing = std::move(next);
    }
    // The bounding area may take in unmarked tiles too. `bounding` needs at least one area, which
    // this test ensures.
    if (areas.size() > MOST_AREAS) return {bounding(areas)};
    return areas;
}

} // namespace tavrin::window

#pragma once

#include "window/drawing/frame_geometry.h"

#include <cstdint>
#include <vector>

namespace tavrin::window {

/// Squares of pixels that cover a canvas, row by row; those on the right and bottom edges may be
/// cut short. Each has a mark.
struct TileGrid {
    static constexpr int TILE_PIXELS = 32;

    PixelArea canvas;
    int columns = 0, rows = 0;
    std::vector<std::uint8_t> marked; ///< 1 for a marked tile, row by row.

    explicit TileGrid(PixelArea canvas = {});

    /// Of a pixel that is not left of or above the canvas.
    static int tile_of(int pixel) {
        return static_cast<int>(static_cast<unsigned>(pixel) / TILE_PIXELS);
    }

    std::size_t index(int column, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
               static_cast<std::size_t>(column);
    }
    /// The tiles that hold any of the area's pixels, as columns and rows from..to, not including
    /// to.
    PixelArea tiles_under(const PixelArea& area) const {
        const PixelArea inside = area.overlap(canvas);
        if (inside.empty()) return {};
        return {tile_of(inside.left), tile_of(inside.top), tile_of(inside.right - 1) + 1,
                tile_of(inside.bottom - 1) + 1};
    }
    void mark_all();
    std::size_t marked_count() const;
};

/// At most this many areas, as each costs a draw call for each command that meets it.
inline constexpr std::size_t MOST_AREAS = 64;

/// A few areas that cover the marked tiles and no others where it can, without overlapping each
/// other (so that no pixel is drawn twice). Runs of marked tiles in a row become one area, which
/// grows downwards while the rows below have the same run. When that gives too many, one area
/// holds them all.
std::vector<PixelArea> marked_areas(const TileGrid& grid);

} // namespace tavrin::window

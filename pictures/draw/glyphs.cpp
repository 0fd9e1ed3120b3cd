/*
 * Keeps the pixel grids for the card ranks, the pips in three sizes and the joker's letters as
 * function-local static tables, one table per function, and returns a grid by reference from its
 * index. Each table is built on its function's first call and lasts until the program ends, so the
 * references stay valid. An index outside a table throws std::out_of_range from at() and never
 * reads past the array.
 */
#include "pictures/draw/glyphs.h"

#include <array>

using pix::Grid;

namespace glyphs {

const Grid& rank(int r)
{
    // Thirteen grids of eleven rows, index 0 the ace through 12 the king; every entry is seven
    // columns wide except the tenth (index 9), which is nine.
    static const std::array<Grid, 13> ranks = {
        Grid{"..XXX..", ".XXXXX.", "XXX.XXX", "XX...XX", "XX...XX", "XXXXXXX", "XXXXXXX",
             "XX...XX", "XX...XX", "XX...XX", "XX...XX"},
        Grid{".XXXXX.", "XXXXXXX", "XX...XX", ".....XX", "....XXX", "..XXXX.", ".XXX...",
             "XXX....", "XX.....", "XXXXXXX", "XXXXXXX"},
        Grid{".XXXXX.", "XXXXXXX", "XX...XX", ".....XX", "..XXXX.", "..XXXX.", ".....XX",
             ".....XX", "XX...XX", "XXXXXXX", ".XXXXX."},
        Grid{"....XX.", "...XXX.", "..XXXX.", ".XX.XX.", "XX..XX.", "XX..XX.", "XXXXXXX",
             "XXXXXXX", "....XX.", "....XX.", "....XX."},
        Grid{"XXXXXXX", "XXXXXXX", "XX.....", "XX.....", "XXXXXX.", "XXXXXXX", ".....XX",
             ".....XX", "XX...XX", "XXXXXXX", ".XXXXX."},
        Grid{"..XXXX.", ".XXXXX.", "XXX....", "XX.....", "XXXXXX.", "XXXXXXX", "XX...XX",
             "XX...XX", "XX...XX", "XXXXXXX", ".XXXXX."},
        Grid{"XXXXXXX", "XXXXXXX", ".....XX", "....XXX", "....XX.", "...XXX.", "...XX..",
             "..XXX..", "..XX...", "..XX...", "..XX..."},
        Grid{".XXXXX.", "XXXXXXX", "XX...XX", "XX...XX", ".XXXXX.", ".XXXXX.", "XX...XX",
             "XX...XX", "XX...XX", "XXXXXXX", ".XXXXX."},
        Grid{".XXXXX.", "XXXXXXX", "XX...XX", "XX...XX", "XX...XX", "XXXXXXX", ".XXXXXX",
             ".....XX", "....XXX", ".XXXXX.", ".XXXX.."},
        Grid{".XX.XXXX.", "XXXXXXXXX", "XXXXX..XX", ".XXXX..XX", ".XXXX..XX", ".XXXX..XX",
             ".XXXX..XX", ".XXXX..XX", ".XXXX..XX", ".XXXXXXXX", ".XX.XXXX."},
        Grid{"..XXXXX", "..XXXXX", "....XX.", "....XX.", "....XX.", "....XX.", "....XX.",
             "XX..XX.", "XX..XX.", "XXXXXX.", ".XXXX.."},
        Grid{".XXXXX.", "XXXXXXX", "XX...XX", "XX...XX", "XX...XX", "XX...XX", "XX.X.XX",
             "XX.XXXX", "XXX.XX.", "XXXXXXX", ".XXX.XX"},
        Grid{"XX...XX", "XX..XXX", "XX.XXX.", "XXXXX..", "XXXX...", "XXXX...", "XXXXX..",
             "XX.XXX.", "XX..XXX", "XX...XX", "XX...XX"},
    };
    // For example rank(13) or rank(-1) throws rather than returning a neighbouring glyph.
    return ranks.at(r);
}

const Grid& pip(int suit)
{
    // Same suit order as the header: clubs, diamonds, hearts, spades. Each grid is eleven columns
    // wide; hearts has ten rows, the others eleven, so callers that centre a pip must use each
    // grid's own height.
    static const std::array<Grid, 4> pips = {
        Grid{"....XXX....", "...XXXXX...", "...XXXXX...", "...XXXXX...", ".XX.XXX.XX.",
             "XXXXXXXXXXX", "XXXXXXXXXXX", "XXXXXXXXXXX", ".XX..X..XX.", "....XXX....",
             "...XXXXX..."},
        Grid{".....X.....", "....XXX....", "...XXXXX...", "..XXXXXXX..", ".XXXXXXXXX.",
             "XXXXXXXXXXX", ".XXXXXXXXX.", "..XXXXXXX..", "...XXXXX...", "....XXX....",
             ".....X....."},
        Grid{".XXX...XXX.", "XXXXX.XXXXX", "XXXXXXXXXXX", "XXXXXXXXXXX", "XXXXXXXXXXX",
             ".XXXXXXXXX.", "..XXXXXXX..", "...XXXXX...", "....XXX....", ".....X....."},
        Grid{".....X.....", "....XXX....", "...XXXXX...", "..XXXXXXX..", ".XXXXXXXXX.",
             "XXXXXXXXXXX", "XXXXXXXXXXX", "XXXXXXXXXXX", ".XX..X..XX.", "....XXX....",
             "...XXXXX..."},
    };
    return pips.at(suit);
}

const Grid& smallPip(int suit)
{
    // Seven columns wide; clubs and spades have eight rows, diamonds seven, and hearts seven with
    // an empty last row.
    static const std::array<Grid, 4> pips = {
        Grid{"..XXX..", ".XXXXX.", "..XXX..", "XX.X.XX", "XXXXXXX", "XX.X.XX", "...X...", "..XXX.."},
        Grid{"...X...", "..XXX..", ".XXXXX.", "XXXXXXX", ".XXXXX.", "..XXX..", "...X..."},
        Grid{".XX.XX.", "XXXXXXX", "XXXXXXX", ".XXXXX.", "..XXX..", "...X...", "......."},
        Grid{"...X...", "..XXX..", ".XXXXX.", "XXXXXXX", "XXXXXXX", ".X.X.X.", "...X...", "..XXX.."},
    };
    return pips.at(suit);
}

const Grid& indexPip(int suit)
{
    // Clubs, hearts and spades are nine columns wide and diamonds seven; hearts has eight rows,
    // the others nine.
    static const std::array<Grid, 4> pips = {
        Grid{"...XXX...", "..XXXXX..", "..XXXXX..", ".XX.X.XX.", "XXXXXXXXX", "XXXXXXXXX",
             ".XX.X.XX.", "....X....", "...XXX..."},
        Grid{"...X...", "..XXX..", "..XXX..", ".XXXXX.", "XXXXXXX", ".XXXXX.", "..XXX..",
             "..XXX..", "...X..."},
        Grid{".XX...XX.", "XXXX.XXXX", "XXXXXXXXX", "XXXXXXXXX", ".XXXXXXX.", "..XXXXX..",
             "...XXX...", "....X...."},
        Grid{"....X....", "...XXX...", "..XXXXX..", ".XXXXXXX.", "XXXXXXXXX", "XXXXXXXXX",
             ".XX.X.XX.", "....X....", "...XXX..."},
    };
    return pips.at(suit);
}

const Grid& jokerLetter(int i)
{
    // Five grids of six columns by eight rows, indexed 0 to 4.
    static const std::array<Grid, 5> letters = {
        Grid{"..XXXX", "....XX", "....XX", "....XX", "....XX", "XX..XX", "XXXXXX", ".XXXX."},
        Grid{".XXXX.", "XXXXXX", "XX..XX", "XX..XX", "XX..XX", "XX..XX", "XXXXXX", ".XXXX."},
        Grid{"XX..XX", "XX.XX.", "XXXX..", "XXX...", "XXXX..", "XX.XX.", "XX..XX", "XX..XX"},
        Grid{"XXXXXX", "XXXXXX", "XX....", "XXXXX.", "XXXXX.", "XX....", "XXXXXX", "XXXXXX"},
        Grid{"XXXXX.", "XXXXXX", "XX..XX", "XXXXXX", "XXXXX.", "XX.XX.", "XX..XX", "XX..XX"},
    };
    return letters.at(i);
}

} // namespace glyphs

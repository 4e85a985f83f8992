// The 80 x 25 colour text screen as a cell buffer with the PC console's
// writing rules: a cursor, a current attribute, a text window, wrapping past
// the last column and scrolling at the bottom line.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace go {

constexpr int ScreenCols = 80;
constexpr int ScreenRows = 25;

struct Cell {
    uint8_t ch = ' ';
    uint8_t attr = 0x0F; // blink * 128 + background * 16 + foreground
    bool operator==(const Cell&) const = default;
};

class TextScreen {
  public:
    TextScreen() { ClrScr(); }

    // Console operations; positions count from 1, relative to the window.
    void ClrScr();
    void ClrEol();
    // Clears whole lines y1..y2 (in either order) from column 1 to their ends
    // and leaves the cursor at column 1 of the upper one.
    void ClearLines(int y1, int y2);
    void GotoXY(int x, int y);
    int WhereX() const { return curX_ - winX1_ + 1; }
    int WhereY() const { return curY_ - winY1_ + 1; }
    // Colour 0..15, plus 128 for blink (143 is blinking white).
    void TextColor(int c);
    // Background 0..7; only the low three bits count, so 8 is black.
    void TextBackground(int c);
    void Window(int x1, int y1, int x2, int y2);
    // Writes code page 437 text; '\n' ends a line, '\r' returns to column 1.
    void Write(const std::string& s);
    void WriteLn(const std::string& s = "");
    void WriteChar(uint8_t c);

    // Raw access for the backends and the tests.
    const Cell& At(int col, int row) const { return cells_[(row - 1) * ScreenCols + (col - 1)]; }
    int CursorCol() const { return curX_; }
    int CursorRow() const { return curY_; }
    uint8_t Attr() const { return attr_; }
    // Row text as code page 437 bytes, 80 characters.
    std::string RowBytes(int row) const;
    // Counts changes so that a backend can tell when to redraw.
    uint64_t Version() const { return version_; }

  private:
    void LineFeed();
    void Scroll();

    std::array<Cell, ScreenCols * ScreenRows> cells_{};
    int curX_ = 1, curY_ = 1; // absolute screen position
    uint8_t attr_ = 0x0F;
    int winX1_ = 1, winY1_ = 1, winX2_ = ScreenCols, winY2_ = ScreenRows;
    uint64_t version_ = 0;
};

} // namespace go

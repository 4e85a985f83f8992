// Console writing rules on the cell buffer.
#include "platform/text_screen.h"

#include <utility>

namespace go {

// Applies console writing rules to a grid of character and attribute cells. Write and WriteLn pass
// their text byte by byte to WriteChar, which stores a cell in the current attribute, advances the
// cursor and turns to LineFeed at a line's end. The cursor is kept in absolute screen positions
// and stays inside the window, which also bounds clearing and scrolling.
void TextScreen::ClrScr() {
    for (int r = winY1_; r <= winY2_; ++r)
        for (int c = winX1_; c <= winX2_; ++c)
            cells_[(r - 1) * ScreenCols + (c - 1)] = {' ', attr_};
    curX_ = winX1_;
    curY_ = winY1_;
    ++version_;
}

void TextScreen::ClrEol() {
    for (int c = curX_; c <= winX2_; ++c) cells_[(curY_ - 1) * ScreenCols + (c - 1)] = {' ', attr_};
    ++version_;
}

void TextScreen::GotoXY(int x, int y) {
    int ax = winX1_ + x - 1, ay = winY1_ + y - 1;
    if (ax < winX1_ || ax > winX2_ || ay < winY1_ || ay > winY2_) return; // ignored, as the PC does
    curX_ = ax;
    curY_ = ay;
}

void TextScreen::TextColor(int c) {
    uint8_t fg = static_cast<uint8_t>(c & 0x0F);
    uint8_t blink = (c & 0x80) ? 0x80 : 0;
    // Keeps only the background bits: 143 (0x8F) on attribute 0x1F gives 0x9F, blinking white on
    // blue.
    attr_ = static_cast<uint8_t>((attr_ & 0x70) | fg | blink);
}

void TextScreen::TextBackground(int c) {
    attr_ = static_cast<uint8_t>((attr_ & 0x8F) | ((c & 0x07) << 4));
}

void TextScreen::Window(int x1, int y1, int x2, int y2) {
    // A window that does not fit is ignored whole, leaving the old window and cursor.
    if (x1 < 1 || y1 < 1 || x2 > ScreenCols || y2 > ScreenRows || x1 > x2 || y1 > y2) return;
    winX1_ = x1;
    winY1_ = y1;
    winX2_ = x2;
    winY2_ = y2;
    curX_ = x1;
    curY_ = y1;
}

void TextScreen::Scroll() {
    // Rows count from 1, so r * ScreenCols is the start of row r + 1. Going downwards copies each
    // row before it is overwritten.
    for (int r = winY1_; r < winY2_; ++r)
        for (int c = winX1_; c <= winX2_; ++c)
            cells_[(r - 1) * ScreenCols + (c - 1)] = cells_[r * ScreenCols + (c - 1)];
    for (int c = winX1_; c <= winX2_; ++c)
        cells_[(winY2_ - 1) * ScreenCols + (c - 1)] = {' ', attr_};
}

void TextScreen::LineFeed() {
    if (curY_ < winY2_)
        ++curY_;
    else
        Scroll();
}

void TextScreen::WriteChar(uint8_t c) {
    switch (c) {
    case '\n':
        curX_ = winX1_;
        LineFeed();
        break;
    case '\r':
        curX_ = winX1_;
        break;
    case 7: // bell: the backends ring it through the tone service
        break;
    case 8:
        if (curX_ > winX1_) --curX_;
        break;
    default:
        cells_[(curY_ - 1) * ScreenCols + (curX_ - 1)] = {c, attr_};
        // The wrap comes at once, so filling the window's bottom right cell scrolls the window.
        if (curX_ < winX2_) {
            ++curX_;
        } else {
            curX_ = winX1_;
            LineFeed();
        }
    }
    ++version_;
}

void TextScreen::Write(const std::string& s) {
    for (unsigned char c : s) WriteChar(c);
}

void TextScreen::WriteLn(const std::string& s) {
    Write(s);
    WriteChar('\n');
}

std::string TextScreen::RowBytes(int row) const {
    std::string s;
    for (int c = 1; c <= ScreenCols; ++c) s.push_back(static_cast<char>(At(c, row).ch));
    return s;
}

// Clears lines y1..y2 from column 1 and goes to the upper one.
void TextScreen::ClearLines(int y1, int y2) {
    if (y1 > y2) std::swap(y1, y2);
    for (int y = y1; y <= y2; ++y) {
        GotoXY(1, y);
        ClrEol();
    }
    GotoXY(1, y1);
}

} // namespace go

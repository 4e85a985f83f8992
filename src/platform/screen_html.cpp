// The HTML page of the text screen.
#include "platform/screen_html.h"

#include <cstdio>
#include <fstream>

#include "platform/cp437.h"
#include "platform/pc_palette.h"

namespace go {

namespace {

// Gives the CSS colour #RRGGBB of a PC colour.
std::string CssColour(int c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%06X", PcRgb[static_cast<size_t>(c & 0x0F)]);
    return buf;
}

// Gives the style sheet: one class per foreground and background colour, and
// the blink, which hides the character for half of each second as the PC does.
std::string StyleSheet() {
    std::string css = "body{margin:0;background:#000000}\n"
                      "pre{margin:0;padding:8px;font:16px/1.17 \"DejaVu Sans Mono\",monospace}\n"
                      ".k{animation:blink 1s step-end infinite}\n"
                      "@keyframes blink{50%{color:transparent}}\n";
    for (int c = 0; c < PcColourCount; ++c)
        css += ".f" + std::to_string(c) + "{color:" + CssColour(c) + "}\n";
    for (int c = 0; c < 8; ++c)
        css += ".b" + std::to_string(c) + "{background:" + CssColour(c) + "}\n";
    return css;
}

// Gives the class list of a cell attribute.
std::string Classes(uint8_t attr) {
    std::string s = "f" + std::to_string(attr & 0x0F) + " b" + std::to_string((attr >> 4) & 0x07);
    if (attr & 0x80) s += " k";
    return s;
}

// Gives a cell's character as HTML text.
std::string CellText(uint8_t ch) {
    switch (ch) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    default:
        return Utf8(ch == 0 ? U' ' : Cp437ToUnicode(ch));
    }
}

} // namespace

std::string ScreenHtml(const TextScreen& screen) {
    std::string html = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">\n"
                       "<title>gogame screen</title>\n<style>\n" +
                       StyleSheet() + "</style></head>\n<body><pre>";
    for (int r = 1; r <= ScreenRows; ++r) {
        int c = 1;
        while (c <= ScreenCols) {
            uint8_t attr = screen.At(c, r).attr;
            html += "<span class=\"" + Classes(attr) + "\">";
            for (; c <= ScreenCols && screen.At(c, r).attr == attr; ++c)
                html += CellText(screen.At(c, r).ch);
            html += "</span>";
        }
        html += '\n';
    }
    html += "</pre></body></html>\n";
    return html;
}

bool WriteScreenHtml(const TextScreen& screen, const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << ScreenHtml(screen);
    out.close();
    return static_cast<bool>(out);
}

} // namespace go

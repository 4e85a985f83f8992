// The screen as an HTML page in the PC's colours: the page of a text screen,
// the board of a game under way as --dump-html writes it, and the 256-colour
// entries the terminal shows the PC colours with.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "platform/cp437.h"
#include "platform/pc_palette.h"
#include "platform/screen_html.h"
#include "platform/terminal_platform.h"
#include "test_support.h"

namespace go::test {
namespace {

struct HtmlCell {
    char32_t ch = 0;
    int fg = -1, bg = -1;
    bool blink = false;
};
using HtmlScreen = std::vector<std::vector<HtmlCell>>;

// Decodes UTF-8 text with the page's three character references.
std::u32string DecodeText(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        if (s[i] == '&') {
            size_t semi = s.find(';', i);
            std::string ref = s.substr(i, semi - i + 1);
            out += ref == "&lt;" ? U'<' : ref == "&gt;" ? U'>' : ref == "&amp;" ? U'&' : U'?';
            i = semi + 1;
            continue;
        }
        unsigned char c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t u = len == 1 ? c : c & (0x3F >> (len - 1));
        for (int k = 1; k < len; ++k) u = u << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out += u;
        i += static_cast<size_t>(len);
    }
    return out;
}

// Reads the cells back from the <pre> of a page: one line per screen row.
HtmlScreen ParseCells(const std::string& html) {
    size_t begin = html.find("<pre>"), end = html.find("</pre>");
    EXPECT_NE(begin, std::string::npos);
    std::string pre = html.substr(begin + 5, end - begin - 5);
    static const std::regex span(R"(<span class="f(\d+) b(\d+)( k)?">([^<]*)</span>)");
    HtmlScreen rows;
    size_t start = 0;
    for (size_t nl; (nl = pre.find('\n', start)) != std::string::npos; start = nl + 1) {
        std::string line = pre.substr(start, nl - start);
        rows.emplace_back();
        for (std::sregex_iterator m(line.begin(), line.end(), span), e; m != e; ++m)
            for (char32_t u : DecodeText((*m)[4].str()))
                rows.back().push_back({u, std::stoi((*m)[1]), std::stoi((*m)[2]), (*m)[3].matched});
    }
    return rows;
}

// A fresh folder for one run of the program, removed when the test ends.
struct RunFolder {
    explicit RunFolder(const std::string& name) : dir(FreshDir(name)) {}
    // Removes the folder, and the test's temporary folder above it once empty.
    ~RunFolder() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        std::filesystem::remove(std::filesystem::path(dir).parent_path(), ec);
    }
    std::string dir;
};

TEST(ScreenHtml, CellsKeepTheirCharactersColoursAndBlink) {
    TextScreen s;
    s.GotoXY(1, 1);
    s.Write("a<&>");
    s.TextColor(143);
    s.TextBackground(6);
    s.GotoXY(79, 25); // column 80 would scroll the screen
    s.WriteChar(219);
    std::string html = ScreenHtml(s);
    HtmlScreen cells = ParseCells(html);
    ASSERT_EQ(cells.size(), 25u);
    for (const auto& row : cells) ASSERT_EQ(row.size(), 80u);
    EXPECT_EQ(std::u32string({cells[0][0].ch, cells[0][1].ch, cells[0][2].ch, cells[0][3].ch}),
              U"a<&>");
    EXPECT_EQ(cells[0][3].fg, 15);
    EXPECT_EQ(cells[0][3].bg, 0);
    EXPECT_FALSE(cells[0][3].blink);
    const HtmlCell& last = cells[24][78];
    EXPECT_EQ(last.ch, U'█');
    EXPECT_EQ(last.fg, 15);
    EXPECT_EQ(last.bg, 6);
    EXPECT_TRUE(last.blink);
    // Self-contained: the colours are in the page, nothing is fetched.
    EXPECT_NE(html.find(".b6{background:#AA5500}"), std::string::npos);
    EXPECT_NE(html.find(".f15{color:#FFFFFF}"), std::string::npos);
    EXPECT_NE(html.find(".k{animation:blink"), std::string::npos);
    for (const char* outside : {"http", "src=", "<link", "<script", "url("})
        EXPECT_EQ(html.find(outside), std::string::npos) << outside;
}

// Runs two people's game of three random moves and stops it by a signal
// half a second after the last, while that stone still blinks.
TEST(ScreenHtml, BoardOfAGameUnderWayInThePcColours) {
    RunFolder folder("HtmlBoard");
    const std::string& dir = folder.dir;
    CopyDataFile("MESSAGE.TXT", dir);
    std::filesystem::create_directories(dir + "/gam");
    std::string page = dir + "/board.html";
    RunResult r = RunHeadless(dir, {"--dump-html", page, "--keys",
                                    "077Ann<Enter>87Bob<Enter>1333<after:500><raise:TERM>"});
    ASSERT_EQ(r.status, 128 + 15);
    HtmlScreen cells = ParseCells(ReadFile(page));
    ASSERT_EQ(cells.size(), 25u);
    int black = 0, white = 0, blinking = 0;
    for (int x = 1; x <= BoardSize; ++x) {
        for (int y = 1; y <= BoardSize; ++y) {
            const auto& row = cells.at(static_cast<size_t>(21 - y)); // screen line 22 - y
            std::u32string text;
            for (int c = 3 * x + 20; c <= 3 * x + 22; ++c)
                text += row.at(static_cast<size_t>(c - 1)).ch;
            const HtmlCell& mid = row.at(static_cast<size_t>(3 * x + 20));
            SCOPED_TRACE(testing::Message() << "point " << x << "," << y);
            EXPECT_EQ(mid.fg, 15);
            if (mid.blink) ++blinking;
            if (text == U" X ") {
                ++black;
                EXPECT_EQ(mid.bg, 0);
            } else if (text == U"◄█►") {
                ++white;
                EXPECT_EQ(mid.bg, 6);
            } else {
                EXPECT_EQ(mid.bg, 6); // the wooden board under every empty point
                EXPECT_FALSE(mid.blink);
            }
        }
    }
    EXPECT_EQ(black, 2);
    EXPECT_EQ(white, 1);
    EXPECT_EQ(blinking, 1); // Black's second stone, the move just made
}

TEST(ScreenHtml, UnwritablePageIsAnError) {
    RunFolder folder("HtmlUnwritable");
    const std::string& dir = folder.dir;
    RunResult r = RunHeadless(dir, {"--dump-html", dir + "/no/such/dir/x.html", "--keys", "0"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("cannot write"), std::string::npos) << r.err;
}

TEST(PcPalette, EachPcColourHasItsNearestFixedEntry) {
    // black, blue, green, cyan, red, magenta, brown, light grey, then the bright ones
    constexpr int Expected[PcColourCount] = {16,  19, 34, 37, 124, 127, 130, 248,
                                             240, 63, 83, 87, 203, 207, 227, 231};
    for (int c = 0; c < PcColourCount; ++c) EXPECT_EQ(PcTo256(c), Expected[c]) << "PC colour " << c;
    EXPECT_EQ(Xterm256Rgb(130), 0xAF5F00u); // the brown of the board
    EXPECT_EQ(Xterm256Rgb(248), 0xA8A8A8u);
}

TEST(PcPalette, ColourModeFollowsTheTerminal) {
    struct Case {
        bool has;
        int colours, pairs;
        bool own;
        ColourMode mode;
    };
    for (const Case& c : {Case{false, 256, 65536, false, ColourMode::None},
                          Case{true, 8, 64, false, ColourMode::Eight},
                          Case{true, 256, 64, false, ColourMode::Eight},
                          Case{true, 16, 256, false, ColourMode::Sixteen},
                          Case{true, 256, 65536, false, ColourMode::Pc256},
                          Case{true, 256, 65536, true, ColourMode::Sixteen},
                          Case{true, 0x1000000, 65536, false, ColourMode::PcDirect},
                          Case{true, 0x1000000, 65536, true, ColourMode::Sixteen}})
        EXPECT_EQ(ChooseColourMode(c.has, c.colours, c.pairs, c.own), c.mode)
            << c.colours << " colours, " << c.pairs << " pairs, own " << c.own;
}

} // namespace
} // namespace go::test

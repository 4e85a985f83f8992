// The link move generators on positions analysed by the real pass: the
// defence of a link the opponent played into, the contested pairs, the
// attack on the opponent's links and the strengthening of edge links.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "movegen/link_moves.h"
#include "test_support.h"

namespace go::test {
namespace {

// A diagram whose first line is row top: the rows below it are empty.
std::vector<std::string> Lifted(int top, std::vector<std::string> rows) {
    while (static_cast<int>(rows.size()) < top) rows.push_back(".");
    return rows;
}

TEST(DefendLink, AnswersAMoveIntoAnOwnLink) {
    struct Case {
        const char* what;
        std::vector<std::string> diagram;
        const char* played; // White's move; "" for a pass
        char kind;          // of the attacked link
        std::vector<std::string> merits;
        const char* logged; // "" when nothing is logged
    };
    // Black F5 and F8: a two-point jump, vias F6 and F7.
    const std::vector<std::string> jump = Lifted(8, {
                                                        ". . . . . X", // 8
                                                        ". . . . . .", // 7
                                                        ". . . . . .", // 6
                                                        ". . . . . X", // 5
                                                    });
    const std::vector<Case> cases = {
        {"on via 1 of an N link", jump, "F6", 'N', {"F7=20"}, "Defending attacked link. ff\n"},
        {"on via 2 of an N link", jump, "F7", 'N', {"F6=20"}, "Defending attacked link. fg\n"},
        // Black E5 and G6: a knight's move, vias F5 and F6.
        {"on via 2 of a K link",
         Lifted(6, {". . . . . . X", ". . . . X . ."}),
         "F6",
         'K',
         {"F5=20"},
         "Defending attacked link. ff\n"},
        // Black F5 and F7: a one-point jump; the kind is not defended.
        {"on the via of an I link",
         Lifted(7, {". . . . . X", ". . . . . .", ". . . . . X"}),
         "F6",
         'I',
         {},
         ""},
        {"a pass", jump, "", 'Z', {}, ""},
    };
    for (const Case& c : cases) {
        LoggedGame lg("DefendLink");
        Game& g = *lg.tg;
        SetDiagram(g, c.diagram);
        // The position of the last analysis, then White's move.
        AnalyseTwice(g, Black);
        Point p = c.played[0] ? P(c.played) : Point{};
        if (p.X != 0) g.b.BanMap(p.X, p.Y) = White;
        RecordMove(g.b, p.X, p.Y, 'W');
        FindAttackedLink(g);
        EXPECT_EQ(g.mv.AttackedLink.Kind, c.kind) << c.what;
        AnalyseTwice(g, Black);
        g.LogOn = true;
        DefendLink(g);
        EXPECT_EQ(NonZeroMerits(g), c.merits) << c.what;
        std::string log = lg.Log();
        if (c.logged[0])
            EXPECT_NE(log.find(c.logged), std::string::npos) << c.what << "\n" << log;
        else
            EXPECT_EQ(log.find("Defending"), std::string::npos) << c.what << "\n" << log;
    }
}

TEST(FindAttackedLink, TakesTheLastOwnLinkThroughThePoint) {
    // Black F5-F7 and E6-G6 are one-point jumps through F6, and each stone
    // pair on a diagonal makes a link through F6 as well: the last link of
    // the table with F6 as a via is taken.
    TestGame tg;
    SetDiagram(*tg, Lifted(7, {". . . . . X .", ". . . . X . X", ". . . . . X ."}));
    AnalyseTwice(*tg, Black);
    int last = 0;
    for (int k = 1; k <= tg->an.BlackLinkCount; ++k)
        for (int m = 1; m <= 4; ++m)
            if (tg->an.BlackLinks[k].Vias[m] == Pack(6, 6)) last = k;
    ASSERT_GT(last, 1) << "several links pass F6";
    tg->b.BanMap(6, 6) = White;
    RecordMove(tg->b, 6, 6, 'W');
    FindAttackedLink(*tg);
    const LinkRec& a = tg->mv.AttackedLink;
    const LinkRec& want = tg->an.BlackLinks[last];
    EXPECT_EQ(a.Kind, want.Kind);
    EXPECT_EQ(a.UnitA, want.UnitA);
    EXPECT_EQ(a.UnitB, want.UnitB);
    EXPECT_EQ(a.Vias, want.Vias);
}

TEST(ContestedLinks, PlaysOnTheSharedVias) {
    struct Case {
        const char* what;
        std::vector<std::string> diagram;
        std::vector<std::string> black, white; // merits with that side to move
    };
    const std::vector<Case> cases = {
        // Black F5-F7 and White E6-G6, both one-point jumps through F6.
        {"I against I",
         Lifted(7, {". . . . . X .", ". . . . O . O", ". . . . . X ."}),
         {"F6=20"},
         {"F6=20"}},
        // A Black bamboo joint F5 G5 / F7 G7 and a White two-point jump E6-H6
        // through both its vias: two pairs, 22 each at White's first via.
        {"B against N",
         Lifted(7, {". . . . . X X .", ". . . . O . . O", ". . . . . X X ."}),
         {"F6=44"},
         {}},
        // Black B9-B12, a two-point jump through B10 and B11; White D10's
        // edge link C10, B10, A10: the shared point B10.
        {"N against S",
         Lifted(12,
                {
                    ". X . .", // 12
                    ". . . .", // 11
                    ". . . O", // 10
                    ". X . .", //  9
                }),
         {"B10=20"},
         {}},
        // Black B9 and C11, a knight's move through B10 and C10, both on
        // White D10's edge link: two pairs, 20 each at White's first via C10.
        {"K against S",
         Lifted(11,
                {
                    ". . X .", // 11
                    ". . . O", // 10
                    ". X . .", //  9
                }),
         {"C10=40"},
         {}},
    };
    for (const Case& c : cases) {
        for (Colour side : {Black, White}) {
            TestGame tg;
            SetDiagram(*tg, c.diagram);
            AnalyseTwice(*tg, side);
            ASSERT_GT(tg->an.ContestedCount, 0) << c.what;
            ContestedLinks(*tg);
            EXPECT_EQ(NonZeroMerits(*tg), side == Black ? c.black : c.white)
                << c.what << (side == Black ? ", Black" : ", White") << " to move";
        }
    }
}

TEST(AttackLinks, PlaysOnHisViasBesideOwnStones) {
    struct Case {
        const char* what;
        std::vector<std::string> diagram;
        int16_t stage;
        std::vector<std::string> merits;
    };
    // White G4-G6 (a one-point jump through G5, and G4's edge link) and
    // N5-N8 (a two-point jump through N6 and N7); Black F5 beside G5.
    const std::vector<std::string> base = Lifted(8, {
                                                        ". . . . . . . . . . . . O", // 8
                                                        ". . . . . . . . . . . . .", // 7
                                                        ". . . . . . O . . . . . .", // 6
                                                        ". . . . . X . . . . . . O", // 5
                                                        ". . . . . . O . . . . . .", // 4
                                                    });
    std::vector<std::string> withLink = base; // Black F8: F5-F8 is a Black link
    withLink[0] = ". . . . . X . . . . . . O";
    std::vector<std::string> beside = withLink; // Black M6 beside White's N6
    beside[2] = ". . . . . . O . . . . X .";
    // White G6-G8 only (one link), Black F7 beside G7, Black F10 links to F7.
    const std::vector<std::string> oneLink = Lifted(10, {
                                                            ". . . . . X .", // 10
                                                            ". . . . . . .", //  9
                                                            ". . . . . . O", //  8
                                                            ". . . . . X .", //  7
                                                            ". . . . . . O", //  6
                                                        });
    const std::vector<Case> cases = {
        {"no own link", base, 100, {}},
        {"below 150", withLink, 149, {"G5=20"}},
        {"at 150", withLink, 150, {}},
        {"a two-point jump gains 40", beside, 100, {"G5=20", "N6=40"}},
        {"a single opponent link", oneLink, 100, {}},
    };
    for (const Case& c : cases) {
        TestGame tg;
        SetDiagram(*tg, c.diagram);
        AnalyseTwice(*tg, Black);
        tg->an.Game_stage = c.stage;
        AttackLinks(*tg);
        EXPECT_EQ(NonZeroMerits(*tg), c.merits) << c.what;
    }
}

TEST(AttackLinks, LogsEachViaAttacked) {
    LoggedGame lg("AttackLinksLog");
    Game& g = *lg.tg;
    SetDiagram(g, Lifted(8, {
                                ". . . . . X . . . . . . O", // 8
                                ". . . . . . . . . . . . .", // 7
                                ". . . . . . O . . . . . .", // 6
                                ". . . . . X . . . . . . O", // 5
                                ". . . . . . O . . . . . .", // 4
                            }));
    AnalyseTwice(g, Black);
    g.an.Game_stage = 100;
    g.LogOn = true;
    AttackLinks(g);
    EXPECT_NE(lg.Log().find("Attacking his links at G  5\n"), std::string::npos);
    EXPECT_EQ(g.mv.LinkScratchCount, g.an.WhiteLinkCountCopy);
}

TEST(StrengthenLinks, BumpsTheFourthLineEdgeLinks) {
    struct Case {
        const char* what;
        std::vector<std::string> black, white;
        int16_t stage;
        std::vector<std::string> merits;
    };
    // D10 has one edge link (C10, B10, A10); D16 two (D17.., C16..).
    const std::vector<Case> cases = {
        {"a single own link", {"D10"}, {}, 100, {}},
        {"at 150", {"D10", "D16"}, {}, 150, {"C10=15", "C16=15", "D17=15"}},
        {"above 150", {"D10", "D16"}, {}, 151, {"C10=5", "C16=5", "D17=5"}},
        // D10 has C10 as its last liberty: a stone there would stand in atari.
        {"a self-atari via",
         {"D10", "D16"},
         {"C9", "C11", "D9", "D11", "E10"},
         150,
         {"C16=15", "D17=15"}},
    };
    for (const Case& c : cases) {
        TestGame tg;
        for (const std::string& n : c.black) tg->b.BanMap(P(n).X, P(n).Y) = Black;
        for (const std::string& n : c.white) tg->b.BanMap(P(n).X, P(n).Y) = White;
        AnalyseTwice(*tg, Black);
        tg->an.Game_stage = c.stage;
        StrengthenLinks(*tg, tg->an.BlackLinks, tg->an.BlackLinkCount);
        EXPECT_EQ(NonZeroMerits(*tg), c.merits) << c.what;
    }
}

} // namespace
} // namespace go::test

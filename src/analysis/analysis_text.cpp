// The analysis tables as plain text, the pass run as the machine runs it,
// and a signature of the tables.
#include "analysis/analysis_text.h"

#include <algorithm>
#include <cstdio>

#include "analysis/analysis_engine.h"
#include "analysis/goenvir.h"

namespace go {

namespace {

// Appends formatted text to out.
template <typename... Args> void Put(std::string& out, const char* fmt, Args... args) {
    char buf[256];
    // snprintf returns the length the whole text would need, not what fitted, so the append is
    // capped at 255 characters. Longer text is cut, and a negative result adds nothing.
    int n = std::snprintf(buf, sizeof buf, fmt, args...);
    if (n > 0) out.append(buf, std::min<size_t>(static_cast<size_t>(n), sizeof buf - 1));
}

// Returns the two packed letters of a point given by its coordinates.
std::string PackedText(int x, int y) {
    if (x < 0 || x > BoardSize || y < 0 || y > BoardSize) return "??";
    return Pack(x, y).Str();
}

// Appends the fields of one link in record order.
void PutLink(std::string& out, const LinkRec& l) {
    out += LinkText(l);
}

// Appends a unit table with its heading.
void PutUnits(std::string& out, const char* name, const UnitTable& units, int count) {
    // Entries run from 1 to MaxUnits, so the clamp keeps the loop inside the table. The heading
    // shows the clamped count, which therefore matches the number of rows.
    count = std::clamp(count, 0, MaxUnits);
    Put(out, "%s %d\n", name, count);
    out += "# i: Number Size Liberties Safety Xu Yu GrpNum MinX MaxX MaxY MinY Can_be_captured "
           "Can_escape\n";
    for (int i = 1; i <= count; ++i) {
        const UnitRec& u = units[i];
        // The arguments follow the column heading above, with MaxY before MinY; a change to one
        // needs the same change in the other.
        Put(out, "%d: %d %d %d %d %d %d %d %d %d %d %d %d %d\n", i, u.Number, u.Size, u.Liberties,
            u.Safety, u.Xu, u.Yu, u.GrpNum, u.MinX, u.MaxX, u.MaxY, u.MinY,
            u.Can_be_captured ? 1 : 0, u.Can_escape ? 1 : 0);
    }
}

// Appends a link table with its heading.
void PutLinks(std::string& out, const char* name, const LinkTable& links, int count) {
    count = std::clamp(count, 0, MaxLinks);
    Put(out, "%s %d\n", name, count);
    out += "# i: Kind UnitA UnitB StoneA StoneB Vias[1..4] Group\n";
    for (int i = 1; i <= count; ++i) {
        Put(out, "%d: ", i);
        PutLink(out, links[i]);
        out += "\n";
    }
}

// Appends a group table with its heading.
void PutGroups(std::string& out, const char* name, const GroupTable& groups, int count) {
    out += GroupTableText(name, groups, count);
}

} // namespace

// Gives the fields of one link in record order.
std::string LinkText(const LinkRec& l) {
    std::string out;
    Put(out, "%c %d %d %s %s", l.Kind, l.UnitA, l.UnitB, l.StoneA.Str().c_str(),
        l.StoneB.Str().c_str());
    // Slot 0 of Vias is unused. All four others are printed even when empty, so each link has the
    // same number of columns.
    for (int k = 1; k <= 4; ++k) Put(out, " %s", l.Vias[k].Str().c_str());
    Put(out, " %d", l.Group);
    return out;
}

// Gives a group table with its heading.
std::string GroupTableText(const char* name, const GroupTable& groups, int count) {

    count = std::clamp(count, 0, MaxGroups);
    std::string out;
    Put(out, "%s %d\n", name, count);
    out += "# i: Owner Elem X Y Pnts Regions GroupSafety Vacancies Enemies MinX MaxX MaxY MinY "
           "VacancyPts[1..10]\n";
    for (int i = 1; i <= count; ++i) {
        const GroupRec& r = groups[i];
        // The row is left open here, as the vacancy points go on the same line.
        Put(out, "%d: %d %d %d %d %d %d %d %d %d %d %d %d %d", i, r.Owner, r.Elem, r.X, r.Y, r.Pnts,
            r.Regions, r.GroupSafety, r.Vacancies, r.Enemies, r.MinX, r.MaxX, r.MaxY, r.MinY);
        // Prints all ten slots whatever Vacancies says, which keeps the column count fixed.
        for (int k = 1; k <= 10; ++k)
            Put(out, " %s", PackedText(r.VacancyPts[k].X, r.VacancyPts[k].Y).c_str());
        out += "\n";
    }
    return out;
}

// Runs the analysis pass as the machine would before its next move.
void AnalysePosition(AnalysisEngine& g) {
    // A pass depends on the Game_stage left by the one before. The first call settles that value
    // and the second rebuilds the tables with it, so the result does not hang on an earlier
    // position.
    GoEnvir(g);
    GoEnvir(g);
}

// The analysis tables as plain text, one record a line.
std::string AnalysisReport(AnalysisEngine& g) {
    const AnalysisState& an = g.an;
    std::string out;
    Put(out, "Game_stage %d\n", an.Game_stage);
    // MoveListNext is one past the last move played: a value of 1 prints 0 moves.
    Put(out, "MovesPlayed %d\n", g.b.MoveListNext - 1);
    Put(out, "SideToMove %s\n", g.b.SideToMove == White ? "White" : "Black");
    PutUnits(out, "BlackUnits", an.BlackUnits, an.BlackUnitCount);
    PutUnits(out, "WhiteUnits", an.WhiteUnits, an.WhiteUnitCount);
    PutLinks(out, "BlackLinks", an.BlackLinks, an.BlackLinkCount);
    PutLinks(out, "WhiteLinks", an.WhiteLinks, an.WhiteLinkCount);

    // One count serves both arrays; entry i of ContestedBlack and entry i of ContestedWhite form a
    // pair.
    int contested = std::clamp<int>(an.ContestedCount, 0, MaxContested);
    Put(out, "Contested %d\n", contested);
    out += "# i: BlackLink | WhiteLink\n";
    for (int i = 1; i <= contested; ++i) {
        Put(out, "%d: ", i);
        PutLink(out, an.ContestedBlack[i]);
        out += " | ";
        PutLink(out, an.ContestedWhite[i]);
        out += "\n";
    }

    // Sector lines have no stored count and may leave gaps, as Owner 0 marks a free slot. They are
    // counted first because the heading comes before the rows.
    int lines = 0;
    for (int i = 1; i <= MaxSectorLines; ++i)
        if (an.SectorLines[i].Owner != 0) ++lines;
    Put(out, "SectorLines %d\n", lines);
    out += "# i: Owner From To DX DY Len Points[1..Len-1]\n";
    for (int i = 1; i <= MaxSectorLines; ++i) {
        const LineRec& l = an.SectorLines[i];
        if (l.Owner == 0) continue;
        // Prints the slot number in the table, so the numbers can skip where a slot is free.
        Put(out, "%d: %d %s %s %d %d %d", i, l.Owner, l.From.Str().c_str(), l.To.Str().c_str(),
            l.DX, l.DY, l.Len);
        // A line of Len 4 has its path points in slots 1 to 3. The clamp turns Len 0 into no
        // points and keeps a long one inside the array.
        int n = std::clamp<int>(l.Len - 1, 0, MaxLineLen - 1);
        for (int k = 1; k <= n; ++k) Put(out, " %s", l.Points[k].Str().c_str());
        out += "\n";
    }

    PutGroups(out, "BlackGroups", an.BlackGroups, an.BlackGroupCount);
    PutGroups(out, "WhiteGroups", an.WhiteGroups, an.WhiteGroupCount);

    Put(out, "RegionCount %d\n", an.RegionCount);
    // Slot 0 holds the number of entries, and the region numbers start at slot 1.
    int enclosed = std::clamp<int>(an.EnclosedRegions[0], 0, MaxRegions);
    Put(out, "EnclosedRegions %d\n", enclosed);
    // Breaks the line after every 20th entry and after the last: 45 entries give lines of 20, 20
    // and 5. With no entries nothing is printed.
    for (int i = 1; i <= enclosed; ++i)
        Put(out, i % 20 == 0 || i == enclosed ? "%d\n" : "%d ", an.EnclosedRegions[i]);

    Put(out, "EdgeOwner %d\n", EdgePointCount);
    // First index of each side, plus an end mark one past the last point. The ranges are 1..19,
    // 20..37, 38..55 and 56..72, since each corner is counted once.
    const int sides[5] = {1, 20, 38, 56, EdgePointCount + 1};
    for (int s = 0; s < 4; ++s) {
        Put(out, "%d..%d:", sides[s], sides[s + 1] - 1);
        for (int i = sides[s]; i < sides[s + 1]; ++i) Put(out, " %d", an.EdgeOwner[i]);
        out += "\n";
    }
    return out;
}

// A hash of Game_stage and the table counts (FNV-1a).
uint32_t AnalysisSignature(const AnalysisEngine& g, uint32_t seed) {
    const AnalysisState& an = g.an;
    // Seed 0 starts from the usual FNV offset basis. Any other seed is taken as the running hash,
    // so passing in one position's result chains several positions into one signature.
    uint32_t h = seed ? seed : 2166136261u;
    auto mix = [&](int v) {
        // Takes the value byte by byte, lowest first, so the hash is the same on machines of
        // either byte order: 258 goes in as 2, 1, 0, 0.
        for (int k = 0; k < 4; ++k) {
            h ^= static_cast<uint32_t>(v >> (8 * k)) & 0xFF;
            h *= 16777619u;
        }
    };
    int lines = 0;
    for (int i = 1; i <= MaxSectorLines; ++i)
        if (an.SectorLines[i].Owner != 0) ++lines;
    // The order of the values is part of the hash. Only counts and the stage go in, so tables that
    // differ in content but not in size give the same signature.
    for (int v : {int(an.Game_stage), int(an.BlackUnitCount), int(an.WhiteUnitCount),
                  int(an.BlackLinkCount), int(an.WhiteLinkCount), int(an.ContestedCount), lines,
                  int(an.BlackGroupCount), int(an.WhiteGroupCount), int(an.RegionCount),
                  int(an.EnclosedRegions[0])})
        mix(v);
    return h;
}

} // namespace go

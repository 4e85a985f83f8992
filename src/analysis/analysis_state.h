// The tables of the position analysis: units, links, contested pairs, sector
// lines, groups, regions and edge owners.  Every analysis pass rebuilds them
// from the position; they stay valid until the next pass.
#pragma once

#include <array>
#include <cstdint>

#include "board/board_state.h"

namespace go {

// A colour cannot have more units than points; edge links alone can pass 100
// in a crowded game, so the link tables have room for every link a position
// can make.  Groups, sector lines and contested pairs keep their fixed limits.
constexpr int MaxUnits = 362;
constexpr int MaxLinks = 4096;
constexpr int MaxGroups = 100;
constexpr int MaxSectorLines = 50;
constexpr int MaxContested = 10;
constexpr int MaxRegions = 362;
constexpr int EdgePointCount = 72;

struct UnitRec {
    int16_t Number = 0;
    int16_t Size = 0;
    int16_t Liberties = 0;
    int16_t Safety = 0;
    int16_t Xu = 0;
    int16_t Yu = 0;
    int16_t GrpNum = 0;
    int16_t MinX = 20;
    int16_t MaxX = 0;
    int16_t MaxY = 0;
    int16_t MinY = 20;
    bool Can_be_captured = false;
    bool Can_escape = false;
};
constexpr UnitRec EmptyUnitRec{};

struct LinkRec {
    char Kind = 'X';
    int16_t UnitA = 0;
    int16_t UnitB = 0;
    PackedPoint StoneA = NoPoint;
    PackedPoint StoneB = NoPoint;
    std::array<PackedPoint, 5> Vias{}; // slots 1..4; slot 0 unused
    int16_t Group = 0;
};
constexpr LinkRec EmptyLinkRec{};

struct GroupRec {
    Colour Owner = 0;
    int16_t Elem = 0;
    int16_t X = 0;
    int16_t Y = 0;
    int16_t Pnts = 0;
    int16_t Regions = 0;
    int16_t GroupSafety = 0;
    int16_t Vacancies = 0;
    int16_t Enemies = 0;
    int16_t MinX = 20;
    int16_t MaxX = 0;
    int16_t MaxY = 0;
    int16_t MinY = 20;
    std::array<PointRec, 11> VacancyPts{}; // entries 1..10
};

using UnitTable = std::array<UnitRec, MaxUnits + 1>;    // entries 1..count
using LinkTable = std::array<LinkRec, MaxLinks + 1>;    // entries 1..count
using GroupTable = std::array<GroupRec, MaxGroups + 1>; // entries 1..count

// One approach: a border stone of a group near a point of an opponent's
// sector line.  An entry is in use while its Dist is not 0.
constexpr int MaxApproaches = 20;
struct ApproachRec {
    PackedPoint BPos = NoPoint;
    PackedPoint SLPos = NoPoint;
    int16_t Vind = 0;
    int16_t Dist = 0;
    LineRec SectorLine{};
};

struct AnalysisState {
    // Units (neighbour counts, unit tables).
    IntMap EmptyNbrMap;
    IntMap OpponentNbrMap;
    IntMap SideToMoveNbrMap;
    UnitTable BlackUnits{};
    UnitTable WhiteUnits{};
    int16_t BlackUnitCount = 0;
    int16_t WhiteUnitCount = 0;

    // Links.
    LinkTable BlackLinks{};
    LinkTable WhiteLinks{};
    int16_t BlackLinkCount = 0;
    int16_t WhiteLinkCount = 0;
    int16_t BlackLinkCountCopy = 0;
    int16_t WhiteLinkCountCopy = 0;
    std::array<LinkRec, MaxContested + 1> ContestedBlack{};
    std::array<LinkRec, MaxContested + 1> ContestedWhite{};
    int16_t ContestedCount = 0;

    // Sector lines.
    std::array<LineRec, MaxSectorLines + 1> SectorLines{};
    std::array<PackedPoint, 363> StoneList{};
    PackedPoint LineSearchKey = NoPoint;
    int16_t LineSearchCursor = 0;

    // Groups, regions, edge owners.
    GroupTable BlackGroups{};
    GroupTable WhiteGroups{};
    int16_t BlackGroupCount = 0;
    int16_t WhiteGroupCount = 0;
    int16_t HighWater = 0;
    IntMap RegionMap;
    std::array<int16_t, MaxRegions + 1> EnclosedRegions{};
    int16_t RegionCount = 0;
    std::array<int16_t, 101> EdgeOwner{};
    PointList ScratchStones{};
    PointList ScratchLibs{};

    // Approaches of the side to move's groups to the opponent's sector lines.
    std::array<ApproachRec, MaxApproaches + 1> Approaches{}; // entries 1..20

    int16_t Game_stage = 0;
};

} // namespace go

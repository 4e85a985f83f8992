// Fuzzes the game record reader: the header, the move lines, the record
// check of gamtool and --analyse, and the history file's own reading of a
// stored game.
#include "console/game_file.h"
#include "fuzz_support.h"
#include "records/record_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace go;
    fuzz::EnterFuzzDir();
    fuzz::WriteInput("F.GAM", data, size);
    std::string error;
    CheckGameRecord("F.GAM", error);
    fuzz::FuzzGame fg;
    Game& g = *fg.g;
    g.sh.GameDir = "";
    if (!OpenGameFile(g, "F")) return 0;
    MoveRec r;
    int16_t x = 0, y = 0;
    std::string comment;
    while (ReadMoveLine(g, r, x, y, comment)) {
        if (r.ColCh != UnreadableColumn && r.ColCh != 'X' && (x < 1 || x > BoardSize))
            __builtin_trap();
        if (comment.size() > MoveCommentLength) __builtin_trap();
    }
    for (int i = 1; i <= HeaderFieldCount; ++i)
        if (g.sh.GameHeader[i].Value.size() > HeaderValueReadLength) __builtin_trap();
    return 0;
}

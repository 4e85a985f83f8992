// The import of SGF files as game records and the export of a game record
// as SGF: the commands "gamtool import" and "gamtool export".
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace go {

struct ImportOptions {
    std::vector<std::string> Inputs; // files, or folders of *.sgf and *.mgt files
    std::string OutDir = ".";        // created when missing
    bool Force = false;              // replace existing game files
};

// Imports each SGF file as NAME.GAM in the output folder.  Every file is
// checked whole (syntax, a single game of Go on 19 x 19, every move through
// the rules) before its game file is written, so a refused file leaves
// nothing behind; the others go on.  One line per file on out (imported) or
// err (refused, with the reason), then a summary on out.  Returns 0 when all
// were imported, 1 when any was refused.
int ImportGames(const ImportOptions& o, std::FILE* out, std::FILE* err);

// Writes the game record file as SGF to outPath ("-" for standard output;
// empty for NAME.sgf in the current folder).  An existing file is replaced
// only with force.  Returns 0, or 1 with the reason on err.
int ExportGame(const std::string& file, const std::string& outPath, bool force, std::FILE* out,
               std::FILE* err);

} // namespace go

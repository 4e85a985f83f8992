// GoGui's analyze commands: the machine's view of the position in the forms
// GoGui draws on its board (dboard, gfx, string), each computed on a copy of
// the engine so that the game stays as it was.
#pragma once

#include <string>

#include "board/board_state.h"

namespace go {

struct GtpSession;

// The answer to gogui-analyze_commands: one "type/label/command" line for
// each analyze command, as GoGui's documentation gives the form.
std::string AnalyzeCommandList();

// The final merit of every point for colour, scaled into [-1, 1] (dboard).
std::string MeritBoardText(GtpSession& s, Colour colour);
// The merit one step gave every point for colour, scaled into [-1, 1]
// (dboard); false when step names no step that gives merit.
bool StepBoardText(GtpSession& s, Colour colour, const std::string& step, std::string& out);
// The five candidates for colour, each labelled with its score and
// look-ahead merit, the chosen one in its own colour (gfx).
std::string CandidatesGfx(GtpSession& s, Colour colour);
// The influence map of the position, positive for Black, scaled (dboard).
std::string InfluenceBoardText(GtpSession& s);
// The groups of the position's analysis, each in a colour of its own (gfx).
std::string GroupsGfx(GtpSession& s);
// The part of the explanation for people (string).
std::string ReasonsText(GtpSession& s, Colour colour);

} // namespace go

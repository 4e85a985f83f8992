// Following symbolic links only where they can be trusted: a link is followed
// when it belongs to the running user or to root, so that a link another
// user planted in a play folder or a game directory never sends a write (or
// a read) to a file of someone else.
#pragma once

#include <string>

namespace go {

// Resolves every symbolic link on the way to path, the last part included,
// into a path that holds no link; a part that does not exist ends the walk
// and the rest is kept as written.  False, with the reason naming the link,
// when a link belongs to another user or the links go round too often.
bool FollowTrustedLinks(const std::string& path, std::string& resolved, std::string& why);

// Tells whether a link owned by uid may be followed by this program.
bool TrustedLinkOwner(unsigned uid);

} // namespace go

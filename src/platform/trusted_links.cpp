// The walk over a path that follows only trusted links.
#include "platform/trusted_links.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <deque>

namespace go {

// The most links a walk follows, as the system allows.
constexpr int MaxLinkHops = 40;

// The effective user counts, as it does when the system checks access to files.
bool TrustedLinkOwner(unsigned uid) {
    return uid == 0 || uid == ::geteuid();
}

// Splits a path into its parts, empty parts and "." left out.
static std::deque<std::string> PathParts(const std::string& path) {
    std::deque<std::string> parts;
    std::string cur;
    // The added "/" ends the last part too: "a//./b" gives "a" and "b". A ".." stays a part and is
    // left to the system to resolve.
    for (char c : path + "/") {
        if (c != '/') {
            cur.push_back(c);
            continue;
        }
        if (!cur.empty() && cur != ".") parts.push_back(cur);
        cur.clear();
    }
    return parts;
}

// Returns dir and part joined by one "/".
static std::string Join(const std::string& dir, const std::string& part) {
    if (dir.empty()) return part;
    return dir.back() == '/' ? dir + part : dir + "/" + part;
}

bool FollowTrustedLinks(const std::string& path, std::string& resolved, std::string& why) {
    std::deque<std::string> todo = PathParts(path);
    std::string done = !path.empty() && path[0] == '/' ? "/" : "";
    int hops = 0;
    while (!todo.empty()) {
        const std::string part = todo.front();
        todo.pop_front();
        const std::string next = Join(done, part);
        struct stat st;
        // lstat describes the link itself, so its owner is checked before anything behind it is
        // touched.
        if (::lstat(next.c_str(), &st) != 0) {
            // Nothing further exists to follow.
            done = next;
            for (const std::string& p : todo) done = Join(done, p);
            break;
        }
        if (!S_ISLNK(st.st_mode)) {
            done = next;
            continue;
        }
        if (!TrustedLinkOwner(st.st_uid)) {
            why = next + " is a link of another user (uid " + std::to_string(st.st_uid) +
                  "); it is not followed";
            return false;
        }
        // Ends links that lead round in a circle: the 40th link is still followed, the 41st is
        // refused.
        if (++hops > MaxLinkHops) {
            why = next + ": too many levels of symbolic links";
            return false;
        }
        std::string target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(next.c_str(), target.data(), target.size());
        // readlink cuts a long target without an error, so a full buffer counts as a failure.
        if (n <= 0 || static_cast<size_t>(n) >= target.size()) {
            why = next + ": the link cannot be read";
            return false;
        }
        target.resize(static_cast<size_t>(n));
        std::deque<std::string> parts = PathParts(target);
        // The target's parts go before the rest, so links inside it are checked as well. A
        // relative target starts from the link's folder, still in done: /a/l/x with l -> ../b
        // becomes /a/../b/x.
        todo.insert(todo.begin(), parts.begin(), parts.end());
        if (target[0] == '/') done = "/";
    }
    if (done.empty()) done = ".";
    // A closing "/" is kept because it makes the system insist on a folder.
    if (!path.empty() && path.back() == '/' && done.back() != '/') done += "/";
    resolved = done;
    return true;
}

} // namespace go

// Checked writes to standard output.
#include "platform/output_check.h"

#include <cerrno>
#include <cstdarg>
#include <cstring>

namespace go {

bool OutputCheck::Failure() {
    // A failure whose reason the system no longer gives is told as such.
    if (error_ == 0) error_ = errno != 0 ? errno : -1;
    return false;
}

bool OutputCheck::Write(std::string_view text) {
    if (error_ != 0 || finished_) return false;
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), f_) != text.size()) return Failure();
    return true;
}

bool OutputCheck::Printf(const char* format, ...) {
    if (error_ != 0 || finished_) return false;
    std::va_list args;
    va_start(args, format);
    errno = 0;
    const int n = std::vfprintf(f_, format, args);
    va_end(args);
    return n >= 0 || Failure();
}

bool OutputCheck::Flush() {
    if (error_ != 0 || finished_) return false;
    errno = 0;
    return std::fflush(f_) == 0 || Failure();
}

bool OutputCheck::Check(bool ok) {
    if (ok) return error_ == 0;
    return Failure();
}

std::string OutputCheck::Reason() const {
    if (error_ == -1) return "a write to it failed";
    return error_ != 0 ? std::strerror(error_) : "";
}

int OutputCheck::Finish(const char* program, int status) {
    if (!finished_) {
        finished_ = true;
        errno = 0;
        // A write made past this check (a stream's) shows in the file's
        // error flag; the flush that follows then gives its reason.
        const bool earlier = std::ferror(f_) != 0;
        if (std::fflush(f_) != 0 || earlier) Failure();
        errno = 0;
        if (std::fclose(f_) != 0) Failure();
    }
    if (error_ == 0) return status;
    std::fprintf(stderr, "%s: cannot write standard output: %s\n", program, Reason().c_str());
    return 1;
}

} // namespace go

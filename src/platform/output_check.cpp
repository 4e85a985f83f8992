// Checked writes to standard output.
#include "platform/output_check.h"

#include <cerrno>
#include <cstdarg>
#include <cstring>

#include <unistd.h>

namespace go {

// Keeps the first write failure in error_; Write, Printf and Flush then do nothing and return
// false, so a later error never replaces the first reason. They clear errno beforehand because it
// is read here, and an errno of 0 is stored as -1. Text goes through the buffer of f_ or, by way
// of Stream, straight to its descriptor. Finish flushes and closes both and turns a kept failure
// into status 1.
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

ssize_t OutputCheck::StreamWrite(void* self, const char* text, size_t size) {
    OutputCheck& c = *static_cast<OutputCheck*>(self);
    size_t done = 0;
    // A write may take only part of the text or be interrupted by a signal, so the rest is sent in
    // further calls.
    while (done < size) {
        const ssize_t n = ::write(::fileno(c.f_), text + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            c.Failure();
            return -1;
        }
        done += static_cast<size_t>(n);
    }
    return static_cast<ssize_t>(size);
}

std::FILE* OutputCheck::Stream() {
    if (!stream_) {
        // The stream bypasses the buffer of f_, so text already waiting there must go out first to
        // keep its place.
        std::fflush(f_);
        cookie_io_functions_t io{};
        io.write = &OutputCheck::StreamWrite;
        stream_ = ::fopencookie(this, "w", io);
        if (!stream_) return f_;
    }
    return stream_;
}

std::string OutputCheck::Reason() const {
    if (error_ == -1) return "a write to it failed";
    return error_ != 0 ? std::strerror(error_) : "";
}

int OutputCheck::Finish(const char* program, int status) {
    // A second call closes nothing again but still reports a kept failure.
    if (!finished_) {
        finished_ = true;
        if (stream_) {
            // Its writes keep their own reasons.
            if (std::fflush(stream_) != 0) Failure();
            std::fclose(stream_);
            stream_ = nullptr;
        }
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

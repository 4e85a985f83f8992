// Standard output as every mode that writes it uses it: each write is
// checked, the system's reason for the first failure is kept, and the end of
// the output (the last flush and the close) is checked too, so that a full
// disk, /dev/full or a file-size limit is a failure told on standard error
// and ended with status 1, never a cut output with status 0.  A closed pipe
// still ends the program at once and quietly through SIGPIPE.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace go {

class OutputCheck {
  public:
    explicit OutputCheck(std::FILE* f = stdout) : f_(f) {}
    OutputCheck(const OutputCheck&) = delete;
    OutputCheck& operator=(const OutputCheck&) = delete;

    // Each returns false once any write to the file has failed.
    bool Write(std::string_view text);
    bool Printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Hands what is written to the system.
    bool Flush();
    // Takes the result of a write made another way (a stream over the same
    // file), reading the system's reason at once when it failed.
    bool Check(bool ok);
    // A stream over the same file whose every write is checked here, for
    // code that writes a FILE* it is given (made at the first call).
    std::FILE* Stream();
    bool Failed() const { return error_ != 0; }
    // The system's reason for the first failure ("" when none).
    std::string Reason() const;

    // Flushes and closes the file; after any failure tells on standard
    // error "program: cannot write standard output: reason".  Returns
    // status, or 1 after a failure.
    int Finish(const char* program, int status);

  private:
    // Keeps the reason of a failure that has just happened.
    bool Failure();
    // Writes the stream's text to the file's descriptor.
    static ssize_t StreamWrite(void* self, const char* text, size_t size);
    std::FILE* f_;
    std::FILE* stream_ = nullptr;
    int error_ = 0;
    bool finished_ = false;
};

} // namespace go

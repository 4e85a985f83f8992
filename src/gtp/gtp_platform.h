// The platform of the GTP engine: the headless backend's in-memory screen and
// virtual clock, with no keys, no sound and the data files found as the
// console finds them.  Nothing it does reaches standard output.
#pragma once

#include <cstdint>
#include <string>

#include "platform/headless_platform.h"

namespace go {

class GtpPlatform : public HeadlessPlatform {
  public:
    GtpPlatform();

    // Gives Enter, so that a message waiting for Enter goes on at once; a
    // command that keeps asking for keys is stopped with a FatalError.
    int ReadKey() override;
    bool KeyPressed() override;
    void Tone(int freq, int ms) override;
    std::string DataFilePath(const std::string& name) override;

    // Starts the count of keys asked for by one command.
    void StartCommand() { keysAsked_ = 0; }
    // Tells whether a message waited for Enter since StartCommand.
    bool AskedForKeys() const { return keysAsked_ > 0; }

  private:
    long keysAsked_ = 0;
};

} // namespace go

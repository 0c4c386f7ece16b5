#pragma once

#include <SDL.h>

#include <memory>
#include <span>
#include <string>

namespace platform::desktop {

/// Decodes an Ogg Vorbis file a little at a time into the format the mixer plays, so that a long
/// track takes up no more memory than its compressed bytes.
class VorbisStream {
public:
    /// The bytes that all of a file decodes to, in 16-bit samples, or -1 if it is no Ogg Vorbis.
    static long long decodedBytes(std::shared_ptr<const std::string> bytes);

    /// A stream that cannot be opened gives only silence, and says so in `error`.
    VorbisStream(std::shared_ptr<const std::string> bytes, bool loop, const SDL_AudioSpec& out);
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;
    ~VorbisStream();

    /// Fills `out` with what comes next, and with silence once the end has come.
    void fill(std::span<std::uint8_t> out);
    /// Everything has been given out, and a looping stream never ends.
    bool hasEnded() const { return hasEnded_; }
    const std::string& error() const { return error_; }

private:
    struct File;

    /// Puts the next piece of the file into the converter, or marks the end.
    void decodeMore();

    std::unique_ptr<File> file_;
    SDL_AudioStream* converter_ = nullptr;
    std::uint8_t silence_ = 0;
    bool loop_;
    bool hasEnded_ = false;
    std::string error_;
};

}  // namespace platform::desktop

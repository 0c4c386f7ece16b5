/*
 * Decodes Ogg Vorbis from memory with vorbisfile and converts it with an SDL audio stream. fill
 * takes converted samples first and calls decodeMore when there are none, which feeds in another
 * piece, goes back to the start or marks the end. File gives the decoder callbacks that treat the
 * shared bytes as a file. Nothing here takes a lock, so calls to fill on one stream must not
 * overlap.
 */
#include "platform/desktop/VorbisStream.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace platform::desktop {

/// The decoder, reading from bytes in memory.
struct VorbisStream::File {
    std::shared_ptr<const std::string> bytes;
    std::size_t position = 0;
    OggVorbis_File decoder{};
    bool isOpen = false;
    /// Samples decoded since the stream last began again, so that an empty file cannot loop.
    long long sinceStart = 0;

    explicit File(std::shared_ptr<const std::string> from) : bytes(std::move(from)) {
        // The decoder keeps the pointer to this File for its callbacks, so a File must stay where
        // it is. Nothing needs closing, hence the null.
        static constexpr ov_callbacks callbacks{read, seek, nullptr, tell};
        isOpen = ov_open_callbacks(this, &decoder, nullptr, 0, callbacks) == 0;
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() {
        if (isOpen) ov_clear(&decoder);
    }

    static std::size_t read(void* into, std::size_t size, std::size_t count, void* source) {
        auto& file = *static_cast<File*>(source);
        const std::size_t wanted = size * count;
        const std::size_t given = std::min(wanted, file.bytes->size() - file.position);
        std::memcpy(into, file.bytes->data() + file.position, given);
        file.position += given;
        // Counts whole items, as fread does; 0 tells the decoder that the bytes are at an end.
        return size == 0 ? 0 : given / size;
    }

    static int seek(void* source, ogg_int64_t offset, int whence) {
        auto& file = *static_cast<File*>(source);
        const auto size = ogg_int64_t(file.bytes->size());
        const ogg_int64_t from = whence == SEEK_SET   ? 0
                                 : whence == SEEK_CUR ? ogg_int64_t(file.position)
                                                      : size;
        // With 100 bytes, an offset of -10 from the end gives 90; a target outside the bytes fails
        // and leaves the position alone.
        const ogg_int64_t to = from + offset;
        if (to < 0 || to > size) return -1;
        file.position = std::size_t(to);
        return 0;
    }

    static long tell(void* source) { return long(static_cast<File*>(source)->position); }
};

long long VorbisStream::decodedBytes(std::shared_ptr<const std::string> bytes) {
    File file(std::move(bytes));
    if (!file.isOpen) return -1;
    const vorbis_info* info = ov_info(&file.decoder, -1);
    const ogg_int64_t frames = ov_pcm_total(&file.decoder, -1);
    // One minute of stereo at 44100 Hz is 2646000 frames, so 10584000 bytes.
    return info && frames >= 0 ? frames * info->channels * 2 : -1;
}

VorbisStream::VorbisStream(std::shared_ptr<const std::string> bytes, bool loop,
                           const SDL_AudioSpec& out)
    : file_(std::make_unique<File>(std::move(bytes))), silence_(out.silence), loop_(loop) {
    const vorbis_info* info = file_->isOpen ? ov_info(&file_->decoder, -1) : nullptr;
    if (!info) {
        error_ = "it is no Ogg Vorbis file";
    } else {
        converter_ = SDL_NewAudioStream(AUDIO_S16SYS, Uint8(info->channels), int(info->rate),
                                        out.format, out.channels, out.freq);
        if (!converter_) error_ = SDL_GetError();
    }
    // Without a converter, fill gives silence from the start.
    hasEnded_ = !converter_;
}

VorbisStream::~VorbisStream() {
    if (converter_) SDL_FreeAudioStream(converter_);
}

void VorbisStream::fill(std::span<std::uint8_t> out) {
    std::size_t filled = 0;
    while (converter_ && filled < out.size()) {
        // Asked before hasEnded_ is looked at, so what the final flush released is still played.
        const int got =
            SDL_AudioStreamGet(converter_, out.data() + filled, int(out.size() - filled));
        if (got > 0) {
            filled += std::size_t(got);
        } else if (hasEnded_) {
            break;
        } else {
            decodeMore();
        }
    }
    std::fill(out.begin() + std::ptrdiff_t(filled), out.end(), silence_);
}

// A call that returns has added a piece, rewound or set hasEnded_, so the loop in fill moves on.
void VorbisStream::decodeMore() {
    constexpr int bigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
    // A damaged page is skipped, but only so many in a row.
    constexpr int holesAllowed = 64;
    char piece[4096];
    for (int holes = 0; holes < holesAllowed; ++holes) {
        int section = 0;
        const long read = ov_read(&file_->decoder, piece, sizeof piece, bigEndian, 2, 1, &section);
        if (read == OV_HOLE) continue;
        if (read > 0) {
            file_->sinceStart += read;
            SDL_AudioStreamPut(converter_, piece, int(read));
            return;
        }
        if (read == 0 && loop_ && file_->sinceStart > 0 && ov_pcm_seek(&file_->decoder, 0) == 0) {
            file_->sinceStart = 0;
            return;
        }
        break;
    }
    hasEnded_ = true;
    // The converter may hold back samples for resampling; the flush releases them for fill.
    SDL_AudioStreamFlush(converter_);
}

}  // namespace platform::desktop

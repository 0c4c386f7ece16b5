#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/Clock.h"
#include "platform/Files.h"

namespace poyorin {

/// What loading had to put up with, from best to worst.
enum class SaveDamage {
    none,
    /// The file was damaged or gone, and its backup was loaded.
    restored,
    /// There was a save, but no copy of it could be read.
    lost,
};

/// One save on disk, with a backup beside it. Each is replaced in a single step, one after the
/// other, and a copy that could not be read is never written over. The backup is the same bytes
/// followed by their checksum, for which the format itself has no room.
class SaveFile {
public:
    /// Takes the bytes of a copy, or throws `SaveError`.
    using Reader = std::function<void(std::string_view)>;

    SaveFile(platform::Files& files, const platform::Clock& clock, const std::string& path);

    /// There is a save here, if only a backup or a damaged one that was set aside.
    bool exists() const;
    /// Offers the file and then the backup to `reader`, and sets aside those that it refuses.
    SaveDamage read(const Reader& reader);
    /// Whether these bytes are those of the backup but for a few. Two encrypted saves never are
    /// that much alike, so this finds the damage that still decodes.
    bool isSpoiltCopyOfBackup(std::string_view bytes) const;
    /// Throws `FileError` when the bytes will not be found by the next `read`.
    void write(std::string_view bytes);
    /// Keeps what is on disk now under a dated name.
    void archive();
    /// Leaves the copies that were set aside.
    void remove();

private:
    struct Copy {
        std::string path;
        /// It could not be read and has not been moved out of the way yet.
        bool isDamaged = false;
    };

    bool tryRead(Copy& copy, const Reader& reader);
    void replace(Copy& copy, std::string_view bytes);
    void setAside(Copy& copy);
    std::string unusedName(const std::string& path, std::string_view reason) const;

    platform::Files& files_;
    const platform::Clock& clock_;
    Copy main_;
    Copy backup_;
};

}  // namespace poyorin

/*
 * Keeps a save as a main file and a backup, and decides which of them a read or a write may touch.
 * A copy that the reader refuses is marked as damaged and renamed out of the way; if the renaming
 * fails, the mark stays and steers later writes. The marks live in memory and are set by `read`,
 * so `read` has to come before the first `write` for damage to be noticed.
 */
#include "core/save/SaveFile.h"

#include <algorithm>

#include "core/save/Envelope.h"
#include "platform/Log.h"

namespace poyorin {
namespace {

using platform::FileError;
using platform::logWarning;

constexpr std::string_view damaged = "damaged";

/// For a step whose failure costs no progress.
void tryTo(const std::function<void()>& step) {
    // Other exceptions than `FileError` still reach the caller.
    try {
        step();
    } catch (const FileError& error) {
        logWarning("{}", error.what());
    }
}

}  // namespace

SaveFile::SaveFile(platform::Files& files, const platform::Clock& clock, const std::string& path)
    : files_(files), clock_(clock), main_{path}, backup_{path + ".bak"} {}

bool SaveFile::exists() const {
    if (files_.exists(main_.path) || files_.exists(backup_.path)) return true;
    // The path needs a slash, which `SaveBackEnd` puts in. For `dir/x` this looks in `dir` for
    // names that begin with `x.damaged`.
    const std::size_t slash = main_.path.rfind('/');
    const std::string setAside = fmt::format("{}.{}", main_.path.substr(slash + 1), damaged);
    return std::ranges::any_of(files_.list(main_.path.substr(0, slash)),
                               [&](const std::string& name) { return name.starts_with(setAside); });
}

SaveDamage SaveFile::read(const Reader& reader) {
    // With neither file the reader is not called and the caller keeps its defaults, so a first
    // start does not count as a loss.
    if (!files_.exists(main_.path) && !files_.exists(backup_.path)) return SaveDamage::none;
    if (tryRead(main_, reader)) return SaveDamage::none;
    return tryRead(backup_, reader) ? SaveDamage::restored : SaveDamage::lost;
}

bool SaveFile::isSpoiltCopyOfBackup(std::string_view bytes) const {
    // Half a cipher block: a real change to a record alters a whole one at least.
    constexpr int few = 8;
    // Stays empty when the backup is missing or cannot be read.
    std::string backup;
    if (files_.exists(backup_.path)) tryTo([&] { backup = files_.read(backup_.path); });
    const std::string original = backup.substr(0, bytes.size());
    // A backup that fails its own checksum proves nothing about `bytes`. When `bytes` is the
    // backup itself, checksum included, this fails too, so the backup is not held against itself.
    if (backup != original + envelope::digest(original)) return false;

    int differences = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) differences += int(bytes[i] != original[i]);
    // No difference means an intact copy, 1 to 8 mean damage, and 9 or more mean another save.
    return differences > 0 && differences <= few;
}

void SaveFile::write(std::string_view bytes) {
    const std::string checked = std::string(bytes) + envelope::digest(bytes);
    // Another attempt at what `read` may have failed to do. If it fails again, the backup becomes
    // the one place for the new bytes, and an error there reaches the caller.
    if (main_.isDamaged) tryTo([&] { setAside(main_); });
    // While the damaged file will not budge, the next start reads the backup.
    if (main_.isDamaged) return replace(backup_, checked);
    // The main file goes first: if this throws, the backup still holds the previous save. Once it
    // has worked, a failing backup is merely logged.
    replace(main_, bytes);
    tryTo([&] { replace(backup_, checked); });
}

void SaveFile::archive() {
    tryTo([&] { files_.write(unusedName(main_.path, "original"), files_.read(main_.path)); });
}

void SaveFile::remove() {
    // The backup first, or an interruption would bring the save back as a damaged one.
    for (Copy* copy : {&backup_, &main_}) {
        // Moving a damaged copy away first keeps it from being deleted by the next line. If that
        // fails, the exception ends the loop.
        if (copy->isDamaged) setAside(*copy);
        files_.remove(copy->path);
    }
}

bool SaveFile::tryRead(Copy& copy, const Reader& reader) {
    if (!files_.exists(copy.path)) return false;
    try {
        // The backup arrives here with its checksum still at the end, so a reader has to put up
        // with extra bytes there.
        reader(files_.read(copy.path));
        return true;
    } catch (const std::runtime_error& error) {
        logWarning("The save {} cannot be read: {}", copy.path, error.what());
    }
    // Marked before the attempt, because `setAside` clears the mark after the renaming has worked.
    copy.isDamaged = true;
    tryTo([&] { setAside(copy); });
    return false;
}

void SaveFile::replace(Copy& copy, std::string_view bytes) {
    if (copy.isDamaged) setAside(copy);
    files_.writeAtomically(copy.path, bytes);
}

void SaveFile::setAside(Copy& copy) {
    if (files_.exists(copy.path)) files_.rename(copy.path, unusedName(copy.path, damaged));
    copy.isDamaged = false;
}

std::string SaveFile::unusedName(const std::string& path, std::string_view reason) const {
    const platform::LocalTime now = clock_.localTime();
    const std::string dated =
        fmt::format("{}.{}-{:04}{:02}{:02}-{:02}{:02}{:02}", path, reason, now.year, now.month,
                    now.day, now.hour, now.minute, now.second);
    std::string name = dated;
    // A second file within the same second gets `-2` at the end, a third `-3`.
    for (int number = 2; files_.exists(name); ++number) name = fmt::format("{}-{}", dated, number);
    return name;
}

}  // namespace poyorin

/*
 * Packs and unpacks bundles in memory with libzip, and holds the rules for their hashes and names.
 * Unpacking treats the zip as untested input: count, names and sizes are checked before an entry
 * is read, and any failure throws. Packing writes into a memory source that has to outlive the
 * archive, because the result is read back from it.
 */
#include "platform/bundles/Bundle.h"

#include <fmt/format.h>
#include <openssl/sha.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <memory>

namespace platform {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

/// `source` stays the caller's.
Archive openArchive(const Source& source, int flags) {
    Archive archive(source ? zip_open_from_source(source.get(), flags, nullptr) : nullptr,
                    zip_discard);
    if (!archive) throw BundleError("it is no zip, or it is cut off");
    // An opened archive takes over one reference to the source. This adds another, so that the
    // caller's `Source` and the archive can each give up their own.
    zip_source_keep(source.get());
    return archive;
}

Source sourceOver(std::string_view bytes) {
    // The bytes are not copied, so they have to outlive the source and any archive that reads from
    // it.
    return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

std::string readEntry(zip_t* archive, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
        zip_fopen_index(archive, entry.index, 0), zip_fclose);
    // Asking for a byte more exposes a size that lies; reading on at the end checks the CRC.
    std::string bytes(entry.size + 1, '\0');
    // For a stated size of 10 it asks for 11 bytes: 11 or 9 read means that the size is wrong. The
    // second read must then report the end, not an error.
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != zip_int64_t(entry.size) ||
        zip_fread(file.get(), &bytes.back(), 1) != 0) {
        throw BundleError(fmt::format("{} is damaged", entry.name));
    }
    bytes.pop_back();
    return bytes;
}

bool isDataFile(std::string_view name) {
    return isPlainName(name) && (name.ends_with(".json") || name.ends_with(".png"));
}

void addEntry(zip_t* archive, const std::string& name, std::string_view bytes) {
    constexpr std::time_t fixedDate = 1'700'000'000;
    Source content = sourceOver(bytes);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), content.get(), 0);
    if (index < 0) throw BundleError(fmt::format("{}: {}", name, zip_strerror(archive)));
    // Once added, the source belongs to the archive, and freeing it here too would be a double
    // free. When adding fails, `content` still frees it.
    static_cast<void>(content.release());
    // A fixed date keeps the time of packing out of the zip, which would otherwise change its
    // bytes and its hash.
    zip_file_set_mtime(archive, zip_uint64_t(index), fixedDate, 0);
}

std::string contentOf(const Source& source) {
    zip_stat_t facts;
    if (zip_source_stat(source.get(), &facts) < 0 || zip_source_open(source.get()) < 0) {
        throw BundleError("the zip cannot be read back");
    }
    std::string bytes(facts.size, '\0');
    zip_source_read(source.get(), bytes.data(), bytes.size());
    zip_source_close(source.get());
    return bytes;
}

}  // namespace

BundleFiles unpackBundle(std::string_view zip, const std::stop_token& stop) {
    constexpr zip_int64_t maxFiles = 1000;
    // The temporary source ends with this line, but the archive holds its own reference. `zip` has
    // to stay in place until the unpacking is over.
    const Archive archive = openArchive(sourceOver(zip), ZIP_RDONLY | ZIP_CHECKCONS);
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count <= 0) throw BundleError("it is empty");
    if (count > maxFiles) throw BundleError("it holds too many files");

    BundleFiles files;
    std::size_t room = maxUnpackedBundleBytes;
    for (zip_uint64_t index = 0; index < zip_uint64_t(count); ++index) {
        if (stop.stop_requested()) throw BundleError("its unpacking was stopped");
        zip_stat_t entry;
        if (zip_stat_index(archive.get(), index, 0, &entry) < 0 || !isDataFile(entry.name)) {
            throw BundleError("it holds a file whose name is not allowed");
        }
        // Checked before `readEntry` allocates that size. The room is shared by all files: after
        // one of 20 MiB, 12 MiB are left, and a next one of 13 MiB throws.
        if (entry.size > room) throw BundleError("it unpacks to too much");
        room -= entry.size;
        files[entry.name] = readEntry(archive.get(), entry);
    }
    return files;
}

std::string packBundle(const BundleFiles& files) {
    const Source packed = sourceOver({});
    // Truncating makes libzip start a new archive, where it would otherwise look for a zip in the
    // empty source.
    Archive archive = openArchive(packed, ZIP_TRUNCATE);
    for (const auto& [name, bytes] : files) addEntry(archive.get(), name, bytes);
    if (zip_close(archive.get()) < 0) throw BundleError(zip_strerror(archive.get()));
    // A successful close has already freed the archive. After a failed one it still exists, so its
    // message can be read and the deleter discards it.
    static_cast<void>(archive.release());
    return contentOf(packed);
}

std::string bundleHash(std::string_view zip) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(zip.data()), zip.size(), digest.data());
    // Two digits for each byte, with a leading zero: 10 becomes "0a". `isBundleHash` counts on
    // that fixed length and on lower case.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

bool isBundleHash(std::string_view text) {
    return text.size() == std::size_t(2 * SHA256_DIGEST_LENGTH) &&
           text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

bool isPlainName(std::string_view name) {
    const auto isAllowed = [](unsigned char c) {
        return (c < 128 && std::isalnum(c) != 0) || c == '_' || c == '-' || c == '.';
    };
    return !name.empty() && !name.starts_with('.') && name.find("..") == std::string_view::npos &&
           std::ranges::all_of(name, isAllowed);
}

}  // namespace platform

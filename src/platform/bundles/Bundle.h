#pragma once

#include <map>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <string_view>

namespace platform {

/// Says what is wrong with a bundle or a manifest.
class BundleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The files of a bundle by name. A bundle travels as a flat zip of JSON and PNG files: data only,
/// and never unpacked to the disk.
using BundleFiles = std::map<std::string, std::string>;

inline constexpr std::size_t maxPackedBundleBytes = 16 << 20;
inline constexpr std::size_t maxUnpackedBundleBytes = 32 << 20;

/// Throws `BundleError` for anything but a sound bundle, and when `stop` is set between two files.
BundleFiles unpackBundle(std::string_view zip, const std::stop_token& stop = {});
/// The same files always give the same bytes.
std::string packBundle(const BundleFiles& files);

/// SHA-256 in lower-case hexadecimal.
std::string bundleHash(std::string_view zip);
bool isBundleHash(std::string_view text);
/// Letters, digits, "_", "-" and single dots: nothing that could be a part of a path.
bool isPlainName(std::string_view name);

}  // namespace platform

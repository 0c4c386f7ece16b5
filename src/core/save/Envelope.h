#pragma once

#include <string>
#include <string_view>

#include "core/save/SaveError.h"

/// The encryption around a save: AES-256-CBC under the build's key, with the initialisation vector
/// in front. Whatever fails throws `SaveError`.
namespace poyorin::envelope {

struct Encrypted {
    std::string iv;
    std::string ciphertext;
};

/// A random text of letters and digits.
std::string CreatePassword(std::size_t count);
/// Draws a new initialisation vector every time.
Encrypted EncryptAes(std::string_view plaintext);
std::string DecryptAes(std::string_view ciphertext, std::string_view iv);

/// The SHA-256 of the bytes.
std::string digest(std::string_view bytes);

/// The bytes behind their length, as a little-endian 32-bit number.
std::string withLength(std::string_view bytes);
/// Takes such a block off the front of `bytes`.
std::string_view takeBlock(std::string_view& bytes);

/// From a payload to the bytes of a file, and back.
std::string seal(std::string_view payload);
std::string open(std::string_view file);

}  // namespace poyorin::envelope

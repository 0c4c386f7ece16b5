/*
 * Wraps a payload as two length-prefixed blocks, the initialisation vector and then the
 * ciphertext, and unwraps them in that same order. One cipher routine serves both directions, so
 * they share key, mode and padding. A wrong length or bad padding ends in a `SaveError`, not in a
 * partial result.
 */
#include "core/save/Envelope.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <cstdint>
#include <memory>

#include "SaveKey.h"

namespace poyorin::envelope {
namespace {

constexpr std::string_view passwordChars =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::size_t PasswordCharsLength = passwordChars.size();
constexpr std::size_t blockSize = 16;
constexpr std::size_t lengthSize = 4;

// The cipher gets the key as a bare pointer and reads 32 bytes from it, so another size must not
// compile.
static_assert(saveKey.size() == 32);

enum class Direction { decrypt, encrypt };

const unsigned char* raw(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

std::string runCipher(Direction direction, std::string_view input, std::string_view iv) {
    // OpenSSL reads a whole block through the bare pointer, so a shorter vector from a damaged
    // file would be read past its end.
    if (iv.size() != blockSize) throw SaveError("the initialisation vector has the wrong length");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
        EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding fills up the last block or adds a new one: 20 bytes grow to 32, and 16 grow to 32 as
    // well. Decryption drops the padding again, hence the cut to the written size below.
    std::string output(input.size() + blockSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int bodySize = 0;
    int tailSize = 0;
    const bool worked =
        context &&
        EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, raw(saveKey), raw(iv),
                          int(direction)) == 1 &&
        EVP_CipherUpdate(context.get(), out, &bodySize, raw(input), int(input.size())) == 1 &&
        EVP_CipherFinal_ex(context.get(), out + bodySize, &tailSize) == 1;
    if (!worked) {
        throw SaveError(direction == Direction::encrypt ? "the cipher failed"
                                                        : "bad padding: damaged, or another key");
    }
    output.resize(std::size_t(bodySize) + std::size_t(tailSize));
    return output;
}

}  // namespace

std::string CreatePassword(std::size_t count) {
    // Bytes from here up would favour the start of the alphabet.
    constexpr std::size_t fairLimit = 256 / PasswordCharsLength * PasswordCharsLength;
    std::string password;
    while (password.size() < count) {
        unsigned char byte = 0;
        if (RAND_bytes(&byte, 1) != 1) throw SaveError("there are no random numbers");
        // With 62 characters the limit is 248, so 248 to 255 are drawn again and exactly four byte
        // values lead to each character.
        if (byte < fairLimit) password += passwordChars[byte % PasswordCharsLength];
    }
    return password;
}

Encrypted EncryptAes(std::string_view plaintext) {
    const std::string iv = CreatePassword(blockSize);
    return {iv, runCipher(Direction::encrypt, plaintext, iv)};
}

std::string DecryptAes(std::string_view ciphertext, std::string_view iv) {
    return runCipher(Direction::decrypt, ciphertext, iv);
}

std::string digest(std::string_view bytes) {
    std::string sum(SHA256_DIGEST_LENGTH, '\0');
    SHA256(raw(bytes), bytes.size(), reinterpret_cast<unsigned char*>(sum.data()));
    return sum;
}

std::string withLength(std::string_view bytes) {
    std::string block;
    // The lowest byte goes first: a size of 300 becomes 2C 01 00 00.
    for (std::size_t i = 0; i < lengthSize; ++i) block += char(bytes.size() >> (8 * i));
    return block.append(bytes);
}

// The result points into the caller's buffer, which must outlive it.
std::string_view takeBlock(std::string_view& bytes) {
    if (bytes.size() < lengthSize) throw SaveError("the file is cut off");
    std::uint32_t length = 0;
    for (std::size_t i = 0; i < lengthSize; ++i) length |= std::uint32_t(raw(bytes)[i]) << (8 * i);
    bytes.remove_prefix(lengthSize);
    if (length > bytes.size()) throw SaveError("the file is shorter than it claims");
    const std::string_view block = bytes.substr(0, length);
    bytes.remove_prefix(length);
    return block;
}

std::string seal(std::string_view payload) {
    const Encrypted encrypted = EncryptAes(payload);
    return withLength(encrypted.iv) + withLength(encrypted.ciphertext);
}

std::string open(std::string_view file) {
    // Taken in a statement of its own, because each `takeBlock` moves `file` on and the order in
    // which a call evaluates its arguments is unspecified.
    const std::string_view iv = takeBlock(file);
    return DecryptAes(takeBlock(file), iv);
}

}  // namespace poyorin::envelope

/*
 * Wraps OpenSSL's AES-256-CBC, digests and Base64 in functions that take and return whole buffers.
 * Both AES directions share RunAes, and the three hashes share Digest.
 */
#include "Engine/Services/Crypto.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>
#include <optional>

namespace quintrel::Crypto {
namespace {

constexpr std::size_t kBlockSize = 16;

// The values are those that EVP_CipherInit_ex expects for its direction.
enum Direction { Decrypting = 0, Encrypting = 1 };

std::optional<Bytes> RunAes(Direction direction, ByteView input, const AesKey& key, const AesIv& iv) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes when encrypting, so 16 bytes of input become 32. The two counts
    // then give the true length.
    Bytes output(input.size() + kBlockSize);
    int body = 0;
    int tail = 0;
    if (!EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), direction) ||
        !EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), Count(input)) ||
        !EVP_CipherFinal_ex(context.get(), output.data() + body, &tail)) {
        // The error queue is shared with HTTPS, which would take a leftover for its own.
        ERR_clear_error();
        return std::nullopt;
    }
    output.resize(body + tail);
    return output;
}

Bytes Digest(const EVP_MD* algorithm, ByteView bytes) {
    Bytes digest(EVP_MD_get_size(algorithm));
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, algorithm, nullptr);
    return digest;
}

}  // namespace

// A failure gives an empty result. Success never does, since even empty input is padded to one
// block.
Bytes AesEncrypt(ByteView plain, const AesKey& key, const AesIv& iv) {
    return RunAes(Encrypting, plain, key, iv).value_or(Bytes{});
}

// Input that is empty or not a multiple of 16 bytes fails, as does bad padding.
Result<Bytes> AesDecrypt(ByteView cipher, const AesKey& key, const AesIv& iv) {
    if (auto plain = RunAes(Decrypting, cipher, key, iv)) return std::move(*plain);
    return Fail("the data does not decipher");
}

Bytes Sha256(ByteView bytes) {
    return Digest(EVP_sha256(), bytes);
}

Bytes Sha1(ByteView bytes) {
    return Digest(EVP_sha1(), bytes);
}

Bytes Md5(ByteView bytes) {
    return Digest(EVP_md5(), bytes);
}

// Leading zeros are kept, so the bytes 10 and 255 give "0aff".
std::string ToHex(ByteView bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string ToBase64(ByteView bytes) {
    // The encoder's closing zero lands on the string's own.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), Count(bytes));
    return text;
}

Result<Bytes> FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    if (digits.empty()) return Bytes{};

    // The decoder reads "=" as zero bits wherever it stands, so the padding is checked here.
    const std::size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
    // The decoder writes three bytes for every four digits, padding included. "TQ==" fills 3
    // bytes, and the 2 for its padding are cut off below, leaving 1. The length is tested first,
    // so the decoder runs only when the buffer fits.
    Bytes bytes(digits.size() / 4 * 3);
    if (digits.size() % 4 != 0 || digits.find('=') < digits.size() - padding ||
        EVP_DecodeBlock(bytes.data(), AsBytes(digits).data(), Count(digits)) != Count(bytes)) {
        return Fail("the text is not Base64");
    }
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace quintrel::Crypto

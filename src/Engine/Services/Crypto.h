// Digests, AES-256 in cipher-block chaining with PKCS7 padding, and Base64.
#pragma once

#include <array>
#include <string>

#include "Engine/Core/Result.h"
#include "Engine/Core/Types.h"

namespace quintrel::Crypto {

using AesKey = std::array<std::uint8_t, 32>;
using AesIv = std::array<std::uint8_t, 16>;

Bytes AesEncrypt(ByteView plain, const AesKey& key, const AesIv& iv);
/// Fails on anything but whole blocks that end in sound padding.
Result<Bytes> AesDecrypt(ByteView cipher, const AesKey& key, const AesIv& iv);

Bytes Sha256(ByteView bytes);
Bytes Sha1(ByteView bytes);
Bytes Md5(ByteView bytes);

/// Two lower-case digits a byte.
std::string ToHex(ByteView bytes);

/// The standard alphabet with "=" padding, on one line.
std::string ToBase64(ByteView bytes);
/// Skips white space, and fails on anything else that is not Base64.
Result<Bytes> FromBase64(std::string_view text);

}  // namespace quintrel::Crypto
